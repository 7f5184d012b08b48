#pragma once

#include <string>
#include <string_view>

#include "board/achievements/AchievementRecord5.h"
#include "board/lines/KelmoCoreData.h"
#include "core/masked/Masked.h"
#include "core/numbers/BigInteger.h"
#include "core/numbers/UInt128.h"
#include "core/tables/OrderData.h"
#include "core/tables/OrderData2.h"
#include "core/tables/StrBaseData.h"
#include "core/util/UDateTime.h"
#include "online/notice/NoticeData.h"
#include "save/codec/Shapes.h"
#include "save/legacy/AchievementRecord.h"
#include "save/legacy/FranchiseData.h"
#include "save/legacy/KelmoSaveData.h"
#include "save/record/AchievementRecord2.h"
#include "save/record/AchievementRecord3.h"
#include "save/record/AchievementRecord4.h"
#include "save/record/KelmoSaveData2.h"
#include "save/record/LocalUserData.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"

// Every type a save stream holds, with its class name. The accepted classes of a stream are exactly
// the ones reached from the two roots (the current record and the first schema) and the retired
// records; a class not in that list makes the file unreadable.
namespace save::codec {

#define KELMO_SAVE_RECORD(Type, ClassName)                         \
  template <>                                                      \
  struct RecordInfo<Type> {                                        \
    static constexpr bool game = true;                             \
    static constexpr std::string_view Name() { return ClassName; } \
  }

KELMO_SAVE_RECORD(board::KelmoCoreData, "KelmoCoreData");
KELMO_SAVE_RECORD(core::OrderData2, "OrderData2");
KELMO_SAVE_RECORD(board::AchievementRecord5, "AchievementRecord5");
KELMO_SAVE_RECORD(AchievementRecord2, "AchievementRecord2");
KELMO_SAVE_RECORD(AchievementRecord3, "AchievementRecord3");
KELMO_SAVE_RECORD(AchievementRecord4, "AchievementRecord4");
KELMO_SAVE_RECORD(LocalUserData, "LocalUserData");
KELMO_SAVE_RECORD(online::NoticeData, "NoticeData");
KELMO_SAVE_RECORD(shop::LuckyDrawMachineSaveData, "LuckyDrawMachineSaveData");
KELMO_SAVE_RECORD(legacy::KelmoSaveData, "KelmoSaveData");
KELMO_SAVE_RECORD(legacy::AchievementRecord, "AchievementRecord");
KELMO_SAVE_RECORD(legacy::FranchiseData, "FranchiseData");
KELMO_SAVE_RECORD(legacy::FranchiseChainData, "FranchiseChainData");

#undef KELMO_SAVE_RECORD

template <>
struct RecordInfo<KelmoSaveData2> {
  static constexpr bool game = true;
  static constexpr std::string_view Name() { return "KelmoSaveData2"; }
  // The three members that are never stored read as all-zero bits too.
  static KelmoSaveData2 Blank() { return KelmoSaveData2::ZeroBits(); }
};

// The first schema's current order; its record lives with the tables, so its field list lives here.
template <>
struct RecordInfo<core::OrderData> {
  static constexpr bool game = true;
  static constexpr std::string_view Name() { return "OrderData"; }
  static constexpr auto Fields() {
    using R = core::OrderData;
    return std::tuple{
        core::Field<&R::id>{"id"},
        core::Field<&R::level>{"level"},
        core::Field<&R::minKelmoLevel>{"minKelmoLevel"},
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::rewardGem>{"rewardGem"},
        core::Field<&R::timeLimitSec>{"timeLimitSec"},
        core::Field<&R::weight>{"weight"},
    };
  }
};

// The masked numbers: value records whose one member holds the masked word as it is in memory.
#define KELMO_SAVE_MASKED(Type, ClassName)                                                    \
  template <>                                                                                 \
  struct RecordInfo<Type> {                                                                   \
    static constexpr bool game = true;                                                        \
    static constexpr std::string_view Name() { return ClassName; }                            \
    static constexpr auto Fields() { return std::tuple{core::Field<&Type::value>{"value"}}; } \
  }

KELMO_SAVE_MASKED(core::QelInt, "QelInt");
KELMO_SAVE_MASKED(core::QelLong, "QelLong");
KELMO_SAVE_MASKED(core::QelFloat, "QelFloat");
KELMO_SAVE_MASKED(core::QelBigInteger, "QelBigInteger");
KELMO_SAVE_MASKED(core::QelUInt128, "QelUInt128");

#undef KELMO_SAVE_MASKED

template <>
struct RecordInfo<core::UInt128> {
  static constexpr bool game = true;
  static constexpr std::string_view Name() { return "UInt128"; }
  static constexpr auto Fields() {
    return std::tuple{core::Field<&core::UInt128::s0>{"s0"}, core::Field<&core::UInt128::s1>{"s1"}};
  }
};

template <>
struct EnumInfo<core::KelmoLanguageCode> {
  static constexpr std::string_view name = "KelmoLanguageCode";
};
template <>
struct EnumInfo<ScreenOrientation> {
  static constexpr std::string_view name = "ScreenOrientation";
};

// A masked text: the value record "QelString" whose member holds the masked UTF-8 bytes, null for an
// absent text.
struct QelStringRecord {
  ArrayOf<uint8_t> value;
  static constexpr auto Fields() { return std::tuple{core::Field<&QelStringRecord::value>{"value"}}; }
};
template <>
struct RecordInfo<QelStringRecord> {
  static constexpr bool game = true;
  static constexpr std::string_view Name() { return "QelString"; }
};

template <>
struct Shape<core::QelString> {
  using Rec = QelStringRecord;
  static std::string Name() { return Shape<Rec>::Name(); }
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static nrbf::Value Write(const core::QelString& s) {
    Rec rec;
    if (const auto* bytes = s.MaskedBytes()) rec.value = *bytes;
    return Shape<Rec>::Write(rec);
  }
  static void Read(const nrbf::Value& v, core::QelString& out, ReadContext& ctx) {
    Rec rec;
    Shape<Rec>::Read(v, rec, ctx);
    out = rec.value ? core::QelString::FromMaskedBytes(std::move(*rec.value)) : core::QelString();
  }
  static void Collect(TypeRegistry& reg) { reg.Add(Shape<Rec>::Id(), &ValidateAs<core::QelString>); }
};

// A big integer of the system library: its sign and the 32-bit words of its magnitude.
struct BigIntegerRecord {
  // Far beyond any amount the game holds; a longer one is not a save.
  static constexpr size_t kMaxWords = 64;
  int32_t sign = 0;
  ArrayOf<uint32_t> words;
  static constexpr auto Fields() {
    return std::tuple{core::Field<&BigIntegerRecord::sign>{"sign"}, core::Field<&BigIntegerRecord::words>{"words"}};
  }
};
template <>
struct RecordInfo<BigIntegerRecord> {
  static constexpr bool game = false;
  static constexpr std::string_view Name() { return "BigInteger"; }
};

template <>
struct Shape<core::BigInteger> {
  using Rec = BigIntegerRecord;
  static std::string Name() { return Shape<Rec>::Name(); }
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static nrbf::Value Write(const core::BigInteger& v);
  static void Read(const nrbf::Value& v, core::BigInteger& out, ReadContext& ctx);
  static void Collect(TypeRegistry& reg) { reg.Add(Shape<Rec>::Id(), &ValidateAs<core::BigInteger>); }
};

// A date-time of the notices: "_dateTime", its network-time text (whole seconds), and "dateTime", the
// value itself. Both are written; the value is read when present, so it comes back to the tick, and
// the text otherwise.
template <>
struct Shape<core::UDateTime> {
  static const TypeId& Id() {
    static const TypeId id{true, "UDateTime"};
    return id;
  }
  static std::string Name() { return Id().name; }
  static nrbf::TypeSpec Spec() { return SpecOf(Id()); }
  static nrbf::Value Write(const core::UDateTime& v);
  static void Read(const nrbf::Value& v, core::UDateTime& out, ReadContext& ctx);
  static void Collect(TypeRegistry& reg) { reg.Add(Id(), &ValidateAs<core::UDateTime>); }
};

}  // namespace save::codec
