// The friends window's cards and actions against a canned game server.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "board/popups/KelmoBookEntryName.h"
#include "shell/popup/ShellText.h"
#include "support/LogCapture.h"

using kelmo::test::ExpectLog;
using online::FriendStatus;

namespace {

// Each arg call fills the lowest-numbered marker still left, so i goes into every %1, then status
// into %2 and level into %3, though %3 stands first in the text. Entry(2) gives user u2, nickname
// Friend 2, status 1 and level 3.
QByteArray Entry(int i, int status = 1, int level = 3) {
  return QStringLiteral(R"({"userId":"u%1","socialId":"s%1","nickname":"Friend %1","lastKelmoLevel":%3,)"
                        R"("lastSeen":0,"friendSince":1700000000,"status":%2})")
      .arg(i)
      .arg(status)
      .arg(level)
      .toUtf8();
}
// Numbers the entries from 0, so ListOf(3) holds u0 to u2 and the entry for card i carries i in
// its names. ListOf(0) gives an empty list, not a missing one.
QByteArray ListOf(int count) {
  QByteArrayList entries;
  for (int i = 0; i < count; ++i)
    entries << Entry(i);
  return "{\"list\":[" + entries.join(',') + "]}";
}

class FriendsPopupTest : public FriendsFixture {
 protected:
  // Opens the window and waits for the list it asks for.
  void OpenWith(const QByteArray& answer, int status = 200) {
    server.Set("/friends/list", {.status = status, .body = answer});
    // The count is taken before opening, so the wait below ends on this opening's request and not
    // on one left from an earlier OpenWith in the same test.
    const size_t before = server.Requests().size();
    popup->OpenPopup();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > before; }));
    // A counted request has reached the server, but its answer still has to travel back and fill
    // the cards; these steps leave time for that.
    StepFor(0.15);
  }
  std::vector<bool> Locks() {
    std::vector<bool> locks;
    for (int i = 0; i < 10; ++i)
      locks.push_back(Card(i).Locked());
    return locks;
  }
  QByteArrayList Paths() {
    QByteArrayList paths;
    for (const auto& r : server.Requests())
      paths << r.path;
    return paths;
  }
  static QString T(const char* reference) { return shell::LocalizedText(reference); }
};

TEST_F(FriendsPopupTest, CardsFollowTheListInOrderAndLockWhatIsLeft) {
  StartWindow();
  EXPECT_EQ(Locks(), std::vector<bool>(10, true)) << "every card starts empty";

  OpenWith(ListOf(3));
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
  EXPECT_EQ(Card(2).NicknameText(), QStringLiteral("Friend 2"));
  EXPECT_EQ(Card(2).Data().userId, std::optional<std::string>("u2"));

  OpenWith(ListOf(12));
  EXPECT_EQ(Locks(), std::vector<bool>(10, false));
  EXPECT_EQ(Card(9).NicknameText(), QStringLiteral("Friend 9"));

  // No answer, or one without a list, leaves the cards as they were.
  ExpectLog("Network request result: ProtocolError");
  ExpectLog("Network request result is not JSON");
  // All ten cards are full when the loop starts, so a wrongly used answer would show: ListOf(1)
  // under status 500 would lock nine of them.
  for (const auto& [answer, status] : std::vector<std::pair<QByteArray, int>>{
           {R"({"list":null})", 200}, {"{}", 200}, {ListOf(1), 500}, {"oops", 200}}) {
    OpenWith(answer, status);
    EXPECT_EQ(Locks(), std::vector<bool>(10, false)) << answer.toStdString();
  }

  OpenWith(R"({"list":[]})");
  EXPECT_EQ(Locks(), std::vector<bool>(10, true)) << "an empty list empties the cards";
}

TEST_F(FriendsPopupTest, EachStatusShowsItsLineAndAStrangeEntrySpoilsNothing) {
  StartWindow();
  // Entries 0 to 4 have a status equal to their card's index. Cards 5 to 7 test the odd values:
  // status 99 with level 500, level -12, and the negative level -2, which is a real one.
  OpenWith("{\"list\":[" + Entry(0, 0) + "," + Entry(1, 1) + "," + Entry(2, 2) + "," + Entry(3, 3) + "," + Entry(4, 4) +
           "," + Entry(5, 99, 500) + "," + Entry(6, 2, -12) + "," + Entry(7, 1, -2) + "]}");
  EXPECT_EQ(Card(0).FriendSinceText(), T("\\오류"));
  // friendSince counts seconds from the Unix epoch and is shown as a local date, so the expected
  // text goes through toLocalTime as well and holds in whatever time zone the test runs.
  EXPECT_EQ(Card(1).FriendSinceText(),
            shell::LocalizedText("\\{0}부터 친구", {QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)
                                                        .toLocalTime()
                                                        .toString(QStringLiteral("yyyy-MM-dd"))}));
  EXPECT_EQ(Card(1).LastSeenText(), T("\\마지막 접속: 오래 전")) << "seen at tick 0, long ago";
  EXPECT_EQ(Card(2).FriendSinceText(), T("\\초대장 보냄"));
  EXPECT_EQ(Card(3).FriendSinceText(), T("\\친구해요~"));
  EXPECT_EQ(Card(4).FriendSinceText(), T("\\초대 수락 거절"));
  for (int i : {0, 2, 3, 4})
    EXPECT_EQ(Card(i).LastSeenText(), QString()) << i;

  // Only an invitation offers to accept; every friend's card can be deleted.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Card(i).buttonGroup.front()->Shown(), i == 3) << i;
    EXPECT_TRUE(Card(i).deleteButton->Shown()) << i;
  }
  EXPECT_EQ(Card(3).buttonGroup.front()->Text(), T("\\수락하기"));

  // An unknown status reads Unknown, an unknown level "???" without a picture; the list goes on.
  EXPECT_EQ(Card(5).StatusValue(), 0);
  EXPECT_EQ(Card(5).FriendSinceText(), T("\\오류"));
  for (int i : {5, 6}) {
    EXPECT_EQ(Card(i).LevelText(), QStringLiteral("???")) << i;
    EXPECT_TRUE(Card(i).Sprite().isEmpty()) << i;
  }
  EXPECT_FALSE(Card(7).Locked());
  EXPECT_EQ(Card(7).LevelText(), QString::fromStdString(board::GetKelmoBookEntryName(-2)));
  EXPECT_FALSE(Card(7).Sprite().isEmpty());
  EXPECT_FALSE(Card(1).Sprite().isEmpty());
}

TEST_F(FriendsPopupTest, LastSeenIsToldInHoursForTenDaysThenLongAgo) {
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
  // Ticks are 100-nanosecond steps, 10,000 to the millisecond, counted from a start before 1970;
  // kUnixEpochTicks moves the Unix time onto that count.
  const auto ticks = [](const QDateTime& t) {
    return online::friend_card::kUnixEpochTicks + t.toMSecsSinceEpoch() * 10'000;
  };
  // The moment lies 18,060 seconds back, five hours and one minute, and is told as 5: the started
  // hour is not counted.
  const QString five = online::friend_card::LastSeenText(ticks(now.addSecs(-5 * 3600 - 60)), now);
  EXPECT_EQ(five, shell::LocalizedText("\\마지막 접속: {0}시간 전", {5.0}));
  // The comparison above would also hold if both texts lost their number, so the digit is looked
  // for on its own.
  EXPECT_TRUE(five.contains(QLatin1Char('5')));
  // Eleven days is past the ten-day limit, a minute ahead of now gives a negative age, and now
  // itself gives zero hours; the three read as long ago.
  for (const QDateTime& seen : {now.addDays(-11), now.addSecs(60), now})
    EXPECT_EQ(online::friend_card::LastSeenText(ticks(seen), now), T("\\마지막 접속: 오래 전"));
  for (const int64_t impossible : {int64_t{-1}, online::friend_card::kMaxTicks + 1})
    EXPECT_EQ(online::friend_card::LastSeenText(impossible, now), T("\\마지막 접속: 오래 전"));

  EXPECT_EQ(online::friend_card::FriendshipStart(0), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
  // The largest 64-bit value cannot be turned into a date; FriendshipStart logs this and falls
  // back to the first day of year 1.
  ExpectLog("Argument out of range for DateTime ticks.");
  EXPECT_EQ(online::friend_card::FriendshipStart(INT64_MAX).date(), QDate(1, 1, 1));
}

TEST_F(FriendsPopupTest, ThePlayersOwnCardStaysBlankWhileNobodyIsSignedIn) {
  StartWindow();
  StepFor(0.1);
  const online::FriendProfile& own = *popup->myProfile;
  EXPECT_FALSE(own.Locked());
  EXPECT_EQ(own.Data().status, FriendStatus::Self);
  EXPECT_EQ(own.NicknameText(), QString());
  EXPECT_EQ(own.SocialIdText(), QString());
  EXPECT_EQ(own.LevelText(), QStringLiteral("???"));
  EXPECT_TRUE(own.Sprite().isEmpty());
  EXPECT_FALSE(own.deleteButton->Shown());
}

TEST_F(FriendsPopupTest, InvitingTellsOnlyTheVerdictAndRefreshesOnlyWhenTheServerAnswered) {
  StartWindow();
  OpenWith(ListOf(0));

  // An empty field: a toast, the dialog stays open, nothing is sent.
  popup->OpenInviteFriendPopup();
  ASSERT_TRUE(dialog.open);
  dialog.typed.clear();
  dialog.yes();
  EXPECT_TRUE(dialog.open);
  ASSERT_EQ(toasts.shown.size(), 1u);
  EXPECT_EQ(toasts.shown[0], std::make_pair(T("\\ID를 입력 해 주세요."), true));
  StepFor(0.2);
  EXPECT_EQ(Paths().size(), 1u);

  // One answer to an invitation and what must follow: toast is empty when none may appear, and
  // refreshed says whether the list is fetched again. A refusal is still an answer, so it
  // refreshes; status 503 is not.
  struct Case {
    const char* what;
    CannedGameServer::Reply invite;
    std::optional<QString> toast;
    bool refreshed;
  };
  ExpectLog("Network request result: ProtocolError");
  const Case cases[] = {
      {"accepted", {.body = R"({"targetUserId":"123456789","result":"OK"})"}, std::nullopt, true},
      {"refused in the server's words",
       {.body = R"({"targetUserId":"1","result":"No such player"})"},
       QStringLiteral("No such player"),
       true},
      {"a verdict without words", {.body = R"({"targetUserId":"1"})"}, T("\\오류"), true},
      {"no answer", {.status = 503, .body = "{}"}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toasts.shown.clear();
    server.Set("/friends/invite", c.invite);
    const qsizetype before = Paths().size();
    popup->OpenInviteFriendPopup();
    dialog.typed = QStringLiteral("123456789");
    dialog.yes();
    // No step has run since yes, so the dialog closes at once and does not wait for the server's
    // verdict.
    EXPECT_FALSE(dialog.open);
    StepFor(0.4);
    QByteArrayList expected{"/friends/invite"};
    if (c.refreshed) expected << "/friends/list";
    EXPECT_EQ(Paths().mid(before), expected);
    EXPECT_EQ(server.Requests()[static_cast<size_t>(before)].body, R"({"targetUserId":"123456789"})")
        << "sent as typed";
    if (c.toast) {
      ASSERT_EQ(toasts.shown.size(), 1u);
      EXPECT_EQ(toasts.shown[0], std::make_pair(*c.toast, true));
    } else {
      EXPECT_TRUE(toasts.shown.empty());
    }
  }
}

TEST_F(FriendsPopupTest, AcceptingAndDeletingAskTheServerThenRefresh) {
  StartWindow();
  OpenWith("{\"list\":[" + Entry(0, 3) + "," + Entry(1, 1) + "]}");

  // The next list is put in place before the click, so the refresh that follows the action finds
  // the server's new state: u0 is now a friend.
  server.Set("/friends/list", {.body = "{\"list\":[" + Entry(0, 1) + "," + Entry(1, 1) + "]}"});
  Card(0).buttonGroup.front()->OnClick();
  ASSERT_TRUE(StepUntil([&] { return Card(0).Data().status == FriendStatus::Ok; }));
  EXPECT_FALSE(Card(0).buttonGroup.front()->Shown());

  server.Set("/friends/list", {.body = "{\"list\":[" + Entry(0, 1) + "]}"});
  Card(1).deleteButton->OnClick();
  ASSERT_TRUE(dialog.open);
  dialog.yes();
  EXPECT_FALSE(dialog.open);
  // The new list has one entry, so card 1 locks again once the refresh has been read.
  ASSERT_TRUE(StepUntil([&] { return Card(1).Locked(); }));

  const auto requests = server.Requests();
  std::vector<std::pair<QByteArray, QByteArray>> posts;
  // The list requests are GETs and drop out here, which leaves the two actions in the order they
  // were made.
  for (const auto& r : requests)
    if (r.method == "POST") posts.emplace_back(r.path, r.body);
  EXPECT_EQ(posts,
            (std::vector<std::pair<QByteArray, QByteArray>>{{"/friends/acceptInvitation", R"({"targetUserId":"u0"})"},
                                                            {"/friends/delete", R"({"targetUserId":"u1"})"}}));
  EXPECT_TRUE(toasts.shown.empty());
}

}  // namespace
