// The main board's balances: saturation at 2^128 - 1, refusals, pending amounts and counters.
#include <gtest/gtest.h>

#include "HubFakes.h"
#include "support/LogCapture.h"

namespace board {
namespace {

// All ones in 128 bits, so one more would wrap to zero in plain unsigned arithmetic; the tests add
// to it to tell clamping from wrapping.
const core::UInt128 kMax = core::UInt128::MaxValue();

TEST(HubWallet, RiceSaturatesAndRefusesTooBigAPurchase) {
  KelmoSpawner hub;
  hub.SetRice(10);
  hub.SubtractRice(4);
  EXPECT_EQ(hub.Rice(), core::UInt128(6u));
  // Only 6 are left after 10 - 4, so a price of 7 is refused by an exception, and the balance must
  // come out unchanged.
  EXPECT_THROW(hub.SubtractRice(7), std::out_of_range);
  EXPECT_EQ(hub.Rice(), core::UInt128(6u));

  // One below the top: a wrapping add of 5 would leave 3, a saturating one leaves kMax.
  hub.SetRice(kMax - 1);
  hub.AddRiceSafe(5);
  EXPECT_EQ(hub.Rice(), kMax);
  hub.AddRiceSafe(1);
  EXPECT_EQ(hub.Rice(), kMax);
}

TEST(HubWallet, GemsSpendFreeFirstThenPaid) {
  struct Case {
    uint64_t free, paid, spend;
    bool refused;
    uint64_t freeAfter, paidAfter;
  };
  // Spending 5 from 3 free and 10 paid empties the free gems and takes the other 2 from the paid
  // ones, leaving 8. Spending 20 exceeds the 13 held, so neither balance may move, not even the
  // free part.
  const Case cases[] = {
      {3, 10, 5, false, 0, 8},  {3, 10, 3, false, 0, 10}, {3, 10, 2, false, 1, 10},
      {3, 10, 13, false, 0, 0}, {3, 10, 20, true, 3, 10}, {3, 10, 0, false, 3, 10},
  };
  for (const Case& c : cases) {
    KelmoSpawner hub;
    hub.AddFreeGem(c.free);
    hub.AddPaidGem(c.paid);
    if (c.refused) {
      EXPECT_THROW(hub.SubtractGem(c.spend), std::out_of_range) << c.spend;
    } else {
      hub.SubtractGem(c.spend);
    }
    EXPECT_EQ(hub.FreeGem(), core::UInt128(c.freeAfter)) << c.spend;
    EXPECT_EQ(hub.PaidGem(), core::UInt128(c.paidAfter)) << c.spend;
  }
}

TEST(HubWallet, GemsSaturateAndTheirSumDoesToo) {
  KelmoSpawner hub;
  shell::ScaleToOne scaler;
  hub.gemScaler = &scaler;
  hub.AddFreeGem(kMax);
  hub.AddPaidGem(kMax);
  hub.AddFreeGem(1);
  EXPECT_EQ(hub.FreeGem(), kMax);
  // The total clamps on its own: two full balances added with wrapping would give kMax - 1.
  EXPECT_EQ(hub.Gem(), kMax);
  EXPECT_EQ(scaler.Scale(), 2.0);
  hub.SetGemZero();
  EXPECT_EQ(hub.Gem(), core::UInt128(0u));
}

TEST(HubWallet, PendingAmountsAreCreditedOnceApplied) {
  KelmoSpawner hub;
  hub.AddPendingRice(30);
  hub.AddPendingRice(0);
  hub.AddPendingFreeGem(7);
  EXPECT_EQ(hub.Rice(), core::UInt128(0u));
  hub.ApplyPendingRice();
  hub.ApplyPendingFreeGem();
  EXPECT_EQ(hub.Rice(), core::UInt128(30u));
  EXPECT_EQ(hub.FreeGem(), core::UInt128(7u));
  // Applying also empties the pending amount, so the same amount cannot be credited twice.
  EXPECT_EQ(hub.PendingRice(), core::UInt128(0u));
  EXPECT_EQ(hub.PendingFreeGem(), core::UInt128(0u));

  hub.SetPendingRice(kMax);
  hub.AddPendingRice(1);
  EXPECT_EQ(hub.PendingRice(), kMax);
}

TEST(HubWallet, CountersShowTheirAmounts) {
  KelmoSpawner hub;
  hub.SetRice(123456);
  hub.AddFreeGem(7);
  EXPECT_FALSE(hub.property("riceText").toString().isEmpty());
  EXPECT_TRUE(hub.property("riceText").toString().contains("123"));
  EXPECT_EQ(hub.property("gemText").toString(), "7");
}

TEST(HubWallet, IncomeIsTheBoardPlusTheBonusAndSaturates) {
  test::OpenKelmoSpawner hub;
  // Neither addend matters alone: 2,999,999 by itself is still 2 whole millions, and only the sum
  // reaches 3.
  hub.wallet.kelmoRiceGatheringAmountPerSec = 2'999'999;
  hub.wallet.bonusRiceGatheringAmountPerSec = 1;
  EXPECT_EQ(hub.RiceGatheringAmountPerSec(), core::UInt128(3'000'000u));
  EXPECT_EQ(hub.RiceGatheringAmountPerSecInMillionsClampedLong(), 3);

  hub.wallet.kelmoRiceGatheringAmountPerSec = kMax;
  EXPECT_EQ(hub.RiceGatheringAmountPerSec(), kMax);
  EXPECT_EQ(hub.TotalRiceGatheringAmountPerSec(), kMax);
  // kMax divided by a million is still far beyond 64 bits, so the result clamps to the largest
  // signed value.
  EXPECT_EQ(hub.RiceGatheringAmountPerSecInMillionsClampedLong(), INT64_MAX);
}

}  // namespace
}  // namespace board
