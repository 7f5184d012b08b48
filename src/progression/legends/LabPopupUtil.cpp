/*
 * Leads the player from a chosen recipe to the lab scene: opening conditions, a yes/no question,
 * then the checks on the board, the record of the target, the save and the scene change. A failed
 * condition shows its message and ends the path there. The hub and dialog are looked up again at
 * each stage, because the answer arrives later through a callback.
 */
#include "progression/legends/LabPopupUtil.h"

#include <cstdlib>

#include "board/hub/KelmoSpawner.h"
#include "board/stain/StainSpawner.h"
#include "core/tables/LabRewardData.h"
#include "core/tables/LegendKelmoData.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "save/load/SaveLoadManager.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/scene/KelmoScene.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

// In these texts {0} is the recipe number and {1} the level or stage needed, so the arguments must
// be passed in that order.
constexpr const char* kLevelNeededText = "\\레시피 {0}번 연구는 최상위 켈모 레벨 {1} 이상부터 가능합니다.";
constexpr const char* kStageNeededText = "\\레시피 {0}번 연구는 켈모사천성 스테이지 {1} 클리어 후부터 가능합니다.";
constexpr const char* kEnterQuestionText = "\\레시피 {0}번 연구를 위해 켈모 연구실로 입장하시겠습니까?";
constexpr const char* kLabTitleText = "\\켈모 연구실";
constexpr const char* kYesText = "\\예";
constexpr const char* kNoText = "\\아니요";
constexpr const char* kPlatesWaitingText = "\\켈모 연구실로 입장하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다.";
constexpr const char* kStainsLeftText = "\\켈모 연구실로 입장하기 전에 물방울 청소를 끝내야 합니다.";

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

}  // namespace

void LabPopupUtil::OpenEnterConfirmPopup(const core::LegendKelmoData& target) {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  // Drops the sign for display only: id -3 reads as recipe 3, while -3 is what gets passed on and
  // recorded.
  const int recipe = std::abs(target.id.ToInt());
  const int openLevel = target.openKelmoLevel.ToInt();
  const int openStage = target.openMahjongLevel.ToInt();
  // The level is tested before the stage, so a player who lacks both is told about the level
  // first.
  if (hub->LastKelmoLevel() < openLevel) {
    dialog->Open(Text(kLevelNeededText, {recipe, openLevel}));
    return;
  }
  if (hub->MahjongLastClearedStageId().ToInt() < openStage) {
    dialog->Open(Text(kStageNeededText, {recipe, openStage}));
    return;
  }
  OpenConfirmPopup(Text(kEnterQuestionText, {recipe}), target.id.ToInt());
}

// Reward recipes go straight to the question, with no level or stage condition.
void LabPopupUtil::OpenEnterConfirmPopup(const core::LabRewardData& target) {
  OpenConfirmPopup(Text(kEnterQuestionText, {std::abs(target.id.ToInt())}), target.id.ToInt());
}

void LabPopupUtil::OpenConfirmPopup(const QString& message, int targetId) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  // The dialog may outlive this object. The QPointer turns null on destruction, and a late yes
  // then only plays the click.
  QPointer<LabPopupUtil> self(this);
  dialog->OpenYesNoImagePopup(
      Text(kLabTitleText), popupSprite, message, Text(kYesText), Text(kNoText),
      [self, targetId] {
        shell::Sound::PlayButtonClick();
        if (self) self->Enter(targetId);
      },
      [] {
        shell::Sound::PlayButtonClick();
        if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
      });
}

// Runs after the player's yes, so the board is checked as it is at that moment.
void LabPopupUtil::Enter(int targetId) {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  if (!hub->GetPlatedRewardList().empty()) {
    dialog->Open(Text(kPlatesWaitingText));
    return;
  }
  if (stainSpawner && stainSpawner->SpawnedStainCount() > 0) {
    dialog->Open(Text(kStainsLeftText));
    return;
  }
  // A repeated yes during loading must not log, record and save a second time.
  if (shell::KelmoScene::IsLoading()) return;
  // A manager assigned to this object takes precedence over the shared instance.
  save::SaveLoadManager* manager = saveLoadManager ? saveLoadManager.data() : save::SaveLoadManager::Instance.data();
  // Tested before the log entry and the target are written, so that without a manager both stay
  // untouched.
  if (!manager) {
    engine::Log::Error(QStringLiteral("The lab cannot be entered: no save manager to record the recipe."));
    return;
  }
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::LabBegin, targetId, 0);
  // Has to come before Save, which is handed the hub, or the lab would find the former target in
  // the record.
  hub->SetTargetLegendKelmoLevel(core::QelInt(targetId));
  // The lab reads its recipe from the save: on a failed write the board stays, and the writer's
  // dialog tells the player, instead of a lab on an older save that would undo the play since.
  dialog->Close();
  // The question is already closed here, so closing it cannot take away a dialog that the failed
  // write opens.
  if (!manager->Save(*hub)) return;
  shell::KelmoScene::Load(QString::fromLatin1(kLabSceneName), engine::LoadSceneMode::Single);
}

}  // namespace progression
