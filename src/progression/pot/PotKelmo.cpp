/*
 * Takes items dropped into the pot, remembers their levels and trades them for one mutant when a
 * random threshold is met. Put refuses, swallows or passes on to GiveMutant, which empties the
 * list, so counting starts again from zero. Refusals for the item's level close the lid, and
 * Update opens it again when the time is up. Update also keeps the level label in step with the
 * hub.
 */
#include "progression/pot/PotKelmo.h"

#include <algorithm>

#include "board/drag/KelmoDrag.h"
#include "board/hub/KelmoSpawner.h"
#include "board/popups/KelmoBookEntryName.h"
#include "board/spawn/KelmoSpawnType.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Time.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"
#include "shop/products/ShopPurchase.h"

namespace progression {

namespace {

constexpr const char* kLegendRefusedText = "\\전설의 켈모은 넣을 수 없습니다.";
constexpr const char* kTooHighRefusedText = "\\생성 효율을 넘어서는 켈모은 넣을 수 없습니다.";
constexpr const char* kAllFoundText = "\\이미 모든 돌연변이가 발견된 켈모입니다.";
constexpr const char* kAllFoundRewardText = "\\축하합니다! {0}의 돌연변이 {1}종을 전부 발견했습니다.";
constexpr const char* kNewMutantText = "\\새 돌연변이 켈모 발견! (총 {0}종 중 {1}종)";
constexpr const char* kLevelTagText = "\\Lv.{0}";
constexpr const char* kKnownMutantText = "\\이미 발견한 돌연변이 켈모... (총 {0}종 중 {1}종)";

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

int64_t MutantRevealRewardGem(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables) return 0;
  // The lookup can throw out_of_range for a level without a row; that must not break the handing
  // out of the mutant, so it ends as 0 gems.
  try {
    if (const core::KelmoData* row = tables->GetKelmoData(level)) return row->mutantRevealRewardGem.ToLong();
  } catch (const std::out_of_range&) {
    // No row, no reward.
  }
  return 0;
}

}  // namespace

void PotKelmo::Update() {
  if (!Activated()) return;
  const float remaining = std::max(0.0f, lidClosedRemainTime - static_cast<float>(engine::Time::deltaTime));
  // The lid is hidden only in the frame in which the time reaches 0: with 0.01 s left and a frame
  // of 0.016 s, the clamp gives 0 and the lid opens.
  if (lidClosedRemainTime > 0 && remaining == 0 && lidImage) lidImage->setVisible(false);
  lidClosedRemainTime = remaining;
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const std::optional<int> level = hub ? std::optional(hub->CoreEfficiencyKelmoLevel()) : std::nullopt;
  // The optional tells "no hub" from a real level, so losing the hub clears the label once.
  if (level == shownLevel) return;
  shownLevel = level;
  SetCoreEfficiencyText(level ? Text(kLevelTagText, {*level}) : QString());
}

void PotKelmo::OnDestroy() {
  shownLevel.reset();
  SetCoreEfficiencyText(QString());
  board::Kelmo::OnDestroy();
}

void PotKelmo::SetCoreEfficiencyText(const QString& text) {
  if (text == coreEfficiencyText) return;
  coreEfficiencyText = text;
  emit coreEfficiencyTextChanged();
}

void PotKelmo::CloseLid() {
  if (lidImage) lidImage->setVisible(true);
  lidClosedRemainTime = kLidClosedSec;
}

void PotKelmo::Put(board::Kelmo* kelmo) {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub || !kelmo) return;
  const int level = kelmo->Level();
  // Legends have negative levels and would pass the comparison with the efficiency level below, so
  // they must be sorted out first.
  if (level < 0) {
    CloseLid();
    shell::Toast(Text(kLegendRefusedText), true);
    return;
  }
  if (level > hub->CoreEfficiencyKelmoLevel()) {
    CloseLid();
    shell::Toast(Text(kTooHighRefusedText), true);
    return;
  }
  // This test follows the two refusals, so a refused item restarts the two seconds even under a
  // closed lid. Here the item is turned away without a message.
  if (LidClosed() || !board::KelmoDrag::CanBeSafelyDespawned(kelmo)) return;
  // Only a notice: the item is swallowed all the same and counts towards the next mutant.
  if (hub->GetMutantRevealCount(level) >= core::DataSet::MutantCount) shell::Toast(Text(kAllFoundText), false);
  hub->DespawnKelmo(kelmo, false, true);
  kelmoList.push_back(level);
  // Drawn anew on every put: the tenth item yields with a chance of 1 in 5, the fourteenth always.
  const int needed = core::KelmoRandom::Range(kMinPutCount, kMaxPutCount + 1);
  if (static_cast<int>(kelmoList.size()) < needed) return;
  GiveMutant(*hub);
}

void PotKelmo::GiveMutant(board::IKelmoSpawner& hub) {
  // The list must not be empty here; Put has just added to it. Repeated levels weigh more: from 3,
  // 3 and 5, level 3 comes with a chance of 2 in 3.
  const int level = kelmoList[core::KelmoRandom::Range(0, static_cast<int32_t>(kelmoList.size()))];
  kelmoList.clear();
  board::Kelmo* mutant = hub.SpawnKelmo(level, board::KelmoSpawnType::CreateNewMutant, 0, 1, false);
  const bool found = mutant && mutant->ChangeToMutantRandomly();
  // Read after the look has been changed, since the messages and the reward test need the count as
  // it stands now.
  const int count = hub.GetMutantRevealCount(level);
  // Without the test of found, each known look of a completed level would pay the reward again.
  if (found && count >= core::DataSet::MutantCount) {
    const QString message =
        Text(kAllFoundRewardText, {board::GetKelmoBookEntryName(level), core::DataSet::MutantCount});
    shop::ShopPurchase::OpenFreeGemClaimPopup(MutantRevealRewardGem(level), message,
                                              online::KelmoLogEntry::Type::GemAddMutantRevealReward);
    shell::Sound::PlayTadaA();
  } else {
    shell::Toast(Text(found ? kNewMutantText : kKnownMutantText, {core::DataSet::MutantCount, count}), false);
  }
  emit poof();
}

}  // namespace progression
