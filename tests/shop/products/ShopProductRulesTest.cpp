// A product record's kind, line, prices and video variant, its copy, and how a short stored row reads.
#include <limits>

#include <gtest/gtest.h>

#include "../../core/codec/CodecTestSupport.h"
#include "core/codec/MsgPackWriter.h"
#include "shop/products/ShopCatalog.h"
#include "shop/products/ShopProductRules.h"

namespace shop {
namespace {

using core::ShopProductData;
using core::ShopProductType;
namespace Rules = ShopProductRules;

ShopProductData Product(const char* productId) {
  ShopProductData product;
  product.productId = core::QelString(productId);
  return product;
}

TEST(ShopProductRules, KindAndLineComeFromTheProductId) {
  struct Case {
    const char* productId;
    // Empty where no kind carries the id. The match minds upper and lower case, so gemToRice has a
    // kind and GemToRice has none; a trailing number too large for a 32-bit int ends up without a
    // kind and on index 0.
    std::optional<ShopProductType> kind;
    // Counted from 0, while the id counts lines from 1: a trailing 10 gives 9, a trailing 2 gives
    // 1, and an id without a trailing number gives 0.
    int coreIndex;
  };
  const Case cases[] = {
      {"spawnKelmoLevel10", ShopProductType::spawnKelmoLevel10, 9},
      {"gatherRefillUsec2", ShopProductType::gatherRefillUsec2, 1},
      {"free", ShopProductType::free, 0},
      // A digit inside the id names no line.
      {"lootBox2CooltimeTotalMsec", ShopProductType::lootBox2CooltimeTotalMsec, 0},
      {"gemToRice", ShopProductType::gemToRice, 0},
      // The tile game's coin video has no kind of its own.
      {"rewardVideoForMahjongCoin", std::nullopt, 0},
      {"GemToRice", std::nullopt, 0},
      {"spawnKelmoLevel99999999999", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productId);
    EXPECT_EQ(Rules::Kind(Product(c.productId)), c.kind);
    EXPECT_EQ(Rules::CoreIndex(Product(c.productId)), c.coreIndex);
  }
  // A "." in an id reads as "_"; no kind has one, so such an id stays unknown rather than failing.
  EXPECT_EQ(Rules::Kind(Product("free.")), std::nullopt);
}

TEST(ShopProductRules, PricesMultiplyTheirFactorsWithoutRounding) {
  ShopProductData step = Product("gatherRefillUsec3");
  step.ricePriceBase = 300;
  step.ricePriceMultiplier = 5;
  step.gemPrice = 30;
  // 10^12 times 10^12 is 10^24, far past the 64-bit limit of about 1.8 * 10^19, so the reward
  // comes out right only if it is multiplied in 128 bits.
  step.rewardRiceBase = 1'000'000'000'000;
  step.rewardRiceMultiplier = 1'000'000'000'000;
  EXPECT_EQ(Rules::RicePrice(step), core::UInt128(1500));
  EXPECT_EQ(Rules::GemPrice(step), 30);
  EXPECT_EQ(Rules::RewardRice(step), core::UInt128(1'000'000'000'000) * core::UInt128(1'000'000'000'000));

  // Line copies: index 4 pays 4x rice and 3x gems, index 9 (line 10) 128x and 8x.
  const ShopProductData line5 = ShopCatalog::CloneCoreProductData(step, 4);
  // 300 * 5 * 4 = 6000 rice and 30 * 3 = 90 gems: the line factor comes on top of the factors
  // stored in the step.
  EXPECT_EQ(Rules::RicePrice(line5), core::UInt128(6000));
  EXPECT_EQ(Rules::GemPrice(line5), 90);
  step.ricePriceMultiplier = 1;
  step.ricePriceBase = 1000;
  // Copied after the new base and multiplier are set: 1000 * 1 * 128 = 128,000 rice, and 30 * 8 =
  // 240 gems.
  const ShopProductData line10 = ShopCatalog::CloneCoreProductData(step, 9);
  EXPECT_EQ(Rules::RicePrice(line10), core::UInt128(128'000));
  EXPECT_EQ(Rules::GemPrice(line10), 240);
  EXPECT_EQ(Rules::ProductId(line10), QStringLiteral("gatherRefillUsec10"));
  // The copy points at the very record it came from, so that record has to outlive any use of the
  // pointer.
  EXPECT_EQ(line10.original, &step);
}

TEST(ShopProductRules, ABrokenPriceIsOutOfReachInsteadOfFailing) {
  ShopProductData step = Product("maxSpawnCount");
  step.ricePriceBase = std::numeric_limits<int64_t>::max();
  step.ricePriceMultiplier = std::numeric_limits<int64_t>::max();
  // Three factors near 2^63 multiply to about 2^189, past the 128-bit range; the price stops at
  // the largest value and does not wrap round to a small one.
  step.ricePriceRuntimeMultiplier = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(Rules::RicePrice(step), core::UInt128::MaxValue());
  // One negative factor turns the price into 0, even with the other two still at their maximum.
  step.ricePriceMultiplier = -3;
  EXPECT_EQ(Rules::RicePrice(step), core::UInt128(0));
}

TEST(ShopProductRules, ThePlayLogCapsARicePriceAtTheLargestSignedLong) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(Rules::LogRicePrice(core::UInt128(100)), 100);
  EXPECT_EQ(Rules::LogRicePrice(core::UInt128(static_cast<uint64_t>(kMax) - 1)), kMax - 1);
  EXPECT_EQ(Rules::LogRicePrice(core::UInt128(static_cast<uint64_t>(kMax))), kMax);
  EXPECT_EQ(Rules::LogRicePrice(core::UInt128(0, 1)), kMax);  // 2^64
}

TEST(ShopProductRules, TheBigGemVideoGrowsWithTheHighestLevelAndNoOtherVideoDoes) {
  // The three videos share one product id, so rewardGem is what tells them apart: 10 marks the big
  // gem video, 1 the fever video and 100 the double ticket video.
  ShopProductData big = Product("rewardVideo");
  big.rewardGem = 10;
  ShopProductData fever = Product("rewardVideo");
  fever.rewardGem = 1;
  ShopProductData ticket = Product("rewardVideo");
  ticket.rewardGem = 100;
  EXPECT_TRUE(Rules::IsBigGemRewardVideo(big));
  EXPECT_TRUE(Rules::IsFeverTimeRewardVideo(fever));
  EXPECT_TRUE(Rules::IsFreeLuckyDrawDoubleTicketRewardVideo(ticket));
  EXPECT_FALSE(Rules::IsBigGemRewardVideo(fever));
  EXPECT_TRUE(Rules::IsMahjongCoinRewardVideo(Product("rewardVideoForMahjongCoin")));

  // Pairs give the lowest and highest levels tried in each tier, so that a bound moved by one
  // shows up: 24 still pays 10 times, 25 already 20 times.
  const std::pair<int, int64_t> tiers[] = {{1, 10},  {24, 10},  {25, 20},  {29, 20},  {30, 80},
                                           {39, 80}, {40, 160}, {49, 160}, {50, 200}, {121, 200}};
  for (const auto& [level, multiplier] : tiers) {
    EXPECT_EQ(Rules::RewardVideoRewardGemMultiplier(big, level), multiplier) << "level " << level;
    EXPECT_EQ(Rules::RewardVideoRewardGemMultiplier(fever, level), 1);
    EXPECT_EQ(Rules::RewardVideoRewardGemMultiplier(ticket, level), 1);
  }
}

TEST(ShopProductRules, ACopyKeepsTheStoredFieldsAndDropsTheLineFactors) {
  ShopProductData step = Product("spawnKelmoLevel3");
  step.id = 77;
  step.oldValue = 4;
  step.newValue = 5;
  step.condArg1 = 6;
  step.gemPrice = 35;
  const ShopProductData line6 = ShopCatalog::CloneCoreProductData(step, 5);
  const ShopProductData again = Rules::Clone(line6);
  EXPECT_EQ(again.ricePriceRuntimeMultiplier, 1);
  EXPECT_EQ(again.gemPriceRuntimeMultiplier, 1);
  EXPECT_EQ(again.original, nullptr);
  EXPECT_EQ(again.id, step.id);
  EXPECT_EQ(again.condArg1, step.condArg1);
  EXPECT_EQ(Rules::ProductId(again), QStringLiteral("spawnKelmoLevel6"));
}

// The stored form: 17 elements, extras skipped, missing ones 0.
TEST(ShopProductRules, AShortStoredRowReadsZeroForWhatItLacks) {
  ShopProductData full = Product("maxSpawnCount");
  full.ricePriceBase = 100;
  full.ricePriceMultiplier = 2;
  full.newValue = 4;
  const auto readFull = codectest::Read<ShopProductData>(codectest::Write(full));
  EXPECT_EQ(Rules::RicePrice(readFull), core::UInt128(200));
  EXPECT_EQ(readFull.newValue.ToLong(), 4);

  // Six elements: id, hidden, sprite, name, desc, productId.
  core::MsgPackWriter w;
  core::StringNumbering numbering;
  core::WriteContext c{core::StringMode::MaskedBytes, &numbering};
  // The header has to match what follows: one id, one flag, three empty strings and the product id
  // make 6.
  w.WriteArrayHeader(6);
  core::Codec<core::QelInt>::Write(w, core::QelInt(5), c);
  core::Codec<bool>::Write(w, false, c);
  for (int i = 0; i < 3; ++i)
    core::Codec<core::QelString>::Write(w, core::QelString(), c);
  core::Codec<core::QelString>::Write(w, core::QelString("maxSpawnCount"), c);
  const auto shortRow = codectest::Read<ShopProductData>(w.TakeBytes());
  EXPECT_EQ(shortRow.id.ToInt(), 5);
  EXPECT_EQ(Rules::RicePrice(shortRow), core::UInt128(0));
  EXPECT_EQ(Rules::GemPrice(shortRow), 0);
  EXPECT_EQ(shortRow.oldValue.ToLong(), 0);
  EXPECT_EQ(shortRow.newValue.ToLong(), 0);
  EXPECT_EQ(shortRow.cooltime.ToLong(), 0);

  // Twenty elements: the three past the 17 are skipped.
  core::MsgPackWriter longer;
  // 17 fields and 3 extras. The fold below runs left to right, so the fields go out in the order
  // Fields() lists them.
  longer.WriteArrayHeader(20);
  std::apply(
      [&](auto... field) { (core::Codec<typename decltype(field)::Value>::Write(longer, field.Of(full), c), ...); },
      ShopProductData::Fields());
  for (int i = 0; i < 3; ++i)
    core::Codec<core::QelLong>::Write(longer, core::QelLong(7), c);
  const std::vector<uint8_t> out = longer.TakeBytes();
  const auto readLong = codectest::Read<ShopProductData>(out);
  EXPECT_EQ(Rules::RicePrice(readLong), core::UInt128(200));
  // The extras hold 7, so a 0 here shows that none of them slipped into this field.
  EXPECT_EQ(readLong.rewardGatherStored.ToLong(), 0);
}

}  // namespace
}  // namespace shop
