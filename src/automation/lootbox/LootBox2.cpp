/*
 * Opens the second kind of box: it pays the gems, restarts the cooldown, counts the opening and
 * sends a burst to the production lines. The gems are booked as pending before their icon flies,
 * and LaunchRewardGem may answer null when there is nothing to build the icon from. The burst is
 * more than decoration, because it carries the stock amounts: if it cannot be created, the lines
 * get nothing from this opening.
 */
#include "automation/lootbox/LootBox2.h"

#include <algorithm>
#include <limits>

#include "board/achievements/AchievementRecord5.h"
#include "board/effects/BoardSpace.h"
#include "board/effects/ParticleKelmoLevel1.h"
#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/wallet/Saturating.h"
#include "core/util/KelmoRandom.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

// The play-log counts openings in 32 bits.
int OpenCountForLog(const board::IKelmoSpawner& hub) {
  const std::shared_ptr<board::AchievementRecord5> record = hub.AchievementGathered();
  if (!record) return 0;
  const core::UInt128 count = record->LootBox2OpenCount();
  const core::UInt128 top(static_cast<uint64_t>(std::numeric_limits<uint32_t>::max()));
  // Counts above 4294967295 stay at that limit. The int keeps the same 32 bits, so 3000000000 is
  // passed on as -1294967296.
  return static_cast<int>(static_cast<uint32_t>(count > top ? top.s0 : count.s0));
}

}  // namespace

void LootBox2::OpenLootBox2() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  const int64_t reward = rewardGem.ToLong();
  QQuickItem* gem = LaunchRewardGem();
  // A negative reward would wrap to a huge unsigned number, so it is raised to 0 before the cast.
  hub->AddPendingFreeGem(core::UInt128(static_cast<uint64_t>(std::max<int64_t>(reward, 0))));
  // The log gets the count from before this opening, since the record is raised further down.
  hub->IncreaseGemAnimated(reward, gem, online::KelmoLogEntry::Type::GemAddLootBox2, OpenCountForLog(*hub));

  // Without this reset the next tick would find the cooldown already run out and mark the box
  // ready again.
  cooltimeRemainMsec = cooltimeTotalMsec;
  SetReadyToOpen(false);
  if (const std::shared_ptr<board::AchievementRecord5> record = hub->AchievementGathered())
    record->SetLootBox2OpenCount(board::SaturatingAdd(record->LootBox2OpenCount(), core::UInt128(1)));
  shell::Sound::PlayButtonClick();
  SendParticleToLines();
}

QQuickItem* LootBox2::LaunchRewardGem() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  QQuickItem* parent = hub ? hub->AnimatedIncrementParent() : nullptr;
  if (!rewardGemPrefab || !parent) return nullptr;
  QQuickItem* gem = engine::Instantiate(rewardGemPrefab, parent);
  if (!gem) return nullptr;
  // The icon starts over the reward picture, or over the whole box when the template sets no
  // picture.
  QQuickItem* from = rewardGemImage ? rewardGemImage.data() : Widget();
  if (from) board::BoardSpace::SetWorldCentre(gem, board::BoardSpace::WorldCentre(from));
  return gem;
}

void LootBox2::SendParticleToLines() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  QQuickItem* parent = hub ? hub->AnimatedIncrementParent() : nullptr;
  QQmlComponent* prefab = hub ? hub->KelmoLevel1ParticlePrefab() : nullptr;
  if (!prefab || !parent) return;
  board::GatherButtonGroup* lines = hub->GatherButtonGroup();
  const int lineCount = lines ? lines->GatherButtonCount() : 0;
  std::vector<int64_t> capacities;
  // The capacities are gathered in line order, so the amount at index i belongs to line i.
  for (int i = 0; i < lineCount; ++i)
    capacities.push_back(hub->GetGatherButtonMaxGatherStored(i));
  // One amount for each line shown now: a line unlocked while the burst flies gets nothing from it.
  std::vector<int64_t> amounts = LootBoxRules::ParticleAmounts(capacities, [] {
    return core::KelmoRandom::Range(LootBoxRules::kParticleRatioMin, LootBoxRules::kParticleRatioMax);
  });

  QQuickItem* burst = engine::Instantiate(prefab, parent);
  if (!burst) return;
  auto* particle = burst->findChild<board::ParticleKelmoLevel1*>();
  // A burst without this component could not carry the amounts, so it is destroyed instead of
  // being left on the screen.
  if (!particle) {
    engine::Log::Error(QStringLiteral("The level-1 particle template carries no ParticleKelmoLevel1"));
    engine::Destroy(burst);
    return;
  }
  // The first line sets the level for the whole burst. The picture lookup needs at least level 1,
  // hence the lower bound there.
  const int level = hub->GetGatherButtonSpawnKelmoLevel(0);
  particle->SetKelmoLevel(level);
  // The template shows the picture when it has room for one.
  if (const std::optional<shell::Sprite> picture = board::KelmoSpawner::GetWholeKelmoImage(std::max(level, 1)))
    burst->setProperty("kelmoImage", picture->url);
  particle->SetAdditionalKelmoSpawner(std::move(amounts));
  burst->setScale(1);
  if (QQuickItem* widget = Widget()) board::BoardSpace::SetWorldCentre(burst, board::BoardSpace::WorldCentre(widget));
  // The target comes last, after the amounts and the starting position are set; it is null when
  // there is no line group.
  particle->SetTarget(lines ? qobject_cast<QQuickItem*>(lines->Owner()) : nullptr);
}

}  // namespace automation
