/*
 * Checks the conversion between a save record and its in-memory document, before any byte stream
 * comes into play. Most tests turn a record into a document, read it back and compare the two as
 * documents again. The others edit or remove members between writing and reading, to pin down what
 * the reader makes of them: an absent member becomes zero bits, which a masked number then reads
 * as its mask.
 */
#include <gtest/gtest.h>

#include "DocumentTools.h"
#include "core/masked/Masks.h"
#include "save/codec/SaveDocument.h"

namespace save::test {
namespace {

KelmoSaveData2 RoundTrip(const KelmoSaveData2& data) {
  return codec::KelmoSaveData2FromDocument(Doc(data));
}

// Compares the two as documents, so members that are not stored go unchecked here. SameValue takes
// the path by reference, and it is printed after the call when the values differ.
void ExpectSameDocument(const KelmoSaveData2& expected, const KelmoSaveData2& actual) {
  std::string where = "KelmoSaveData2";
  EXPECT_TRUE(SameValue(Doc(expected), Doc(actual), where)) << where;
}

TEST(RecordDocument, EveryStoredMemberHasItsPlaceNameAndLibrary) {
  auto doc = codec::KelmoSaveData2ToDocument(SampleRecord());
  EXPECT_EQ(doc->name, "KelmoSaveData2");
  EXPECT_EQ(doc->library, "Kelmo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // Stops the test on a wrong count, because the loop below indexes by field and would run past
  // the end of a shorter list. Storing one more member means raising this number.
  ASSERT_EQ(doc->members.size(), 184u);
  // Field i has to sit at place i, so this pins the order as well as the names.
  core::ForEachField<KelmoSaveData2>([&](size_t i, auto field) { EXPECT_EQ(doc->members[i].name, field.name); });
  for (const char* unstored : {"autoMergerCooltimeRemainMsec", "gatherRefillRemainSec", "lootBoxCooltimeRemainMsec"})
    EXPECT_EQ(doc->Find(unstored), nullptr) << unstored;
}

TEST(RecordDocument, SampleSetsEveryMemberAwayFromZeroBits) {
  // Guards the round trips below: a member the sample left at zero bits would prove nothing.
  auto full = codec::KelmoSaveData2ToDocument(SampleRecord());
  auto zero = codec::KelmoSaveData2ToDocument(KelmoSaveData2::ZeroBits());
  for (size_t i = 0; i < full->members.size(); ++i) {
    std::string where;
    EXPECT_FALSE(SameValue(full->members[i].value, zero->members[i].value, where)) << full->members[i].name;
  }
}

TEST(RecordDocument, FullRecordComesBackWhole) {
  const KelmoSaveData2 full = SampleRecord();
  const KelmoSaveData2 back = RoundTrip(full);
  // If the writer dropped a value, both documents would lack it and still agree. The direct reads
  // below catch that for a few members.
  ExpectSameDocument(full, back);
  // A few members read directly, in the types the game uses.
  EXPECT_EQ(back.riceQelUInt128.ToUInt128(), full.riceQelUInt128.ToUInt128());
  EXPECT_EQ(back.noticeData->eventStainGemRatioEnd.dateTime, full.noticeData->eventStainGemRatioEnd.dateTime);
  EXPECT_EQ(back.localUserDict->begin()->second->name, full.localUserDict->begin()->second->name);
  EXPECT_EQ(back.stashedRewardJsonList->at(1).ToText(), full.stashedRewardJsonList->at(1).ToText());
  EXPECT_EQ(back.luckyDrawShopSaveData->drawBallPositionList->at(1)->at(0),
            full.luckyDrawShopSaveData->drawBallPositionList->at(1)->at(0));
  EXPECT_EQ(back.gemBigInt, full.gemBigInt);
  EXPECT_EQ(back.languageCode, full.languageCode);
}

TEST(RecordDocument, EmptyAndNullCollectionsStayApart) {
  // Every collection empty: each comes back empty, not null.
  const KelmoSaveData2 empty = SampleRecord(/*emptyCollections=*/true);
  const KelmoSaveData2 emptyBack = RoundTrip(empty);
  ExpectSameDocument(empty, emptyBack);
  // Has to hold before the next line dereferences the optional.
  ASSERT_TRUE(emptyBack.coreList.has_value());
  EXPECT_TRUE(emptyBack.coreList->empty());
  ASSERT_TRUE(emptyBack.kelmoMaxAge.has_value());
  ASSERT_TRUE(emptyBack.luaScriptSaveData.has_value());

  // Every collection and record null: each comes back null.
  const KelmoSaveData2 zero = KelmoSaveData2::ZeroBits();
  const KelmoSaveData2 zeroBack = RoundTrip(zero);
  ExpectSameDocument(zero, zeroBack);
  EXPECT_FALSE(zeroBack.coreList.has_value());
  EXPECT_FALSE(zeroBack.kelmoMaxAge.has_value());
  EXPECT_EQ(zeroBack.currentOrderData, nullptr);
  EXPECT_EQ(zeroBack.noticeData, nullptr);

  // Inside a collection: an absent text and a null inner array keep their place.
  KelmoSaveData2 inner = SampleRecord();
  // The sample already holds two texts, so the absent one lands at index 2 and the empty one at
  // index 3.
  inner.stashedRewardJsonList->push_back(core::QelString());
  inner.stashedRewardJsonList->push_back(core::QelString(""));
  inner.luckyDrawMachineSaveData->drawBallPositionList->push_back(std::nullopt);
  const KelmoSaveData2 innerBack = RoundTrip(inner);
  ExpectSameDocument(inner, innerBack);
  EXPECT_FALSE(innerBack.stashedRewardJsonList->at(2).HasValue());
  EXPECT_EQ(innerBack.stashedRewardJsonList->at(3).ToText(), "");
  EXPECT_FALSE(innerBack.luckyDrawMachineSaveData->drawBallPositionList->back().has_value());
}

TEST(RecordDocument, EachMissingMemberReadsAsZeroBits) {
  // Remove one member at a time: that member, and no other, reads as all-zero bits.
  const KelmoSaveData2 full = SampleRecord();
  auto zero = codec::KelmoSaveData2ToDocument(KelmoSaveData2::ZeroBits());
  auto reference = codec::KelmoSaveData2ToDocument(full);
  // With 184 members this makes 184 x 184 = 33,856 comparisons.
  for (size_t i = 0; i < reference->members.size(); ++i) {
    // Built anew in each pass, since the removal changes it and must not carry over to the next
    // member.
    nrbf::Value doc = Doc(full);
    // A copy, not a reference: the removal destroys the string inside the document, and the name
    // is still needed for the messages.
    const std::string name = ClassOf(doc).members[i].name;
    RemoveMember(ClassOf(doc), name);
    // Writing the record out again restores the full list of members, so index j means the same
    // member here as in the zero and reference documents.
    auto back = codec::KelmoSaveData2ToDocument(codec::KelmoSaveData2FromDocument(doc));
    for (size_t j = 0; j < back->members.size(); ++j) {
      std::string where = name + " removed, " + back->members[j].name;
      const nrbf::Value& expected = (j == i ? zero : reference)->members[j].value;
      EXPECT_TRUE(SameValue(expected, back->members[j].value, where)) << where;
    }
  }
}

TEST(RecordDocument, MissingMaskedMembersReadAsTheirMask) {
  nrbf::Value doc = Doc(SampleRecord());
  RemoveMember(ClassOf(doc), "maxSpawnCount");
  RemoveMember(ClassOf(doc), "autoMergerStackCount");
  // A nested record is read over zero bits as well, not over its constructor values.
  auto& machine = ClassOf(MemberOf(ClassOf(doc), "luckyDrawMachineSaveData").value);
  RemoveMember(machine, "rollerRotationDirection");
  RemoveMember(machine, "rollerRigidbody2DRotationSpeedScale");

  const KelmoSaveData2 back = codec::KelmoSaveData2FromDocument(doc);
  // A masked number reads as its stored word XOR the mask, so a zero word gives 0 ^ mask = mask.
  // The casts bring the masks to the signed types the numbers are read in.
  const auto longMask = static_cast<int64_t>(core::masks::kLong);
  const auto intMask = static_cast<int32_t>(core::masks::kInt);
  EXPECT_EQ(back.maxSpawnCount.ToLong(), longMask);
  EXPECT_EQ(back.autoMergerStackCount.ToInt(), intMask);
  EXPECT_EQ(back.luckyDrawMachineSaveData->rollerRotationDirection.ToInt(), intMask);
  // Checks the stored word itself, which is 0, where the lines above check the unmasked number.
  EXPECT_EQ(back.luckyDrawMachineSaveData->rollerRigidbody2DRotationSpeedScale.value, 0);
  // The three members a file never holds read as the mask, whatever the writer's record held.
  EXPECT_EQ(back.autoMergerCooltimeRemainMsec.ToLong(), longMask);
  EXPECT_EQ(back.gatherRefillRemainSec.ToLong(), longMask);
  EXPECT_EQ(back.lootBoxCooltimeRemainMsec.ToLong(), longMask);
  // The achievement flag is not saved: false on both records until the loader sets it.
  EXPECT_FALSE(back.achievementGathered5->leaderboard);
}

TEST(RecordDocument, MaskedNumbersStoreTheMaskedWord) {
  KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
  data.maxSpawnCount = 5;
  // The low half comes first: 7 ends up in s0 under the low mask and 9 in s1 under the high mask,
  // as checked below.
  data.riceQelUInt128 = core::QelUInt128(core::UInt128(7, 9));
  data.stashedRewardJsonList = std::vector<core::QelString>{core::QelString("ab")};
  nrbf::Value doc = Doc(data);

  auto& count = ClassOf(MemberOf(ClassOf(doc), "maxSpawnCount").value);
  EXPECT_EQ(count.name, "QelLong");
  EXPECT_EQ(std::get<int64_t>(MemberOf(count, "value").value), static_cast<int64_t>(5 ^ core::masks::kLong));

  // Two class objects deep: the masked number has a member "value", which in turn holds the two
  // halves.
  auto& rice = ClassOf(MemberOf(ClassOf(MemberOf(ClassOf(doc), "riceQelUInt128").value), "value").value);
  EXPECT_EQ(std::get<uint64_t>(MemberOf(rice, "s0").value), 7 ^ core::masks::kUInt128Low);
  EXPECT_EQ(std::get<uint64_t>(MemberOf(rice, "s1").value), 9 ^ core::masks::kUInt128High);

  // The path runs from the list through its "items" array to the first text, whose own "value" is
  // an array of bytes.
  auto& list = ClassOf(MemberOf(ClassOf(doc), "stashedRewardJsonList").value);
  auto& text = ClassOf(ArrayIn(MemberOf(list, "items").value).items[0]);
  auto& bytes = ArrayIn(MemberOf(text, "value").value);
  ASSERT_EQ(bytes.items.size(), 2u);
  // A text is masked byte by byte, each byte with the mask byte at its own index.
  EXPECT_EQ(std::get<uint8_t>(bytes.items[0]), 'a' ^ core::masks::kString[0]);
  EXPECT_EQ(std::get<uint8_t>(bytes.items[1]), 'b' ^ core::masks::kString[1]);
}

TEST(RecordDocument, NoticeTimesComeBackToTheTickAndFallBackToTheirText) {
  KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
  data.noticeData = std::make_shared<online::NoticeData>();
  const core::DateTime whole = *core::DateTime::FromCivil(2019, 7, 20, 4, 0, 0);
  // The added 1234567 ticks are less than a second. The stored text stops at whole seconds, so
  // they survive in the dateTime member alone.
  const core::DateTime begin = whole + core::TimeSpan{1234567};
  data.noticeData->eventDrawRiceRateRatioBegin = begin;
  nrbf::Value doc = Doc(data);
  // A reference into the document: the later removal and the new text act on what is read again
  // below.
  auto& stored =
      ClassOf(MemberOf(ClassOf(MemberOf(ClassOf(doc), "noticeData").value), "eventDrawRiceRateRatioBegin").value);
  EXPECT_EQ(std::get<std::string>(MemberOf(stored, "_dateTime").value), "2019-07-20T04:00:00Z");
  EXPECT_EQ(codec::KelmoSaveData2FromDocument(doc).noticeData->eventDrawRiceRateRatioBegin.dateTime, begin);

  // Without the value the text decides; a text that does not parse gives the earliest date.
  RemoveMember(stored, "dateTime");
  // The fraction is gone, which shows that the date was rebuilt from the text.
  EXPECT_EQ(codec::KelmoSaveData2FromDocument(doc).noticeData->eventDrawRiceRateRatioBegin.dateTime, whole);
  // An unparsable text is no format error; it quietly gives the earliest date.
  MemberOf(stored, "_dateTime").value = std::string("soon");
  EXPECT_EQ(codec::KelmoSaveData2FromDocument(doc).noticeData->eventDrawRiceRateRatioBegin.dateTime,
            core::DateTime::MinValue());
}

}  // namespace
}  // namespace save::test
