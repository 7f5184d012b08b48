#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include "board/features/INewKelmoPopup.h"
#include "engine/Component.h"
#include "shell/popup/Subcanvas.h"

namespace core {
struct KelmoData;
}

namespace board {

// The small popup that presents one item: its picture, its name with its level, its description and
// one of its lines, what one of it earns a second and the longest any of it has lived. A new highest
// level opens it through the hub; the book's cells open it for any item they show.
//
// The template shows what the properties say and wires its Subcanvas; the popup opens and closes through it.
class NewKelmoPopup : public engine::Component, public INewKelmoPopup {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  Q_PROPERTY(int level READ Level NOTIFY kelmoChanged)
  Q_PROPERTY(bool first READ First NOTIFY kelmoChanged)
  Q_PROPERTY(int currentCostumeDataId READ CurrentCostumeDataId NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl kelmoSprite READ KelmoSprite NOTIFY kelmoChanged)
  Q_PROPERTY(QString kelmoName READ KelmoName NOTIFY kelmoChanged)
  Q_PROPERTY(QString kelmoDesc READ KelmoDesc NOTIFY kelmoChanged)
  Q_PROPERTY(QString talkText READ TalkText NOTIFY kelmoChanged)
  Q_PROPERTY(QString gatherRiceText READ GatherRiceText NOTIFY kelmoChanged)
  Q_PROPERTY(QString maxAgeText READ MaxAgeText NOTIFY maxAgeTextChanged)
  // The earnings and age: for items of a level, not for legends or costumes.
  Q_PROPERTY(bool statsVisible READ StatsVisible NOTIFY kelmoChanged)

 public:
  using engine::Component::Component;

  // Level 0 is ignored. A first showing is written to the play log.
  void Open(int level, bool first, int currentCostumeId, progression::CostumeEntry* currentCostumeEntry,
            progression::LegendKelmoEntry* currentLegendKelmoEntry,
            progression::KelmoBookEntry* currentKelmoBookEntry) override;
  bool IsOpen() const override { return subcanvas && subcanvas->IsOpen(); }
  int Level() const override { return level; }
  void UpdateMaxAge() override;
  // The merge-protection switches come with the book; the popup has none to show yet.
  void UpdateToggleMergeGroup() override {}
  progression::CostumeEntry* CurrentCostumeEntry() const override { return currentCostumeEntry; }
  progression::LegendKelmoEntry* CurrentLegendKelmoEntry() const override { return currentLegendKelmoEntry; }
  // The popup has no costume or legend switch yet.
  void SetToggleCostumeOrLegendKelmoIsOn(bool) override {}

  bool First() const { return first; }
  int CurrentCostumeDataId() const { return currentCostumeDataId; }
  bool CostumeApplied() const { return currentCostumeDataId > 0; }
  bool StatsVisible() const { return !CostumeApplied() && level > 0; }
  // The record shown: the level's row, or the costume's; none before the first opening.
  const core::KelmoData* CurrentKelmoData() const { return currentKelmoData; }
  QUrl KelmoSprite() const { return kelmoSprite; }
  QString KelmoName() const { return kelmoName; }
  QString KelmoDesc() const { return kelmoDesc; }
  QString TalkText() const { return talkText; }
  QString GatherRiceText() const { return gatherRiceText; }
  QString MaxAgeText() const { return maxAgeText; }

  // The confirm and close buttons, and the book when it closes.
  Q_INVOKABLE void CloseSubcanvas();
  Q_INVOKABLE void PlayButtonClick();
  // The panel's messages.
  Q_INVOKABLE void OpenPopup() { emit appear(); }
  Q_INVOKABLE void ClosePopup() {}

  QPointer<shell::Subcanvas> subcanvas;

 signals:
  void openChanged();
  void kelmoChanged();
  void maxAgeTextChanged();
  // The panel has just opened: the template springs it in.
  void appear();

 protected:
  void Awake() override;

 private:
  void UpdateKelmoData();
  // The texts of the record shown, in the current language.
  void UpdateTexts();
  const core::KelmoData* FindRecord() const;

  int level = 0;
  bool first = false;
  int currentCostumeDataId = 0;
  progression::CostumeEntry* currentCostumeEntry = nullptr;
  progression::LegendKelmoEntry* currentLegendKelmoEntry = nullptr;
  progression::KelmoBookEntry* currentKelmoBookEntry = nullptr;
  const core::KelmoData* currentKelmoData = nullptr;
  // The line shown, kept when the language changes.
  int talkIndex = 0;
  QUrl kelmoSprite;
  QString kelmoName;
  QString kelmoDesc;
  QString talkText;
  QString gatherRiceText;
  QString maxAgeText;
};

}  // namespace board
