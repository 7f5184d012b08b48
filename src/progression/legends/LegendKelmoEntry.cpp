/*
 * Turns one legendary item or one lab reward into the texts and flags the view binds to, and
 * routes the cell's tap and switch to the hub and the legend rules. The two data pointers exclude
 * each other: a setter stores one, clears the other and refreshes, and the later methods branch on
 * whichever is set. A refresh writes the fields first and emits refreshed last, so the bindings
 * read a finished cell. Where an item is gets asked of the rules anew on every call and is not
 * cached here; without a hub those questions are answered false.
 */
#include "progression/legends/LegendKelmoEntry.h"

#include <cstdlib>

#include "board/features/INewKelmoPopup.h"
#include "board/features/LegendKelmoRules.h"
#include "board/hub/KelmoSpawner.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/LabRewardData.h"
#include "core/tables/LegendKelmoData.h"
#include "core/text/LocalizedTextUtil.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

constexpr const char* kRecipeNameText = "\\레시피 {0}번";
constexpr const char* kLevelConditionText = "\\최상위 켈모 레벨 {0} 이상";
constexpr const char* kStageConditionText = "\\켈모사천성 스테이지 {0} 클리어";
constexpr const char* kProgressText = "\\{0}% 완료";
constexpr const char* kPlatedText = "\\레시피 {0}번의 연구 결과가 켈모 접시에 올려져 있습니다. 터치해서 받으세요!";

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Research progress of a target in percent; 0 while nothing has been researched.
int LabProgressOf(board::IKelmoSpawner* hub, int targetId) {
  if (!hub) return 0;
  // The keys are compared as plain ints in a scan over the entries; a target without an entry
  // falls through to 0.
  for (const auto& [target, percent] : hub->LabProgressDict())
    if (target.ToInt() == targetId) return percent.ToInt();
  return 0;
}

}  // namespace

// A null pointer empties the cell's data, but the refresh then returns at once: the fields keep
// their last values and refreshed is not emitted.
void LegendKelmoEntry::SetCurrentLegendKelmoData(const core::LegendKelmoData* legend) {
  currentLegendKelmoData = legend;
  currentLabRewardData = nullptr;
  UpdateLegendKelmoData();
}

void LegendKelmoEntry::SetCurrentLabRewardData(const core::LabRewardData* reward) {
  currentLabRewardData = reward;
  currentLegendKelmoData = nullptr;
  UpdateLabRewardData();
}

// An item with id -9 is recipe 9; the sign is dropped for display only, while the rules and the
// progress lookup take the signed id.
int LegendKelmoEntry::RecipeNumber() const {
  if (currentLegendKelmoData) return std::abs(currentLegendKelmoData->id.ToInt());
  if (currentLabRewardData) return std::abs(currentLabRewardData->id.ToInt());
  return 0;
}

bool LegendKelmoEntry::IsStashed() const {
  return currentLegendKelmoData && IsLegendKelmoLevelStashed(currentLegendKelmoData->id.ToInt());
}

bool LegendKelmoEntry::IsSpawned() const {
  return currentLegendKelmoData && IsLegendKelmoLevelSpawned(currentLegendKelmoData->id.ToInt());
}

bool LegendKelmoEntry::IsPlated() const {
  return currentLegendKelmoData && IsLegendKelmoLevelPlated(currentLegendKelmoData->id.ToInt());
}

void LegendKelmoEntry::ShowToggle(bool on) {
  // The view may answer refreshed by calling Toggle from inside the emit. The flag has to be up
  // for exactly that time, or a mere refresh would count as a player's switch and move the item.
  skipToggleCallback = true;
  toggleOn = on;
  emit refreshed();
  skipToggleCallback = false;
}

void LegendKelmoEntry::UpdateLegendKelmoData(bool) {
  if (!currentLegendKelmoData) return;
  const core::LegendKelmoData& legend = *currentLegendKelmoData;
  board::IKelmoSpawner* hub = Hub();
  imageSprite = Text(legend.sprite.ToString());
  lockOpenedVisible = false;
  // An item waiting on a plate counts as neither stashed nor spawned, so its cell still looks like
  // a locked recipe.
  const bool owned = IsStashedOrSpawned();
  if (owned) {
    silhouetteVisible = false;
    nameText = Text(board::GetKelmoBookEntryName(legend));
    lockLockedVisible = false;
    progressVisible = false;
  } else {
    silhouetteVisible = true;
    nameText = Text(core::LocalizedTextUtil::Localized(kRecipeNameText, {RecipeNumber()}));
    lockLockedVisible = true;
    // Without a hub both values are 0, so every positive condition is listed as unmet.
    const int lastLevel = hub ? hub->LastKelmoLevel() : 0;
    const int lastStage = hub ? hub->MahjongLastClearedStageId().ToInt() : 0;
    const int openLevel = legend.openKelmoLevel.ToInt();
    const int openStage = legend.openMahjongLevel.ToInt();
    // With level 30 and stage 5 against conditions of 40 and 3, only the level line is shown. The
    // percentage appears once neither condition is left.
    QStringList unmet;
    if (lastLevel < openLevel) unmet << Text(core::LocalizedTextUtil::Localized(kLevelConditionText, {openLevel}));
    if (lastStage < openStage) unmet << Text(core::LocalizedTextUtil::Localized(kStageConditionText, {openStage}));
    progressText =
        !unmet.isEmpty()
            ? unmet.join(QLatin1Char('\n'))
            : Text(core::LocalizedTextUtil::Localized(kProgressText, {LabProgressOf(hub, legend.id.ToInt())}));
    progressVisible = true;
  }
  toggleButtonVisible = owned;
  // This must stay last, since it emits the refreshed signal for all the fields above. A stashed
  // item shows the switch off, a spawned one on.
  ShowToggle(IsSpawned());
}

void LegendKelmoEntry::UpdateLabRewardData(bool) {
  if (!currentLabRewardData) return;
  const core::LabRewardData& reward = *currentLabRewardData;
  toggleButtonVisible = false;
  imageSprite = Text(reward.sprite.ToString());
  const int progress = LabProgressOf(Hub(), reward.id.ToInt());
  lockOpenedVisible = false;
  // At 99 the reward is still a locked silhouette with its percentage; from 100 on the picture
  // shows and the progress line goes.
  if (progress >= 100) {
    silhouetteVisible = false;
    lockLockedVisible = false;
    progressVisible = false;
  } else {
    silhouetteVisible = true;
    lockLockedVisible = true;
    progressText = Text(core::LocalizedTextUtil::Localized(kProgressText, {progress}));
    progressVisible = true;
  }
  nameText = Text(core::LocalizedTextUtil::Localized(reward.desc));
  emit refreshed();
}

void LegendKelmoEntry::Open() {
  shell::Sound::PlayButtonClick();
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  if (currentLegendKelmoData) {
    const int level = currentLegendKelmoData->id.ToInt();
    // Being owned is tested first, then being plated. The lab is offered only for an item that is
    // in none of the three places; a plated one gets a message to collect it instead.
    if (IsStashedOrSpawned()) {
      hub->OpenNewKelmoPopup(level, false, 0, nullptr, this, nullptr);
    } else if (!IsPlated()) {
      hub->OpenLabEnterConfirmPopup(*currentLegendKelmoData);
    } else if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) {
      dialog->Open(Text(core::LocalizedTextUtil::Localized(kPlatedText, {RecipeNumber()})));
    }
  } else if (currentLabRewardData) {
    hub->OpenLabEnterConfirmPopup(*currentLabRewardData);
  }
}

void LegendKelmoEntry::Toggle(bool on) {
  if (skipToggleCallback || !currentLegendKelmoData) return;
  shell::Sound::PlayButtonClick();
  // When the rules refuse the change, the switch shows off and the detail popup is left as it is.
  if (!ToggleLegendKelmoLevel(currentLegendKelmoData->id.ToInt(), on)) {
    ShowToggle(false);
    return;
  }
  ShowToggle(on);
  if (board::IKelmoSpawner* hub = Hub()) {
    board::INewKelmoPopup* popup = hub->NewKelmoPopup();
    // The detail popup has a switch of its own. It follows only while it shows this very cell;
    // otherwise another item's switch would change.
    if (popup && popup->CurrentLegendKelmoEntry() == this) popup->SetToggleCostumeOrLegendKelmoIsOn(on);
  }
}

bool LegendKelmoEntry::IsLegendKelmoLevelStashed(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelStashed(*Hub(), level);
}

bool LegendKelmoEntry::IsLegendKelmoLevelSpawned(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelSpawned(*Hub(), level);
}

bool LegendKelmoEntry::IsLegendKelmoLevelPlated(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelPlated(*Hub(), level);
}

// This also holds without a hub, because each of the three checks is then false.
bool LegendKelmoEntry::IsLegendKelmoUnavailable(int level) {
  return !IsLegendKelmoLevelStashed(level) && !IsLegendKelmoLevelSpawned(level) && !IsLegendKelmoLevelPlated(level);
}

bool LegendKelmoEntry::ToggleLegendKelmoLevel(int level, bool on) {
  return Hub() && board::LegendKelmoRules::ToggleLegendKelmoLevel(*Hub(), level, on);
}

}  // namespace progression
