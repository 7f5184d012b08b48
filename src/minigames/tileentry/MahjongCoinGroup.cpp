#include "minigames/tileentry/MahjongCoinGroup.h"

#include <algorithm>

#include <QQuickWindow>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "minigames/tileentry/MahjongCoinEffect.h"
#include "minigames/tileentry/MahjongStageButton.h"
#include "minigames/tilegame/Mahjong.h"

namespace minigames {

namespace {

constexpr double kTakeOffDelaySec = 0.25;
constexpr double kAfterLandingSec = 0.5;
constexpr double kSparkleFadeSec = 3;

}  // namespace

void MahjongCoinGroup::SetCoinAmount(int value) {
  value = std::max(value, 0);
  if (coinAmount == value) return;
  coinAmount = value;
  emit changed();
}

int MahjongCoinGroup::LitCoinCount() const {
  return std::clamp(coinAmount, 0, CoinSlotCount());
}

void MahjongCoinGroup::SetShown(bool value) {
  if (shown == value) return;
  shown = value;
  emit changed();
}

engine::Routine MahjongCoinGroup::ConsumeCoinCoro(Mahjong* mahjongPtr, MahjongStageButton* stageButtonPtr) {
  if (coinAmount <= 0) co_return;
  QPointer<Mahjong> mahjong(mahjongPtr);
  QPointer<MahjongStageButton> stageButton(stageButtonPtr);
  // The coin leaves from the last lit slot: with more coins than slots, the last slot.
  const int slot = LitCoinCount() - 1;
  QPointer<QQuickItem> item;
  QPointer<MahjongCoinEffect> effect;
  QQuickItem* from = slot >= 0 && slot < coinImages.size() ? coinImages[slot] : nullptr;
  // Without a layer of its own the flight goes over the whole window.
  QQuickItem* layer = effectLayer              ? effectLayer.data()
                      : from && from->window() ? from->window()->contentItem()
                                               : nullptr;
  if (coinEffectTemplate && layer && from) {
    item = engine::Instantiate(coinEffectTemplate, layer);
    effect = item ? item->findChild<MahjongCoinEffect*>() : nullptr;
    if (effect) effect->SetInitialParameters(from, stageButton ? stageButton->costCoinImage.data() : nullptr);
  }
  if (!effect)
    engine::Log::Warning(QStringLiteral("MahjongCoinGroup: no coin flight to show; the coin is spent at once"));

  co_await engine::Seconds(kTakeOffDelaySec);
  if (effect) effect->StartTravel();
  if (mahjong) mahjong->CommitNextStagePurchased();
  SetCoinAmount(coinAmount - 1);

  if (effect) {
    // Frame by frame rather than through a capturing condition: the compiler mishandles a lambda
    // temporary that captures a guarded pointer inside a suspension.
    while (effect && !effect->Traveling())
      co_await engine::NextFrame();
    co_await engine::Seconds(kAfterLandingSec);
    if (effect) effect->StopEmit(kSparkleFadeSec);
  } else if (item) {
    engine::Destroy(item);
  }
}

}  // namespace minigames
