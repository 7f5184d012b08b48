// The game server's records in their MessagePack map form and the JSON they travel as.
#include <gtest/gtest.h>

#include "core/tables/Data.h"
#include "online/friends/FriendRecords.h"

using namespace online;

namespace {

const core::CodecOptions& Options() {
  return core::Data::DefaultNoCompOptions;
}

// Packs a record and renders the bytes as JSON, so one readable string checks keys, order and
// nulls at once. It cannot show how wide a number was packed; that takes a look at the bytes.
template <class R>
std::string Json(const std::optional<R>& record) {
  return MessagePackToJson(ToMessagePack(record), Options());
}

// The way back, from JSON through MessagePack to a record. Text that is not JSON ends in a plain
// runtime_error, so a test that expects CodecError fails if its own literal is malformed.
template <class R>
std::optional<R> Read(std::string_view json) {
  const auto packed = JsonToMessagePack(json, Options());
  if (!packed) throw std::runtime_error("not JSON");
  return FromMessagePack<R>(*packed, Options());
}

TEST(FriendRecords, WriteEveryKeyInOrderAsTheWireShowsIt) {
  // Some members travel under shorter keys: lastSeenTicks as lastSeen, friendSinceUnixSec as
  // friendSince. The missing socialId is written as null, not left out, and the status goes out as
  // its number.
  FriendData friendData{.userId = "u-7",
                        .socialId = std::nullopt,
                        .nickname = "Mochi",
                        .lastKelmoLevel = 121,
                        .lastSeenTicks = 638'000'000'000'000'000,
                        .friendSinceUnixSec = 1'700'000'000,
                        .status = FriendStatus::Invited};
  EXPECT_EQ(Json(std::optional(FriendListData{std::vector{friendData}})),
            R"({"list":[{"userId":"u-7","socialId":null,"nickname":"Mochi","lastKelmoLevel":121,)"
            R"("lastSeen":638000000000000000,"friendSince":1700000000,"status":3}]})");
  EXPECT_EQ(Json(std::optional(InviteFriendData{})), R"({"targetUserId":null})");
  EXPECT_EQ(Json(std::optional(InviteFriendData{"123456789"})), R"({"targetUserId":"123456789"})");
  EXPECT_EQ(Json(std::optional(SendSelfNotificationData{})), "{}");
  EXPECT_EQ(Json(std::optional<FriendListData>()), "null");
  // A present record with no list differs from the absent record above, which is null as a whole.
  EXPECT_EQ(Json(std::optional(FriendListData{})), R"({"list":null})");

  // A level of 121 takes the one-byte positive form right after its key.
  const std::vector<uint8_t> packed = ToMessagePack(std::optional(friendData));
  const std::string key = "lastKelmoLevel";
  const auto at = std::search(packed.begin(), packed.end(), key.begin(), key.end());
  ASSERT_NE(at, packed.end());
  // 0x79 is 121 itself. The one-byte form holds 0 to 127; a wider form would put its type byte
  // here instead.
  EXPECT_EQ(*(at + static_cast<std::ptrdiff_t>(key.size())), 0x79);
}

TEST(FriendRecords, ReadKeysInAnyOrderSkippingStrangersAndKeepingDefaults) {
  // The value under "extra" is nested, so the reader has to skip it whole to find "list" after it.
  // "mood" checks the same inside an entry.
  const auto list = Read<FriendListData>(
      R"({"extra":{"deep":[1,2]},"list":[{"status":1,"nickname":"Dango","mood":"sunny","lastKelmoLevel":-3},)"
      R"({"userId":"b"}]})");
  ASSERT_TRUE(list && list->list);
  ASSERT_EQ(list->list->size(), 2u);
  const FriendData& first = (*list->list)[0];
  EXPECT_EQ(first.nickname, std::optional<std::string>("Dango"));
  EXPECT_EQ(first.status, FriendStatus::Ok);
  EXPECT_EQ(first.lastKelmoLevel, -3);
  EXPECT_FALSE(first.userId);
  const FriendData& second = (*list->list)[1];
  EXPECT_EQ(second.status, FriendStatus::Unknown) << "a missing status reads Unknown";
  EXPECT_EQ(second.lastSeenTicks, 0);

  // Here the record is present and only its list is empty; on the next line the record itself is
  // absent.
  EXPECT_FALSE(Read<FriendListData>(R"({"list":null})")->list);
  EXPECT_FALSE(Read<FriendListData>("null"));
  // A status the game does not know stays as it came; the screens show it as Unknown.
  EXPECT_EQ(static_cast<int>((*Read<FriendListData>(R"({"list":[{"status":42}]})")->list)[0].status), 42);
  EXPECT_EQ(Read<InviteFriendResultData>(R"({"result":"OK","targetUserId":"x"})")->result,
            std::optional<std::string>("OK"));
}

TEST(FriendRecords, AnswersOfTheWrongShapeAreRefusedNotGuessed) {
  // Broken text gives an empty result without throwing. Valid JSON of the wrong shape passes this
  // stage and fails only when read as a record.
  EXPECT_FALSE(JsonToMessagePack("<html>busy</html>", Options()));
  EXPECT_FALSE(JsonToMessagePack("", Options()));
  EXPECT_FALSE(JsonToMessagePack(R"({"list":[)", Options())) << "cut short";
  for (const char* wrong : {
           R"({"list":{"userId":"a"}})",                   // a map for the list
           R"({"list":[{"lastKelmoLevel":"12"}]})",        // a text for a number
           R"({"list":[{"lastKelmoLevel":4294967296}]})",  // past 32 bits
           R"({"list":[{"friendSince":1.5}]})",            // a fraction for seconds
           R"({"list":[{"nickname":7}]})",                 // a number for a text
           R"({"list":[17]})",                             // an entry that is no record
           R"([1,2,3])",                                   // no record at all
       }) {
    EXPECT_THROW(Read<FriendListData>(wrong), core::CodecError) << wrong;
  }
  // Valid JSON, 200 arrays deep. It is refused by a throw, unlike broken text, while the shallow
  // nesting under "extra" above passes.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  EXPECT_THROW(JsonToMessagePack(deep, Options()), core::CodecError);
}

}  // namespace
