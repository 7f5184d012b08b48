/*
 * Takes a stain off layer by layer and pays gems for each wipe, while a routine keeps sending
 * nearby items away. Start finds the StainDrag on the same item, decides about the guide arrow and
 * launches that routine. In CleanStain, StainRules works out the payment, the layer and its
 * picture change, and the hub gets the amount together with the flying gem. A remainStain of 0
 * marks the stain as gone before its item disappears.
 */
#include "board/stain/Stain.h"

#include <cmath>

#include "board/achievements/AchievementRecord5.h"
#include "board/effects/BoardSpace.h"
#include "board/hub/KelmoSpawner.h"
#include "board/stain/StainDrag.h"
#include "board/wallet/Saturating.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "online/notice/NoticeData.h"
#include "shell/sound/Sound.h"

namespace board {

void Stain::SetRemainStain(int value) {
  if (remainStain == value) return;
  remainStain = value;
  emit remainStainChanged();
}

QString Stain::CurrentStainSprite() const {
  if (stainSpriteList.isEmpty()) return {};
  // Each wipe shows the next layer's picture; a template with fewer pictures than layers keeps its last.
  return stainSpriteList.at(std::min<qsizetype>(wipedLayers, stainSpriteList.size() - 1));
}

void Stain::Start() {
  if (QObject* owner = Owner()) stainDrag = owner->findChild<StainDrag*>(QString(), Qt::FindDirectChildrenOnly);
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  const std::shared_ptr<AchievementRecord5> record = hub ? hub->AchievementGathered() : nullptr;
  // Decided once, so finishing other stains does not change this one's arrow. Without a hub or a
  // record there is no arrow.
  const bool guided =
      record && record->StainCleanFinishCount() < core::UInt128(static_cast<uint64_t>(StainRules::kGuidedStainCount));
  if (guided != guideArrowVisible) {
    guideArrowVisible = guided;
    emit guideArrowVisibleChanged();
  }
  StartRoutine(EvadeItems());
}

void Stain::Update() {
  if (!animateScale) return;
  // Cosine and sine let the width peak while the height passes its middle; an amplitude of 0.1
  // keeps both between 0.9 and 1.1.
  const double angle = engine::Time::time * scaleTimeScale;
  wobbleX = 1 + scaleAmplitude * std::cos(angle);
  wobbleY = 1 + scaleAmplitude * std::sin(angle);
  emit wobbleChanged();
}

engine::Routine Stain::EvadeItems() {
  for (;;) {
    // Looked up again each round, because nothing guarantees that the hub is still there after the
    // wait.
    IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
    QQuickItem* item = Item();
    if (hub && item && !hub->DisableUpdateRoam())
      StainRules::PushAway(BoardSpace::LocalPosition(item), hub->GetOrderedKelmoList(), Items);
    co_await engine::Seconds(StainRules::kEvadeIntervalSec);
  }
}

void Stain::CleanStain() {
  if (remainStain <= 0) return;  // already wiped away, waiting for the end of the frame
  if (stainDrag && stainDrag->DragStatus()) return;
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  // The live event's multiplier of stain gems, from the saved notice.
  const std::shared_ptr<online::NoticeData> notice = hub ? hub->NoticeData() : nullptr;
  const int64_t ratio = notice ? notice->GetEventStainGemRatio(networkTime.Get()) : 1;
  // With rewards of 1 and 5 and a ratio of 2, the three wipes of a full stain pay 2, 2 and 10
  // gems.
  const StainRules::Wipe wipe = StainRules::WipeOnce(remainStain, hub ? hub->StainCleanRewardGem().ToLong() : 1,
                                                     hub ? hub->StainCleanFinishRewardGem().ToLong() : 5, ratio);
  shell::Sound::PlayWipeStain();
  QQuickItem* gem = LaunchRewardGem();
  // Must come before SetRemainStain: its signal makes the template read currentStainSprite again,
  // which depends on wipedLayers.
  ++wipedLayers;
  SetRemainStain(wipe.remainAfter);
  emit wiped(wipe.finished);
  if (wipe.finished) {
    shell::Sound::PlayWipeStainFinish();
    if (QQuickItem* item = Item()) engine::Destroy(item);
    if (hub) {
      if (const std::shared_ptr<AchievementRecord5> record = hub->AchievementGathered())
        record->SetStainCleanFinishCount(SaturatingAdd(record->StainCleanFinishCount(), 1));
    }
  }
  // Without a hub the layer still comes off, but nothing is paid.
  if (!hub) {
    if (gem) engine::Destroy(gem);
    return;
  }
  // The floor of 0 matters because a negative amount cast to unsigned would become a huge reward.
  const auto reward = core::UInt128(static_cast<uint64_t>(std::max<int64_t>(wipe.rewardGem, 0)));
  hub->AddPendingFreeGem(reward);
  hub->IncreaseGemAnimated(wipe.rewardGem, gem, online::KelmoLogEntry::Type::GemAddStain, wipe.remainAfter);
}

QQuickItem* Stain::LaunchRewardGem() {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  QQuickItem* parent = hub ? hub->AnimatedIncrementParent() : nullptr;
  if (!rewardGemPrefab || !parent) return nullptr;
  // The gem belongs to the hub's layer, not to the stain, so it can outlive the wipe that destroys
  // the stain.
  QQuickItem* gem = engine::Instantiate(rewardGemPrefab, parent);
  if (!gem) return nullptr;
  QQuickItem* from = rewardGemImage ? rewardGemImage.data() : Item();
  if (from) BoardSpace::SetWorldCentre(gem, BoardSpace::WorldCentre(from));
  return gem;
}

}  // namespace board
