/*
 * Pins down the play log entry in its three forms: the 24 stored bytes, the numeric codes with
 * their names, and the text lines shown to a reader. Encoding and codes are compared with literal
 * values, so a changed layout or a renumbered code fails here. The printed lines contain local
 * time, so the tests of them run in a fixture that sets the zone to UTC and puts the old one back.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "online/playlog/KelmoLogEntry.h"
#include "online/playlog/KelmoLogEntryPlatformCodes.h"

using online::KelmoLogEntry;
using Type = KelmoLogEntry::Type;

namespace {

TEST(KelmoLogEntry, EncodesTwentyFourLittleEndianBytes) {
  // The fields follow one another without padding: 8 bytes of ticks, 4 of type, 4 of arg1 and 8 of
  // arg2. The type 4002 is 0x0FA2, so A2 comes before 0F, and an arg1 of -1 fills its four bytes
  // with FF.
  const KelmoLogEntry entry{.ticks = 1, .type = 4002, .arg1 = -1, .arg2 = 2};
  const KelmoLogEntry::Bytes expected = {0x01, 0,    0,    0,    0,    0, 0, 0, 0xA2, 0x0F, 0, 0,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0,    0,    0, 0};
  EXPECT_EQ(entry.Encode(), expected);
  EXPECT_EQ(KelmoLogEntry::Decode(expected.data()), entry);

  const KelmoLogEntry extremes{.ticks = INT64_MIN, .type = INT32_MAX, .arg1 = INT32_MIN, .arg2 = INT64_MAX};
  EXPECT_EQ(KelmoLogEntry::Decode(extremes.Encode().data()), extremes);
}

TEST(KelmoLogEntry, CodeTableHoldsTheNamesAndValuesOfTheVocabulary) {
  EXPECT_EQ(KelmoLogEntry::TypeCount(), 182);
  struct Case {
    int32_t code;
    const char* name;
  };
  for (const Case& c :
       {Case{1000, "GemSection"}, Case{1020, "GemSubtractLegendKelmo"},
        Case{1027, "GemSubtractSpawnKelmoLevelUpgrade10"}, Case{2003, "ServiceKelmo"}, Case{3003, "KelmoMergeManual"},
        Case{4019, "GameOpenAchievements"}, Case{5006, "WhacACatEnd"}, Case{6010, "LabEnd"},
        Case{6025, "FreeMahjongCoinAddDaily"}, Case{7120, "RiceSubtractGatherRefillMsec2"},
        Case{7139, "RiceSubtractMaxGatherStored10"}, Case{7155, "RiceAddPending"},
        Case{7158, "RiceSubtractAutoMergerMoveSpeed"}, Case{8100, "DailyRewardRewardSection"},
        Case{8115, "DailyRewardRewardFreeLuckyDrawDoubleTicket"}}) {
    EXPECT_EQ(KelmoLogEntry::TypeName(c.code), QString::fromLatin1(c.name)) << c.code;
  }
  // These codes lie outside or between the runs in use. An unused number must stay unknown and not
  // borrow a neighbour's name.
  for (int32_t gap : {0, 1001, 4016, 4017, 5007, 7008, 7099, 7159, 8001, 8116, -1}) {
    EXPECT_FALSE(KelmoLogEntry::IsKnownType(gap)) << gap;
  }
}

TEST(KelmoLogEntry, PerLineGroupsSkipTheCodesOfOtherEvents) {
  // The group is needed because code plus index does not work: index 2 is 1019, but 1020 belongs
  // to GemSubtractLegendKelmo, so index 3 is 1021.
  EXPECT_EQ(KelmoLogEntry::GemSubtractSpawnKelmoLevelUpgradeGroup[2], Type::GemSubtractSpawnKelmoLevelUpgrade3);
  EXPECT_EQ(static_cast<int>(KelmoLogEntry::GemSubtractSpawnKelmoLevelUpgradeGroup[2]), 1019);
  EXPECT_EQ(static_cast<int>(KelmoLogEntry::GemSubtractSpawnKelmoLevelUpgradeGroup[3]), 1021);
  // The array order is the order of the upgrade lines, with gaps between the numbers, as in 7103,
  // 7121, 7132.
  const std::pair<const std::array<Type, 10>&, std::array<int, 10>> groups[] = {
      {KelmoLogEntry::RiceSubtractSpawnAtOnceCountGroup, {7115, 7122, 7140, 7141, 7142, 7143, 7144, 7145, 7146, 7147}},
      {KelmoLogEntry::RiceSubtractMaxGatherStoredGroup, {7103, 7121, 7132, 7133, 7134, 7135, 7136, 7137, 7138, 7139}},
      {KelmoLogEntry::RiceSubtractGatherRefillUsecGroup, {7123, 7124, 7125, 7148, 7149, 7150, 7151, 7152, 7153, 7154}},
  };
  for (const auto& [group, codes] : groups) {
    for (size_t line = 0; line < 10; ++line)
      EXPECT_EQ(static_cast<int>(group[line]), codes[line]) << line;
  }
}

TEST(KelmoLogEntry, PlatformCodesAreTheCloudAndScreenEvents) {
  const online::KelmoLogEntryPlatformCodes codes;
  // The codes are read through the interface, so the overrides are what is tested.
  const platform::IPlatformLogEntryType& asked = codes;
  EXPECT_EQ((std::array{asked.GameCloudLoadBegin(), asked.GameCloudSaveBegin(), asked.GameCloudSaveEnd(),
                        asked.GameCloudLoadFailure(), asked.GameCloudLoadEnd(), asked.GameCloudSaveFailure(),
                        asked.GameOpenLeaderboard(), asked.GameOpenAchievements()}),
            (std::array{4006, 4009, 4010, 4008, 4007, 4011, 4013, 4019}));
}

// Fixes the time zone for the tests that print local time.
class KelmoLogEntryText : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // The value is copied because the setenv below may invalidate the pointer from getenv. An
    // empty optional records that TZ was not set at all, which TearDown restores with unsetenv.
    savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed variable when tzset is called, hence the call after
    // restoring as well.
    tzset();
  }
  void TearDown() override {
    if (savedTz) {
      setenv("TZ", savedTz->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> savedTz;
};

// 2024-03-05 14:07:30 UTC.
constexpr int64_t kSomeTicks = 638'452'444'500'000'000;

TEST_F(KelmoLogEntryText, LinesAlignTheColumnsOfTheViewer) {
  const KelmoLogEntry entry{.ticks = kSomeTicks, .type = 1017, .arg1 = -1234, .arg2 = 9'876'543'210};
  EXPECT_EQ(entry.TypeStr(), "GemSubtractGemToRice");
  // The name has 20 letters and is padded to 40 columns. In the coloured form the padding stays
  // inside the tags, so the numbers line up once the tags are not shown.
  EXPECT_EQ(entry.ToString(), "03/05 14:07 GemSubtractGemToRice" + QString(20, ' ') + "       -1,234 9,876,543,210");
  EXPECT_EQ(entry.ToColoredString(),
            "03/05 14:07 <color=red>GemSubtractGemToRice" + QString(20, ' ') + "</color>       -1,234 9,876,543,210");
  // The tabbed form drops the padding and the thousands separators. ToStringTabbed puts the given
  // text, trimmed, in place of the type name.
  EXPECT_EQ(entry.ToTabbedString(), "03/05 14:07\tGemSubtractGemToRice\t-1234\t9876543210");
  EXPECT_EQ(entry.ToStringTabbed("  padded  "), "03/05 14:07\tpadded\t-1234\t9876543210");
}

TEST_F(KelmoLogEntryText, UnknownCodesAndTimesPrintPlainly) {
  const KelmoLogEntry unknown{.ticks = -1, .type = 4016, .arg1 = 0, .arg2 = INT64_MIN};
  EXPECT_EQ(unknown.TypeStr(), "4016");
  EXPECT_EQ(unknown.SafeTicksToLocalTimeStr(), "?\?/?\? ?\?:?\?");
  EXPECT_EQ(unknown.ToColoredString(), unknown.ToString());
  // The lowest 64-bit value has no positive counterpart, so grouping its digits must not rely on
  // negating it.
  EXPECT_TRUE(unknown.ToString().endsWith(" -9,223,372,036,854,775,808"));
  // Counted in steps of 100 nanoseconds from the start of year 1, this is the first moment after
  // the year 9999, while 0 below is the earliest valid one.
  EXPECT_EQ((KelmoLogEntry{.ticks = 3'155'378'976'000'000'000}).SafeTicksToLocalTimeStr(), "?\?/?\? ?\?:?\?");
  EXPECT_EQ((KelmoLogEntry{.ticks = 0}).SafeTicksToLocalTimeStr(), "01/01 00:00");
}

TEST(KelmoLogEntry, OnlyGemSpendingAndIncomeAreColoured) {
  struct Case {
    const char* type;
    const char* colour;  // nullptr: unchanged
  };
  for (const Case& c : {Case{"GemSubtractLegendKelmo", "red"}, Case{"GemAddOrder", "green"}, Case{"GemToZero", nullptr},
                        Case{"GemToLoaded", nullptr}, Case{"RiceAddPlated", nullptr}, Case{"1234", nullptr}}) {
    const QString type = QString::fromLatin1(c.type);
    // A coloured name is padded to 40 inside the tags, and an uncoloured one comes back without
    // padding.
    const QString expected =
        c.colour ? QStringLiteral("<color=%1>%2</color>").arg(QLatin1String(c.colour), type.leftJustified(40)) : type;
    EXPECT_EQ(KelmoLogEntry::ToColoredTypeString(type), expected) << c.type;
  }
}

}  // namespace
