/*
 * Works out the boxes' numbers from plain values and the shop tables, without touching a widget or
 * the hub. For the recall, RecallRefundRice calls RefundRice once per upgrade, and that adds up
 * the prices of the steps already bought. Prices and sums saturate, so an overflow stays at the
 * ceiling instead of wrapping to a small refund.
 */
#include "automation/lootbox/LootBoxRules.h"

#include "board/lines/RefillClock.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"

namespace automation::LootBoxRules {

namespace {

// A step's price in rice: base times multiplier, saturating (table rows carry no run-time factor).
core::UInt128 StepRicePrice(const core::ShopProductData& step) {
  // Negative table values count as 0, since a bare cast would turn them into huge prices.
  const auto widen = [](int64_t v) { return core::UInt128(static_cast<uint64_t>(std::max<int64_t>(v, 0))); };
  return board::SaturatingMultiply(widen(step.ricePriceBase.ToLong()), widen(step.ricePriceMultiplier.ToLong()));
}

}  // namespace

CooltimeTick TickCooltime(int64_t remainMsec, int64_t intervalMsec, bool alwaysReady) {
  if (alwaysReady) remainMsec = 0;
  // The tick that reaches zero is not ready yet: 500 less 500 gives 0 and false, and the next tick
  // gives 0 and true.
  if (remainMsec > 0) return {remainMsec - intervalMsec, false};
  return {remainMsec, true};
}

std::string CooltimeText(int64_t remainMsec) {
  if (remainMsec < 0) return board::kFullCountdownText;
  return board::RefillCountdownText(remainMsec * 1000);
}

std::vector<int64_t> ParticleAmounts(std::span<const int64_t> maxStoredPerLine,
                                     const std::function<float()>& drawRatio) {
  std::vector<int64_t> amounts;
  amounts.reserve(maxStoredPerLine.size());
  for (const int64_t capacity : maxStoredPerLine) {
    // Drawn for every line, locked ones too, so the draws line up with the lines as they always have.
    const float ratio = drawRatio();
    // The cast cuts off the fraction: a ratio of 2.5 and a capacity of 3 make 7.5, so the line
    // gets 7.
    amounts.push_back(static_cast<int64_t>(ratio * static_cast<float>(capacity)));
  }
  return amounts;
}

core::UInt128 RefundRice(std::string_view upgradeId, int64_t value) {
  const core::QelString id(upgradeId);
  const auto* ordered = core::Data::nonpurchaseProductOrderedGroup.Find(id);
  if (!ordered || !*ordered) return {};
  const auto* byOldValue = core::Data::nonpurchaseProductGroup.Find(id);
  const core::ShopProductData* current = nullptr;
  if (byOldValue) {
    if (const auto* step = byOldValue->Find(core::QelLong(value))) current = *step;
  }
  core::UInt128 spent;
  for (const core::ShopProductData& step : **ordered) {
    // Rows are compared by address, so both tables must lead to the same row objects. With steps
    // priced 10, 20 and 40 and the upgrade standing at the third, the sum stops at 30.
    if (&step == current) break;
    spent = board::SaturatingAdd(spent, StepRicePrice(step));
  }
  return spent;
}

core::UInt128 RecallRefundRice(int64_t cooltimeTotalMsec, int64_t rewardGem) {
  return board::SaturatingAdd(RefundRice(kLootBoxCooltimeUpgrade, cooltimeTotalMsec),
                              RefundRice(kLootBoxRewardUpgrade, rewardGem));
}

}  // namespace automation::LootBoxRules
