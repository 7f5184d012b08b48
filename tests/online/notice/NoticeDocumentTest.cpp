/*
 * Feeds hand-written JSON bodies to ReadNoticeDocument and checks the variant it returns, either a
 * NoticeDocument or a NoticeReadError with its kind and message. The later tests start from plain
 * values instead of JSON and cover the display text, the event multipliers against a clock, the
 * comparison with the notice shown before, and the filter on addresses. The tests share no state.
 * Doc supplies the JSON around the fields, At the expected times, and FixedClock the trusted time
 * for the multiplier windows.
 */
#include <gtest/gtest.h>

#include <QString>

#include "online/notice/NoticeData.h"
#include "online/notice/NoticeDocument.h"
#include "online/notice/NoticeManager.h"

namespace {

using core::DateTime;
using online::NoticeDocument;
using online::NoticeReadError;
using online::ReadNoticeDocument;

// The result of FromCivil is dereferenced unchecked, so the arguments must form a real date and
// time. At(2030, 5, 1, 9) is 09:00:00 on 1 May 2030.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::FromCivil(year, month, day, hour, minute, second);
}

// A document with the given members of "fields".
QByteArray Doc(const char* fields) {
  // The text lands between the braces of "fields", so it must be comma-separated members without a
  // trailing comma. QLatin1String takes one byte per character, so keep the literals ASCII: a
  // UTF-8 letter of two bytes would come out as two characters.
  return QStringLiteral(R"({"name": "projects/kelmo/notice", "fields": {%1}})").arg(QLatin1String(fields)).toUtf8();
}

struct FixedClock : platform::INetworkTime {
  DateTime now;
  DateTime EstimatedNetworkTime() const override { return now; }
};

TEST(NoticeDocument, ReadsEveryFieldOfAFullNotice) {
  // The integers are written as JSON strings, the form the reader demands. The last member,
  // somethingNew, has no counterpart in NoticeDocument and must not make the read fail.
  const auto read = ReadNoticeDocument(Doc(R"(
      "title": {"stringValue": "Spring festival"},
      "text": {"stringValue": "Line one\\nLine two"},
      "url": {"stringValue": "https://kelmo.example/news/1"},
      "topImageUrl": {"stringValue": "https://kelmo.example/top.png"},
      "popupImageUrl": {"stringValue": "https://kelmo.example/popup.png"},
      "popupImageHeight": {"integerValue": "120"},
      "eventRiceRateRatio3": {"integerValue": "3"},
      "eventRiceRateRatioBegin": {"timestampValue": "2030-05-01T09:00:00Z"},
      "eventRiceRateRatioEnd": {"timestampValue": "2030-05-08T09:00:00Z"},
      "eventFeverRiceRateRatio3": {"integerValue": "2"},
      "eventDrawRiceRateRatio3": {"integerValue": "4"},
      "eventStainGemRatio3": {"integerValue": "5"},
      "eventStainGemRatioEnd": {"timestampValue": "2030-06-01T00:00:00Z"},
      "somethingNew": {"booleanValue": true})"));
  // This has to be an ASSERT: std::get on the other alternative would throw instead of reporting a
  // failed check.
  ASSERT_TRUE(std::holds_alternative<NoticeDocument>(read));
  const NoticeDocument& n = std::get<NoticeDocument>(read);
  EXPECT_EQ(n.title, "Spring festival");
  // In the raw JSON above, \\n is an escaped backslash followed by n, and the C++ literal here
  // spells the same two characters. Turning them into a line break is left to NoticeDisplayText.
  EXPECT_EQ(n.text, "Line one\\nLine two") << "the text is kept as fetched";
  EXPECT_EQ(n.url, "https://kelmo.example/news/1");
  EXPECT_EQ(n.topImageUrl, "https://kelmo.example/top.png");
  EXPECT_EQ(n.popupImageHeight, 120);
  EXPECT_EQ(n.rice.ratio, 3);
  EXPECT_EQ(n.rice.begin, At(2030, 5, 1, 9));
  EXPECT_EQ(n.rice.end, At(2030, 5, 8, 9));
  EXPECT_EQ(n.fever.ratio, 2);
  EXPECT_EQ(n.fever.end, DateTime::MinValue()) << "a window without an end is closed";
  EXPECT_EQ(n.draw.ratio, 4);
  EXPECT_EQ(n.stain.ratio, 5);
  // The notice gives this window an end but no begin. The begin stays at the earliest time, so the
  // window has no lower bound.
  EXPECT_EQ(n.stain.begin, DateTime::MinValue());
  EXPECT_EQ(n.stain.end, At(2030, 6, 1));
}

TEST(NoticeDocument, MissingOrOddValuesFallBackToTheirDefaults) {
  // Every field here is a JSON object, so it passes as a typed value and just its inner value is
  // missing or of the wrong kind. For texts and timestamps that means the default. Integers are
  // stricter, as the BadField cases of the next test show.
  const auto read = ReadNoticeDocument(Doc(R"(
      "title": {"integerValue": "7"},
      "text": {"stringValue": 12},
      "eventRiceRateRatioBegin": {"timestampValue": "2030-05-01T09:00:00.5Z"},
      "eventRiceRateRatioEnd": {"timestampValue": 1893456000},
      "eventFeverRiceRateRatioEnd": {"stringValue": "2030-05-01T09:00:00Z"})"));
  ASSERT_TRUE(std::holds_alternative<NoticeDocument>(read));
  const NoticeDocument& n = std::get<NoticeDocument>(read);
  EXPECT_FALSE(n.title) << "a string field without a stringValue text is absent";
  EXPECT_FALSE(n.text);
  EXPECT_FALSE(n.url);
  EXPECT_EQ(n.popupImageHeight, 0);
  // An absent ratio reads as 1, which leaves income as it is, while an absent height reads as 0.
  EXPECT_EQ(n.rice.ratio, 1);
  EXPECT_EQ(n.rice.begin, DateTime::MinValue()) << "fractional seconds are not the form";
  EXPECT_EQ(n.rice.end, DateTime::MinValue());
  // The text is a well-formed time, but it sits under stringValue, and a timestamp is taken from
  // timestampValue.
  EXPECT_EQ(n.fever.end, DateTime::MinValue());
}

TEST(NoticeDocument, UnreadableDocumentsSayWhy) {
  struct Case {
    const char* what;
    QByteArray body;
    NoticeReadError::Kind kind;
    const char* logged;
  };
  // The kinds follow the depth at which reading stops. NotAnObject covers text that does not parse
  // and also valid JSON with another top level, such as a list. NoFields means the object lacks a
  // usable "fields" object. BadField means one entry inside it cannot be taken. The value
  // 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0 and pass for an
  // absent height, so it has to be refused.
  const Case cases[] = {
      {"an empty answer", "", NoticeReadError::Kind::NotAnObject, "Notice JSON deserialization failed"},
      {"a web page", "<html><body>Not found</body></html>", NoticeReadError::Kind::NotAnObject,
       "Notice JSON deserialization failed"},
      {"a list", "[1, 2]", NoticeReadError::Kind::NotAnObject, "Notice JSON deserialization failed"},
      {"cut short", R"({"fields": {"title": {"stringVal)", NoticeReadError::Kind::NotAnObject,
       "Notice JSON deserialization failed"},
      {"no fields", R"({"name": "notice"})", NoticeReadError::Kind::NoFields,
       "Notice JSON 'fields' deserialization failed"},
      {"fields of the wrong type", R"({"fields": ["title"]})", NoticeReadError::Kind::NoFields,
       "Notice JSON 'fields' deserialization failed"},
      {"an integer written as a number", Doc(R"("eventRiceRateRatio3": {"integerValue": 3})"),
       NoticeReadError::Kind::BadField, "Notice exception: "},
      {"an integer that is no number", Doc(R"("eventRiceRateRatio3": {"integerValue": "three"})"),
       NoticeReadError::Kind::BadField, "Notice exception: "},
      {"an integer past 32 bits", Doc(R"("popupImageHeight": {"integerValue": "4294967296"})"),
       NoticeReadError::Kind::BadField, "Notice exception: "},
      {"an integer field without its value", Doc(R"("eventStainGemRatio3": {})"), NoticeReadError::Kind::BadField,
       "Notice exception: "},
      {"a field that is no typed value", Doc(R"("title": "Hello")"), NoticeReadError::Kind::BadField,
       "Notice exception: "},
      {"a timestamp field that is no typed value", Doc(R"("eventRiceRateRatioEnd": null)"),
       NoticeReadError::Kind::BadField, "Notice exception: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadNoticeDocument(c.body);
    ASSERT_TRUE(std::holds_alternative<NoticeReadError>(read));
    EXPECT_EQ(std::get<NoticeReadError>(read).kind, c.kind);
    // The expected text is compared as a prefix, because what follows "Notice exception: " depends
    // on the failure.
    EXPECT_TRUE(std::get<NoticeReadError>(read).message.startsWith(QLatin1String(c.logged)))
        << std::get<NoticeReadError>(read).message.toStdString();
  }
}

TEST(NoticeDocument, TheDialogBreaksLinesWhereTheTextSaysSo) {
  // The backslash-r pair is dropped and the backslash-n pair becomes the break, so a written \r\n
  // gives one new line and not two.
  EXPECT_EQ(online::NoticeDisplayText("Hello\\nworld\\r\\n!"), QStringLiteral("Hello\nworld\n!"));
  EXPECT_EQ(online::NoticeDisplayText("no escapes"), QStringLiteral("no escapes"));
}

// One rule for every live-event multiplier: inside [begin, end) of the trusted time, and from 2 up.
TEST(NoticeData, AMultiplierCountsOnlyInItsWindowAndFromTwoUp) {
  const DateTime begin = At(2030, 5, 1, 9);
  const DateTime end = At(2030, 5, 8, 9);
  const DateTime inside = At(2030, 5, 3, 12);
  struct Case {
    const char* what;
    int32_t stored;
    DateTime begin, end;
    std::optional<DateTime> now;  // none: the clock has not answered
    int32_t effective;
  };
  // The two rows without a clock fit a missing time that counts as DateTime::MinValue: it lies
  // before a begin in 2030, yet it equals a begin of MinValue and is below the end. With begin and
  // end both at MinValue the half-open window holds no moment, so the ratio is 1 even with a
  // clock.
  const Case cases[] = {
      {"inside the window", 3, begin, end, inside, 3},
      {"at its begin", 3, begin, end, begin, 3},
      {"at its end", 3, begin, end, end, 1},
      {"after it", 3, begin, end, At(2030, 6, 1), 1},
      {"before it", 3, begin, end, At(2030, 4, 1), 1},
      {"without a clock", 3, begin, end, std::nullopt, 1},
      {"without a clock, a window with no begin is open", 3, DateTime::MinValue(), end, std::nullopt, 3},
      {"a ratio of 1", 1, begin, end, inside, 1},
      {"a ratio of 0", 0, begin, end, inside, 1},
      {"a negative ratio", -4, begin, end, inside, 1},
      {"no window at all", 3, DateTime::MinValue(), DateTime::MinValue(), inside, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedClock clock;
    clock.now = c.now.value_or(DateTime::MinValue());
    online::NoticeData notice;
    // The stain gem and draw rice events get the same ratio and window, so both getters must give
    // the same answer for a row.
    notice.eventStainGemRatio = c.stored;
    notice.eventStainGemRatioBegin = c.begin;
    notice.eventStainGemRatioEnd = c.end;
    notice.eventDrawRiceRateRatio = c.stored;
    notice.eventDrawRiceRateRatioBegin = c.begin;
    notice.eventDrawRiceRateRatioEnd = c.end;
    // A missing clock is passed as a null pointer. The MinValue put into clock.now above is then
    // not read.
    const platform::INetworkTime* reading = c.now ? &clock : nullptr;
    EXPECT_EQ(notice.GetEventStainGemRatio(reading), c.effective);
    EXPECT_EQ(notice.GetEventDrawRiceRateRatio(reading), c.effective);
  }
  EXPECT_EQ(online::NoticeData().GetEventStainGemRatio(nullptr), 1) << "a new notice runs no event";
}

TEST(NoticeManager, ANoticeIsNewUnlessTitleTextAndLinkAllMatch) {
  // The link is left unset here, so the comparisons below can set an absent link against a saved
  // empty one.
  NoticeDocument fetched;
  fetched.title = "Spring";
  fetched.text = "Hello";
  NoticeDocument blank;
  using online::NoticeManager;
  const std::optional<std::string> none;
  EXPECT_TRUE(NoticeManager::SameAsShown(fetched, "Spring", "Hello", "")) << "a saved empty link is no link";
  EXPECT_FALSE(NoticeManager::SameAsShown(fetched, "Spring", "Hello!", ""));
  EXPECT_FALSE(NoticeManager::SameAsShown(fetched, "Spring", "Hello", "https://kelmo.example"));
  EXPECT_FALSE(NoticeManager::SameAsShown(fetched, none, none, none)) << "the player's own look always shows it";
  EXPECT_TRUE(NoticeManager::SameAsShown(blank, none, none, none)) << "only a notice of nothing is not shown";
  EXPECT_TRUE(NoticeManager::SameAsShown(blank, "", "", "")) << "nor is it news after an empty one";
}

}  // namespace

namespace {

TEST(NoticeDocument, OnlyWebAddressesGoOnToTheBrowserAndThePictureDownload) {
  struct Case {
    std::optional<std::string> address;
    bool accepted;
  };
  // The list type is spelled out because a bare braced list of braced rows gives the loop no type
  // to deduce. The rows accept http and https with the scheme in either letter case, and refuse
  // other schemes, an address without a host, a bare path, a space in the host, and empty or
  // absent text.
  for (const Case& c : std::initializer_list<Case>{
           {"https://kelmo.example/news/1?x=1", true},
           {"HTTP://127.0.0.1:8123/files/top.png", true},
           {"file:///home/player/.ssh/id_rsa", false},
           {"javascript:alert(1)", false},
           {"mailto:support@kelmo.example", false},
           {"kelmo-installer://run", false},
           {"https://", false},
           {"/files/top.png", false},
           {"http://exa mple.com/", false},
           {"", false},
           {std::nullopt, false},
       }) {
    SCOPED_TRACE(c.address.value_or("(absent)"));
    EXPECT_EQ(online::NoticeWebAddress(c.address).has_value(), c.accepted);
  }
}

}  // namespace
