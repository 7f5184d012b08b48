#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>

#include "engine/Component.h"
#include "minigames/tileentry/MahjongStageRecords.h"

namespace minigames {

class MahjongStagePopup;

// One stage button of the stage popup: its number, and one of four looks (not reachable yet, one coin,
// open, cleared with its best time). The popup numbers and fills it; a tap hands it to the popup.
class MahjongStageButton : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("minigames/tileentry/MahjongStagePopup.h")
  Q_PROPERTY(minigames::MahjongStagePopup* mahjongStagePopup MEMBER mahjongStagePopup)
  // Where a spent coin lands.
  Q_PROPERTY(QQuickItem* costCoinImage MEMBER costCoinImage)
  Q_PROPERTY(int stageId READ StageId NOTIFY changed)
  Q_PROPERTY(int state READ State NOTIFY changed)
  Q_PROPERTY(bool buttonActive READ ButtonActive NOTIFY changed)
  Q_PROPERTY(QString stageText READ StageText NOTIFY changed)
  Q_PROPERTY(QString costText READ CostText NOTIFY changed)
  Q_PROPERTY(QString recordText READ RecordText NOTIFY changed)

 public:
  using ButtonState = MahjongStageButtonState;
  using engine::Component::Component;

  QPointer<MahjongStagePopup> mahjongStagePopup;
  QPointer<QQuickItem> costCoinImage;

  // The tap.
  Q_INVOKABLE void SelectStage();

  ButtonState GetState() const { return state; }
  int State() const { return static_cast<int>(state); }
  // Shows the look of `value` (0..3) at once; anything else is out of range.
  void UpdateButtonState(int value);
  void UpdateButtonState(ButtonState value) { UpdateButtonState(static_cast<int>(value)); }
  bool ButtonActive() const { return buttonActive; }
  void SetButtonActive(bool active);
  int StageId() const { return stageId; }
  void SetStageId(int id);
  QString StageText() const { return stageText; }
  QString CostText() const { return costText; }
  QString RecordText() const { return recordText; }
  void SetStageText(const QString& text);
  void SetCostText(const QString& text);
  void SetRecordText(const QString& text);
  // The landing point of a coin flight: the cost-coin picture's rectangle in scene coordinates.
  QRectF CostCoinImageRt() const;
  void TriggerFlash() { emit flash(); }

 signals:
  void changed();
  // The highlight of the stage to play next.
  void flash();

 private:
  ButtonState state = ButtonState::Disabled;
  bool buttonActive = true;
  int stageId = 0;
  QString stageText;
  QString costText;
  QString recordText;
};

}  // namespace minigames
