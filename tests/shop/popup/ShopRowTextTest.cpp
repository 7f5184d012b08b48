// How a shop row writes an upgrade's values and a running cooldown.
#include <gtest/gtest.h>

#include <QLocale>

#include "shop/popup/ShopRowText.h"

namespace {

using shop::ShopRowText::ValueFormat;
namespace text = shop::ShopRowText;

class ShopRowTextTest : public ::testing::Test {
 protected:
  // Numbers follow the player's locale; these cases are written for English.
  ShopRowTextTest() : previous_(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~ShopRowTextTest() override { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

TEST_F(ShopRowTextTest, EachUpgradeWritesBothValuesInTheUnitOfItsKind) {
  struct Case {
    const char* id;
    int64_t oldValue, newValue;
    const char* oldText;
    const char* newText;
  };
  const Case cases[] = {
      // A fast refill reads as items a second, rounded, with separators; the new value picks the unit.
      {"gatherRefillUsec", 2000, 800, "500", "1,250"},
      {"gatherRefillUsec", 5000, 2000, "0.005", "0.002"},
      {"gatherRefillUsec", 1000, 999, "1,000", "1,001"},
      // The second loot box's period reads as a clock, the other periods as seconds.
      {"lootBox2CooltimeTotalMsec", 600000, 540000, "10:00", "09:00"},
      {"lootBox2CooltimeTotalMsec", 3'720'000, 3'660'000, "02:00", "01:00"},
      {"autoMergerCooltimeTotalMsec", 1000, 900, "1.000", "0.900"},
      {"maxGatherStored", 16384, 32768, "16,384", "32,768"},
  };
  for (const Case& c : cases) {
    const ValueFormat format = text::FormatOf(QString::fromLatin1(c.id), c.newValue);
    EXPECT_EQ(text::FormatValue(format, c.oldValue), QString::fromUtf8(c.oldText)) << c.id << " " << c.oldValue;
    EXPECT_EQ(text::FormatValue(format, c.newValue), QString::fromUtf8(c.newText)) << c.id << " " << c.newValue;
  }
  EXPECT_EQ(text::FormatOf(QStringLiteral("spawnKelmoLevel"), 5), ValueFormat::KelmoNames);
}

TEST_F(ShopRowTextTest, TheLineNumberComesOffBeforeTheFormatIsChosen) {
  EXPECT_EQ(text::WithoutCoreSuffix(QStringLiteral("gatherRefillUsec2"), 1), QStringLiteral("gatherRefillUsec"));
  // Line 10 carries two digits.
  EXPECT_EQ(text::WithoutCoreSuffix(QStringLiteral("maxGatherStored10"), 9), QStringLiteral("maxGatherStored"));
  EXPECT_EQ(text::WithoutCoreSuffix(QStringLiteral("spawnKelmoLevel"), 0), QStringLiteral("spawnKelmoLevel"));
}

TEST_F(ShopRowTextTest, ACountdownShowsHoursMinutesAndSecondsAndDropsWholeDays) {
  EXPECT_EQ(text::Countdown(90'000), QStringLiteral("01:00:00"));
  EXPECT_EQ(text::Countdown(3599), QStringLiteral("00:59:59"));
  EXPECT_EQ(text::Countdown(1), QStringLiteral("00:00:01"));
}

}  // namespace
