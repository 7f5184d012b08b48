#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include "automation/serving/AutoServingLevelGroup.h"
#include "board/features/INewKelmoPopup.h"
#include "engine/Component.h"
#include "progression/book/KelmoBookEntry.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "shell/behaviours/OutlineBlinker.h"
#include "shell/behaviours/SimpleParameterGroup.h"
#include "shell/popup/Subcanvas.h"

namespace core {
struct KelmoData;
}

namespace progression {

// The small popup that presents one item: a normal level, a legendary item or a costume. It shows the
// item standing on its plate, its name with its level, its description and one of its lines, what one
// of it earns a second with its book bonus, and the longest any of it has lived; it sells the book-bonus
// upgrades of a level for gems, holds the level's two merge-protection switches, the costume's on/off
// switch or the legendary item's board-or-stash switch, and the tuning of two legendary items. A new
// highest level opens it through the hub; the book's cells open it for what they show.
//
// The template shows what the properties say, wires its Subcanvas, the bonus blinker and the two tuning
// widgets, and calls the handlers; every rule is here.
class NewKelmoPopup : public engine::Component, public board::INewKelmoPopup {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(shell::OutlineBlinker* bonusGatherRiceTextBlinker MEMBER bonusGatherRiceTextBlinker)
  Q_PROPERTY(automation::AutoServingLevelGroup* autoServingGroup MEMBER autoServingGroup)
  Q_PROPERTY(shell::SimpleParameterGroup* simpleParameterGroup1 MEMBER simpleParameterGroup1)
  Q_PROPERTY(shell::SimpleParameterGroup* simpleParameterGroup2 MEMBER simpleParameterGroup2)
  // The confirm button, selected for the keys when the popup opens.
  Q_PROPERTY(QObject* confirmPopupButton MEMBER confirmPopupButton)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  Q_PROPERTY(int level READ Level NOTIFY kelmoChanged)
  Q_PROPERTY(bool first READ First NOTIFY kelmoChanged)
  Q_PROPERTY(int currentCostumeDataId READ CurrentCostumeDataId NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl kelmoSprite READ KelmoSprite NOTIFY kelmoChanged)
  // The live picture: the item's layers, the costume's topping only for a costume.
  Q_PROPERTY(QUrl backUrl READ BackUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl bodyUrl READ BodyUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl patternUrl READ PatternUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl faceUrl READ FaceUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl faceBlinkUrl READ FaceBlinkUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl frontUrl READ FrontUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QUrl toppingUrl READ ToppingUrl NOTIFY kelmoChanged)
  Q_PROPERTY(QString kelmoName READ KelmoName NOTIFY kelmoChanged)
  Q_PROPERTY(QString kelmoDesc READ KelmoDesc NOTIFY kelmoChanged)
  Q_PROPERTY(QString talkText READ TalkText NOTIFY kelmoChanged)
  Q_PROPERTY(QString gatherRiceText READ GatherRiceText NOTIFY kelmoChanged)
  Q_PROPERTY(QString bonusGatherRiceText READ BonusGatherRiceText NOTIFY kelmoChanged)
  Q_PROPERTY(QString maxAgeText READ MaxAgeText NOTIFY maxAgeTextChanged)
  Q_PROPERTY(QString upgradeText READ UpgradeText NOTIFY kelmoChanged)
  Q_PROPERTY(bool upgradeInteractable READ UpgradeInteractable NOTIFY kelmoChanged)
  // The earnings, the age and the upgrade: for items of a level, not for legends or costumes.
  Q_PROPERTY(bool statsVisible READ StatsVisible NOTIFY kelmoChanged)
  Q_PROPERTY(bool toggleCostumeVisible READ ToggleCostumeVisible NOTIFY kelmoChanged)
  Q_PROPERTY(bool toggleCostumeOrLegendKelmoIsOn READ ToggleCostumeOrLegendKelmoIsOn NOTIFY togglesChanged)
  Q_PROPERTY(bool toggleMergeVisible READ ToggleMergeVisible NOTIFY togglesChanged)
  Q_PROPERTY(bool toggleAutoMergerIsOn READ ToggleAutoMergerIsOn NOTIFY togglesChanged)
  Q_PROPERTY(bool toggleManualMergeIsOn READ ToggleManualMergeIsOn NOTIFY togglesChanged)
  Q_PROPERTY(bool autoServingVisible READ AutoServingVisible NOTIFY kelmoChanged)
  Q_PROPERTY(bool simpleParameterGroup1Visible READ SimpleParameterGroup1Visible NOTIFY kelmoChanged)
  Q_PROPERTY(bool detailsVisible READ DetailsVisible NOTIFY kelmoChanged)
  Q_PROPERTY(int plateIndex READ PlateIndex NOTIFY kelmoChanged)
  // The light behind the item turns only while the popup is open.
  Q_PROPERTY(bool effectActive READ EffectActive NOTIFY effectActiveChanged)

 public:
  using engine::Component::Component;

  static constexpr int kFirstAnniversaryCostumeId = 33;
  static constexpr int kThirdAnniversaryCostumeId = 74;
  // The highest levels from which the costumes' effects apply, named in their locked lines.
  static constexpr int kStainDoubleSpawnLevel = 11;
  static constexpr int kFeverRiceIncomeBonusLevel = 21;
  static constexpr int kFeverFastforwardLevel = 18;

  // Level 0 is ignored. A first showing is written to the play log.
  void Open(int level, bool first, int currentCostumeId, CostumeEntry* currentCostumeEntry,
            LegendKelmoEntry* currentLegendKelmoEntry, KelmoBookEntry* currentKelmoBookEntry) override;
  bool IsOpen() const override { return subcanvas && subcanvas->IsOpen(); }
  int Level() const override { return level; }
  void UpdateMaxAge() override;
  void UpdateToggleMergeGroup() override;
  CostumeEntry* CurrentCostumeEntry() const override { return currentCostumeEntry; }
  LegendKelmoEntry* CurrentLegendKelmoEntry() const override { return currentLegendKelmoEntry; }
  KelmoBookEntry* CurrentKelmoBookEntry() const { return currentKelmoBookEntry; }
  // Sets the switch without acting on it: the cell whose own switch changed has already acted.
  void SetToggleCostumeOrLegendKelmoIsOn(bool on) override;

  bool First() const { return first; }
  int CurrentCostumeDataId() const { return currentCostumeDataId; }
  bool CostumeApplied() const { return currentCostumeDataId > 0; }
  bool StatsVisible() const { return !CostumeApplied() && level > 0; }
  // The record shown: the level's row, the legend's or the costume's; none before the first opening.
  const core::KelmoData* CurrentKelmoData() const { return currentKelmoData; }
  QUrl KelmoSprite() const { return kelmoSprite; }
  QUrl BackUrl() const { return layers.back; }
  QUrl BodyUrl() const { return layers.body; }
  QUrl PatternUrl() const { return layers.pattern; }
  QUrl FaceUrl() const { return layers.face; }
  QUrl FaceBlinkUrl() const { return layers.faceBlink; }
  QUrl FrontUrl() const { return layers.front; }
  QUrl ToppingUrl() const { return layers.topping; }
  QString KelmoName() const { return kelmoName; }
  QString KelmoDesc() const { return kelmoDesc; }
  QString TalkText() const { return talkText; }
  QString GatherRiceText() const { return gatherRiceText; }
  QString BonusGatherRiceText() const { return bonusGatherRiceText; }
  QString MaxAgeText() const { return maxAgeText; }
  QString UpgradeText() const { return upgradeText; }
  bool UpgradeInteractable() const { return upgradeInteractable; }
  bool ToggleCostumeVisible() const { return toggleCostumeVisible; }
  bool ToggleCostumeOrLegendKelmoIsOn() const { return toggleCostumeOrLegendKelmo; }
  bool ToggleMergeVisible() const { return toggleMergeVisible; }
  bool ToggleAutoMergerIsOn() const { return toggleAutoMerger; }
  bool ToggleManualMergeIsOn() const { return toggleManualMerge; }
  bool AutoServingVisible() const { return level == kAutoServingLevel; }
  bool SimpleParameterGroup1Visible() const { return level == kAutoSpawningLevel; }
  bool DetailsVisible() const { return detailsVisible; }
  int PlateIndex() const;
  bool EffectActive() const { return effectActive; }

  // The upgrade button: asks first, with the gain, the price and what remains.
  Q_INVOKABLE void Upgrade();
  // The dialog's yes: pays and upgrades once.
  void ExecuteUpgrade();
  // The switches' changes, and the buttons beside them that flip them.
  Q_INVOKABLE void ToggleCostume(bool on);
  Q_INVOKABLE void ToggleSkipAutoMerger(bool on);
  Q_INVOKABLE void ToggleSkipManualMerge(bool on);
  Q_INVOKABLE void ToggleCostumeButton() { ToggleCostume(!toggleCostumeOrLegendKelmo); }
  Q_INVOKABLE void ToggleSkipAutoMergerButton() { ToggleSkipAutoMerger(!toggleAutoMerger); }
  Q_INVOKABLE void ToggleSkipManualMergeButton() { ToggleSkipManualMerge(!toggleManualMerge); }
  Q_INVOKABLE void ShareScreenshot();
  Q_INVOKABLE void OnDetailsButton();
  // The confirm and close buttons, and the book when it closes.
  Q_INVOKABLE void CloseSubcanvas();
  Q_INVOKABLE void PlayButtonClick();
  // The panel's messages.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup();

  QPointer<shell::Subcanvas> subcanvas;
  QPointer<shell::OutlineBlinker> bonusGatherRiceTextBlinker;
  QPointer<automation::AutoServingLevelGroup> autoServingGroup;
  QPointer<shell::SimpleParameterGroup> simpleParameterGroup1;
  QPointer<shell::SimpleParameterGroup> simpleParameterGroup2;
  QPointer<QObject> confirmPopupButton;

 signals:
  void openChanged();
  void kelmoChanged();
  void togglesChanged();
  void maxAgeTextChanged();
  void effectActiveChanged();
  // The panel has just opened: the template springs it in.
  void appear();

 protected:
  void Awake() override;

 private:
  static constexpr int kAutoServingLevel = -3;
  static constexpr int kAutoSpawningLevel = -2;

  struct Layers {
    QUrl back, body, pattern, face, faceBlink, front, topping;
  };

  void UpdateKelmoData();
  // The texts of the record shown, in the current language.
  void UpdateTexts();
  void UpdateUpgrade();
  void UpdateToggles();
  void UpdateAutoServingGroup();
  void UpdateKelmoImageAnimated();
  const core::KelmoData* FindRecord() const;
  // The special-effect lines of the two anniversary costumes; empty for any other record.
  std::string SpecialEffectLines() const;
  void SetEffectActive(bool active);

  int level = 0;
  bool first = false;
  int currentCostumeDataId = 0;
  QPointer<CostumeEntry> currentCostumeEntry;
  QPointer<LegendKelmoEntry> currentLegendKelmoEntry;
  QPointer<KelmoBookEntry> currentKelmoBookEntry;
  const core::KelmoData* currentKelmoData = nullptr;
  // The line shown, kept when the language changes.
  int talkIndex = 0;
  bool skipCostumeToggleCallback = false;
  QUrl kelmoSprite;
  Layers layers;
  QString kelmoName;
  QString kelmoDesc;
  QString talkText;
  QString gatherRiceText;
  QString bonusGatherRiceText;
  QString maxAgeText;
  QString upgradeText;
  bool upgradeInteractable = false;
  bool toggleCostumeVisible = false;
  bool toggleCostumeOrLegendKelmo = false;
  bool toggleMergeVisible = false;
  bool toggleAutoMerger = false;
  bool toggleManualMerge = false;
  bool detailsVisible = false;
  bool effectActive = false;
};

}  // namespace progression
