#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QtCore/QString>

namespace online {

// Every play-log event code with its name, in code order. Codes are grouped by thousands; each group
// opens with a section marker that is never written. The names are part of the log's vocabulary: the
// viewer prints them, and a stored code that is not listed here marks a damaged record.
// clang-format off
#define KELMO_LOG_ENTRY_TYPES(X) \
  X(GemSection, 1000)  \
  X(GemAddFree, 1002)  \
  X(GemAddRewardVideo, 1003)  \
  X(GemSubtractSpawnKelmoLevelUpgrade, 1004)  \
  X(GemSubtractKelmoRiceGatheringUpgrade, 1005)  \
  X(GemSubtractBonusRiceGatheringUpgrade, 1006)  \
  X(GemAddPlated, 1007)  \
  X(GemAddStain, 1008)  \
  X(GemAddOrder, 1009)  \
  X(GemAddOrderFast, 1010)  \
  X(GemAddLootBox, 1011)  \
  X(GemAddLootBox2, 1012)  \
  X(GemAddAchievement, 1013)  \
  X(GemToZero, 1014)  \
  X(GemAddAdmin, 1015)  \
  X(GemToLoaded, 1016)  \
  X(GemSubtractGemToRice, 1017)  \
  X(GemSubtractSpawnKelmoLevelUpgrade2, 1018)  \
  X(GemSubtractSpawnKelmoLevelUpgrade3, 1019)  \
  X(GemSubtractLegendKelmo, 1020)  \
  X(GemSubtractSpawnKelmoLevelUpgrade4, 1021)  \
  X(GemSubtractSpawnKelmoLevelUpgrade5, 1022)  \
  X(GemSubtractSpawnKelmoLevelUpgrade6, 1023)  \
  X(GemSubtractSpawnKelmoLevelUpgrade7, 1024)  \
  X(GemSubtractSpawnKelmoLevelUpgrade8, 1025)  \
  X(GemSubtractSpawnKelmoLevelUpgrade9, 1026)  \
  X(GemSubtractSpawnKelmoLevelUpgrade10, 1027)  \
  X(GemAddPending, 1028)  \
  X(GemAddOverflowFreeGem, 1029)  \
  X(GemAddOverflowPaidGem, 1030)  \
  X(GemAddMutantRevealReward, 1031)  \
  X(ServiceSection, 2000)  \
  X(ServiceGem, 2001)  \
  X(ServiceRice, 2002)  \
  X(ServiceKelmo, 2003)  \
  X(ServiceFreeLuckyDrawTicket, 2004)  \
  X(ServiceFreeLuckyDrawRefillTicket, 2005)  \
  X(ServiceFreeLuckyDrawClear, 2006)  \
  X(ServiceFreeLuckyDrawDoubleTicket, 2007)  \
  X(ServiceMahjongCoin, 2008)  \
  X(KelmoSection, 3000)  \
  X(KelmoSpawnButton, 3001)  \
  X(KelmoSpawnPlated, 3002)  \
  X(KelmoMergeManual, 3003)  \
  X(KelmoNewLevel, 3004)  \
  X(KelmoPlateLegendKelmo, 3005)  \
  X(KelmoPlateRefundKelmo, 3006)  \
  X(GameSection, 4000)  \
  X(GameReset, 4001)  \
  X(GameLoaded, 4002)  \
  X(GameLoadFailure, 4003)  \
  X(GameSaved, 4004)  \
  X(GameSaveFailure, 4005)  \
  X(GameCloudLoadBegin, 4006)  \
  X(GameCloudLoadEnd, 4007)  \
  X(GameCloudLoadFailure, 4008)  \
  X(GameCloudSaveBegin, 4009)  \
  X(GameCloudSaveEnd, 4010)  \
  X(GameCloudSaveFailure, 4011)  \
  X(GameCriticalError, 4012)  \
  X(GameOpenLeaderboard, 4013)  \
  X(GameOpenNotice, 4014)  \
  X(GameCheatEnabled, 4015)  \
  X(GameOpenService, 4018)  \
  X(GameOpenAchievements, 4019)  \
  X(WhacACatSection, 5000)  \
  X(WhacACatButton, 5001)  \
  X(WhacACatBegin, 5002)  \
  X(WhacACatAbort, 5003)  \
  X(WhacACatHit, 5004)  \
  X(WhacACatMiss, 5005)  \
  X(WhacACatEnd, 5006)  \
  X(FreeLuckyDrawSection, 6000)  \
  X(FreeLuckyDrawButton, 6001)  \
  X(FreeLuckyDrawBegin, 6002)  \
  X(FreeLuckyDrawStartDraw, 6003)  \
  X(FreeLuckyDrawSlow, 6004)  \
  X(FreeLuckyDrawVerySlow, 6005)  \
  X(FreeLuckyDrawDrawBallDetected, 6006)  \
  X(FreeLuckyDrawRefill, 6007)  \
  X(FreeLuckyDrawFreeRefill, 6008)  \
  X(FreeLuckyDrawEnd, 6009)  \
  X(LabEnd, 6010)  \
  X(LabBegin, 6011)  \
  X(FreeLuckyDrawUseDoubleTicket, 6012)  \
  X(FreeLuckyDrawAddDoubleTicket, 6013)  \
  X(FreeLuckyDrawTicketAddPlated, 6014)  \
  X(FreeLuckyDrawRefillTicketAddPlated, 6015)  \
  X(FreeLuckyDrawDoubleTicketAddPlated, 6016)  \
  X(FreeLuckyDrawTicketAddDaily, 6017)  \
  X(FreeLuckyDrawRefillTicketAddDaily, 6018)  \
  X(FreeLuckyDrawTicketAddAdmin, 6019)  \
  X(FreeLuckyDrawRefillTicketAddAdmin, 6020)  \
  X(FreeLuckyDrawGemMultiplier, 6021)  \
  X(MahjongEnd, 6022)  \
  X(MahjongBegin, 6023)  \
  X(MahjongButton, 6024)  \
  X(FreeMahjongCoinAddDaily, 6025)  \
  X(RiceSection, 7000)  \
  X(RiceAddPlated, 7001)  \
  X(RiceSubtractCostume, 7002)  \
  X(RiceAddFeverReward, 7003)  \
  X(RiceAddWhacACatReward, 7004)  \
  X(RiceAddLootBoxRecallReward, 7005)  \
  X(RiceAddGemToRice, 7006)  \
  X(RiceAddAdmin, 7007)  \
  X(RiceSubtractShopItemSection, 7100)  \
  X(RiceSubtractGatherRefillMsec, 7101)  \
  X(RiceSubtractMaxSpawnCount, 7102)  \
  X(RiceSubtractMaxGatherStored, 7103)  \
  X(RiceSubtractAutoMergerCooltimeTotalMsec, 7104)  \
  X(RiceSubtractAutoMergerCount, 7105)  \
  X(RiceSubtractAutoMergerGatherCount, 7106)  \
  X(RiceSubtractLootBoxCooltimeTotalMsec, 7107)  \
  X(RiceSubtractLootBox2CooltimeTotalMsec, 7108)  \
  X(RiceSubtractLootBoxRewardAmount, 7109)  \
  X(RiceSubtractLootBox2RewardAmount, 7110)  \
  X(RiceSubtractStainCleanRewardAmount, 7111)  \
  X(RiceSubtractStainCleanFinishRewardAmount, 7112)  \
  X(RiceSubtractVideoAdRewardAmount, 7113)  \
  X(RiceSubtractFreeGemRewardAmount, 7114)  \
  X(RiceSubtractSpawnAtOnceCount, 7115)  \
  X(RiceSubtractFastAutoMergerGatherCount, 7116)  \
  X(RiceSubtractAutoMergerStackCount, 7117)  \
  X(RiceSubtractFloor, 7118)  \
  X(RiceSubtractBackground, 7119)  \
  X(RiceSubtractGatherRefillMsec2, 7120)  \
  X(RiceSubtractMaxGatherStored2, 7121)  \
  X(RiceSubtractSpawnAtOnceCount2, 7122)  \
  X(RiceSubtractGatherRefillUsec, 7123)  \
  X(RiceSubtractGatherRefillUsec2, 7124)  \
  X(RiceSubtractGatherRefillUsec3, 7125)  \
  X(RiceSubtractAutoSpawnCooltimeTotalMsec, 7126)  \
  X(RiceSubtractAutoCleaningMaxSpeed, 7127)  \
  X(RiceSubtractAutoServingMaxSpeed, 7128)  \
  X(RiceSubtractAutoServingNextTargetMsec, 7129)  \
  X(RiceSubtractAutoLootBox2OpeningMaxSpeed, 7130)  \
  X(RiceSubtractAutoFeverTouchMsec, 7131)  \
  X(RiceSubtractMaxGatherStored3, 7132)  \
  X(RiceSubtractMaxGatherStored4, 7133)  \
  X(RiceSubtractMaxGatherStored5, 7134)  \
  X(RiceSubtractMaxGatherStored6, 7135)  \
  X(RiceSubtractMaxGatherStored7, 7136)  \
  X(RiceSubtractMaxGatherStored8, 7137)  \
  X(RiceSubtractMaxGatherStored9, 7138)  \
  X(RiceSubtractMaxGatherStored10, 7139)  \
  X(RiceSubtractSpawnAtOnceCount3, 7140)  \
  X(RiceSubtractSpawnAtOnceCount4, 7141)  \
  X(RiceSubtractSpawnAtOnceCount5, 7142)  \
  X(RiceSubtractSpawnAtOnceCount6, 7143)  \
  X(RiceSubtractSpawnAtOnceCount7, 7144)  \
  X(RiceSubtractSpawnAtOnceCount8, 7145)  \
  X(RiceSubtractSpawnAtOnceCount9, 7146)  \
  X(RiceSubtractSpawnAtOnceCount10, 7147)  \
  X(RiceSubtractGatherRefillUsec4, 7148)  \
  X(RiceSubtractGatherRefillUsec5, 7149)  \
  X(RiceSubtractGatherRefillUsec6, 7150)  \
  X(RiceSubtractGatherRefillUsec7, 7151)  \
  X(RiceSubtractGatherRefillUsec8, 7152)  \
  X(RiceSubtractGatherRefillUsec9, 7153)  \
  X(RiceSubtractGatherRefillUsec10, 7154)  \
  X(RiceAddPending, 7155)  \
  X(RiceSubtractMusic, 7156)  \
  X(RiceSubtractKelmoMergeCooltimeTotalMsec, 7157)  \
  X(RiceSubtractAutoMergerMoveSpeed, 7158)  \
  X(DailyRewardSection, 8000)  \
  X(DailyRewardRewardSection, 8100)  \
  X(DailyRewardRewardGatherRefillMsec, 8101)  \
  X(DailyRewardRewardGem, 8102)  \
  X(DailyRewardRewardRice, 8103)  \
  X(DailyRewardRewardLastLevelKelmo, 8104)  \
  X(DailyRewardRewardLastLevelMinus1Kelmo, 8105)  \
  X(DailyRewardRewardFreeLuckyDrawTicket, 8106)  \
  X(DailyRewardRewardSpawnKelmoLevelCondArg1Buff, 8107)  \
  X(DailyRewardRewardSpawnKelmoLevelHalfPriceTicket, 8108)  \
  X(DailyRewardRewardGatherRefillUsec, 8109)  \
  X(DailyRewardRewardDoubleKelmoGatherRiceUpgradePortionMultiplier, 8110)  \
  X(DailyRewardRewardFreeLuckyDrawFastforward, 8111)  \
  X(DailyRewardRewardFreeLuckyDrawShake, 8112)  \
  X(DailyRewardRewardDoubleKelmoOrderRewardGemMultiplier, 8113)  \
  X(DailyRewardRewardFreeLuckyDrawRefillTicket, 8114)  \
  X(DailyRewardRewardFreeLuckyDrawDoubleTicket, 8115)
// clang-format on

// One play-log event: what happened to the player's wealth and progress, and when. Stored as 24
// little-endian bytes without padding: ticks (8), type (4), arg1 (4), arg2 (8).
struct KelmoLogEntry {
  enum class Type : int32_t {
#define KELMO_LOG_ENTRY_ENUM(name, value) name = (value),
    KELMO_LOG_ENTRY_TYPES(KELMO_LOG_ENTRY_ENUM)
#undef KELMO_LOG_ENTRY_ENUM
  };

  static constexpr int kByteLength = 24;
  using Bytes = std::array<uint8_t, kByteLength>;

  int64_t ticks = 0;  // UTC time in 100-nanosecond units since 0001-01-01
  int32_t type = 0;   // a Type code
  int32_t arg1 = 0;
  int64_t arg2 = 0;

  // The codes of the upgrades bought for production lines 0..9.
  static constexpr std::array<Type, 10> GemSubtractSpawnKelmoLevelUpgradeGroup = {
      Type::GemSubtractSpawnKelmoLevelUpgrade,  Type::GemSubtractSpawnKelmoLevelUpgrade2,
      Type::GemSubtractSpawnKelmoLevelUpgrade3, Type::GemSubtractSpawnKelmoLevelUpgrade4,
      Type::GemSubtractSpawnKelmoLevelUpgrade5, Type::GemSubtractSpawnKelmoLevelUpgrade6,
      Type::GemSubtractSpawnKelmoLevelUpgrade7, Type::GemSubtractSpawnKelmoLevelUpgrade8,
      Type::GemSubtractSpawnKelmoLevelUpgrade9, Type::GemSubtractSpawnKelmoLevelUpgrade10};
  static constexpr std::array<Type, 10> RiceSubtractSpawnAtOnceCountGroup = {
      Type::RiceSubtractSpawnAtOnceCount,  Type::RiceSubtractSpawnAtOnceCount2, Type::RiceSubtractSpawnAtOnceCount3,
      Type::RiceSubtractSpawnAtOnceCount4, Type::RiceSubtractSpawnAtOnceCount5, Type::RiceSubtractSpawnAtOnceCount6,
      Type::RiceSubtractSpawnAtOnceCount7, Type::RiceSubtractSpawnAtOnceCount8, Type::RiceSubtractSpawnAtOnceCount9,
      Type::RiceSubtractSpawnAtOnceCount10};
  static constexpr std::array<Type, 10> RiceSubtractMaxGatherStoredGroup = {
      Type::RiceSubtractMaxGatherStored,  Type::RiceSubtractMaxGatherStored2, Type::RiceSubtractMaxGatherStored3,
      Type::RiceSubtractMaxGatherStored4, Type::RiceSubtractMaxGatherStored5, Type::RiceSubtractMaxGatherStored6,
      Type::RiceSubtractMaxGatherStored7, Type::RiceSubtractMaxGatherStored8, Type::RiceSubtractMaxGatherStored9,
      Type::RiceSubtractMaxGatherStored10};
  static constexpr std::array<Type, 10> RiceSubtractGatherRefillUsecGroup = {
      Type::RiceSubtractGatherRefillUsec,  Type::RiceSubtractGatherRefillUsec2, Type::RiceSubtractGatherRefillUsec3,
      Type::RiceSubtractGatherRefillUsec4, Type::RiceSubtractGatherRefillUsec5, Type::RiceSubtractGatherRefillUsec6,
      Type::RiceSubtractGatherRefillUsec7, Type::RiceSubtractGatherRefillUsec8, Type::RiceSubtractGatherRefillUsec9,
      Type::RiceSubtractGatherRefillUsec10};

  // The binary form.
  Bytes Encode() const;
  static KelmoLogEntry Decode(const uint8_t* bytes);

  // Whether a stored code is one of Type's.
  static bool IsKnownType(int32_t code);
  // The member name of a code; nothing for an unknown one.
  static std::optional<QString> TypeName(int32_t code);
  // How many codes Type has.
  static int TypeCount();

  // The current UTC time in ticks.
  static int64_t UtcNowTicks();

  // Texts of the log viewer.
  // The name of type, or its decimal number when it is not a member.
  QString TypeStr() const;
  // ticks in local time as "MM/dd HH:mm"; "??/?? ??:??" outside the calendar's range.
  QString SafeTicksToLocalTimeStr() const;
  // Time, type left-aligned in 40 characters, arg1 right-aligned in 12 with thousands separators, arg2.
  QString ToStringAligned(const QString& typeStr) const;
  QString ToString() const {
    return ToStringAligned(TypeStr());
  }
  // Gem spending in red, gem income in green, for the viewer's rich text; anything else unchanged.
  static QString ToColoredTypeString(const QString& typeStr);
  QString ToColoredString() const {
    return ToStringAligned(ToColoredTypeString(TypeStr()));
  }
  // Time, trimmed type, arg1 and arg2 in plain decimal, separated by tabs.
  QString ToStringTabbed(const QString& typeStr) const;
  QString ToTabbedString() const {
    return ToStringTabbed(TypeStr());
  }

  friend bool operator==(const KelmoLogEntry&, const KelmoLogEntry&) = default;
};

}  // namespace online
