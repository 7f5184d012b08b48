#pragma once

#include <string>
#include <vector>

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

#include "core/masked/Masked.h"
#include "engine/Component.h"
#include "minigames/tileentry/MahjongRecordGroup.h"
#include "minigames/tileentry/MahjongStageButton.h"
#include "shell/popup/Subcanvas.h"

namespace minigames {

class Mahjong;

// The tile game's stage selection: a page of stage buttons with the page's range, the page buttons
// and the group records under them. The controller fills and opens it from the scene's copy of the
// save; a tap on a stage hands the button to the controller's stage start. The page survives closing
// and opening within one visit.
class MahjongStagePopup : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("minigames/tilegame/Mahjong.h")
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(QQmlListProperty<minigames::MahjongStageButton> stageButtonList READ StageButtonListProperty)
  Q_PROPERTY(minigames::Mahjong* mahjong MEMBER mahjong)
  Q_PROPERTY(minigames::MahjongRecordGroup* mahjongRecordGroup MEMBER mahjongRecordGroup)
  Q_PROPERTY(minigames::MahjongStageNavigationGroup* mahjongStageNavigationGroup MEMBER mahjongStageNavigationGroup)
  Q_PROPERTY(int stageOffset READ StageOffset NOTIFY changed)
  Q_PROPERTY(QString stageNavigationText READ StageNavigationText NOTIFY changed)
  Q_PROPERTY(bool adminButtonGroupActive READ AdminButtonGroupActive NOTIFY changed)

 public:
  using engine::Component::Component;

  QPointer<shell::Subcanvas> subcanvas;
  QList<MahjongStageButton*> stageButtonList;
  QPointer<Mahjong> mahjong;
  QPointer<MahjongRecordGroup> mahjongRecordGroup;
  QPointer<MahjongStageNavigationGroup> mahjongStageNavigationGroup;

  // --- filled and opened by the controller, in this order ---
  void SetLastClearedStageId(int lastClearedStageId, bool nextStagePurchased);
  void SetClearTimeList(const std::vector<core::QelFloat>& clearTimeList);
  void SetTotalRecordText(int lastClearedStageId, const std::vector<core::QelFloat>& clearTimeList);
  void UpdateNavigationText();
  void SetFlashStageId(int flashStageId);
  void Open();

  // --- taps ---
  void StartStage(MahjongStageButton* stageButton);
  Q_INVOKABLE void Close();
  void CloseWithoutPrecondition();
  Q_INVOKABLE void GoPrevPage();
  Q_INVOKABLE void GoNextPage();
  // Neither refreshes the buttons: the controller fills the popup next.
  void GoToFirstPage() { SetStageOffset(0); }
  void GoToLastPage();

  // --- messages of the subcanvas ---
  Q_INVOKABLE void ExecuteClosePopupDefaultAction() { Close(); }
  Q_INVOKABLE void MinimizePopup() { Close(); }
  Q_INVOKABLE void OpenPopup() { emit appear(); }
  Q_INVOKABLE void ClosePopup() {}

  // --- developer buttons, hidden in play ---
  void SetRefillAllCoinsButtonActive(bool active);
  Q_INVOKABLE void RefillAllCoins() {}
  Q_INVOKABLE void ClearAllStages();
  Q_INVOKABLE void ResetAll();

  int MahjongStageButtonArrayLength() const { return static_cast<int>(stageButtonList.size()); }
  int StageOffset() const { return stageOffset; }
  QString StageNavigationText() const { return stageNavigationText; }
  bool AdminButtonGroupActive() const { return adminButtonGroupActive; }
  bool IsOpen() const { return subcanvas && subcanvas->IsOpen(); }
  // The shown button of a stage, if it is on this page.
  MahjongStageButton* ButtonOfStage(int stageId) const;

  // The clear times of stages begin..end for the leaderboards and the record lines.
  static std::vector<core::QelFloat> GetSubClearTimeList(const std::vector<core::QelFloat>& clearTimeList,
                                                         int clearedStageIdBeginInclusive,
                                                         int clearedStageIdEndInclusive);
  static std::string GetStageClearTimeRecordText(int lastClearedStageId,
                                                 const std::vector<core::QelFloat>& clearTimeList,
                                                 int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive);

 signals:
  void changed();
  // The popup springs in.
  void appear();

 private:
  bool StartRunning() const;
  void SetStageOffset(int offset);
  QQmlListProperty<MahjongStageButton> StageButtonListProperty() { return {this, &stageButtonList}; }

  int stageOffset = 0;
  int lastClearedStageId = 0;
  QString stageNavigationText;
  bool adminButtonGroupActive = false;
};

}  // namespace minigames
