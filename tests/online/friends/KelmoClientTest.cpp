// The game server's client against a canned server: what each request carries, and how every kind of
// bad answer ends quietly in "no answer".
#include <gtest/gtest.h>

#include <QtNetwork/QTcpServer>

#include "FriendsFixture.h"
#include "shell/config/ConfigPopup.h"
#include "support/LogCapture.h"

using kelmo::test::ExpectLog;
using namespace online;

namespace {

class KelmoClientTest : public FriendsFixture {
 protected:
  // Starts one client operation with a fresh answer and steps until it is done. The default of 8
  // seconds is longer than the client's five-second limit, so a stalled request can still end.
  // After a timeout the check fails but the answer is returned anyway, with done still false.
  template <class R>
  std::shared_ptr<ServerAnswer<R>> Run(engine::Routine (KelmoClient::*op)(std::shared_ptr<ServerAnswer<R>>),
                                       double maxSec = 8) {
    auto answer = std::make_shared<ServerAnswer<R>>();
    client->StartRoutine((client.get()->*op)(answer));
    EXPECT_TRUE(StepUntil([answer] { return answer->done; }, maxSec)) << "no end";
    return answer;
  }
};

TEST_F(KelmoClientTest, RequestsNameThePlayerAndCarryTheirRecordAsJson) {
  StartClient();
  server.Set("/friends/invite", {.body = R"({"targetUserId":"123456789","result":"OK"})"});
  auto invited = std::make_shared<ServerAnswer<InviteFriendResultData>>();
  client->StartRoutine(client->InviteFriendAsync(QStringLiteral("123456789"), invited));
  auto notified = std::make_shared<ServerAnswer<SendSelfNotificationResultData>>();
  client->StartRoutine(client->SendSelfNotificationAsync(notified));
  ASSERT_TRUE(StepUntil([&] { return invited->done && notified->done; }));
  ASSERT_TRUE(invited->record);
  EXPECT_EQ(invited->record->result, std::optional<std::string>("OK"));
  EXPECT_EQ(invited->record->targetUserId, std::optional<std::string>("123456789"));
  Run(&KelmoClient::ListFriendsAsync);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // Two requests ran together and may have arrived in either order, so they are looked up by path.
  // The count of three above makes sure that no path hides a second request.
  std::map<QByteArray, CannedGameServer::Received> byPath;
  for (const auto& r : requests)
    byPath[r.path] = r;
  const auto& invite = byPath.at("/friends/invite");
  EXPECT_EQ(invite.method, "POST");
  EXPECT_EQ(invite.body, R"({"targetUserId":"123456789"})");
  EXPECT_EQ(invite.headers.at("content-type"), "application/json");
  EXPECT_EQ(invite.headers.at("x-user-id"), shell::ConfigPopup::ServiceId().toUtf8());
  // An operation without arguments still posts an empty JSON object, whereas the GET below carries
  // no body.
  EXPECT_EQ(byPath.at("/notifications/sendSelf").body, "{}");
  const auto& list = byPath.at("/friends/list");
  EXPECT_EQ(list.method, "GET");
  EXPECT_TRUE(list.body.isEmpty());
  EXPECT_EQ(list.headers.at("x-user-id"), shell::ConfigPopup::ServiceId().toUtf8());
}

TEST_F(KelmoClientTest, EveryBadAnswerEndsWithoutARecordAndSaysWhyInTheLog) {
  StartClient();
  struct Case {
    const char* what;
    CannedGameServer::Reply reply;
    const char* log;  // nullptr: nothing logged
  };
  // The cut answer would be good JSON if it arrived whole, and the huge one is valid but over 2
  // MiB, so it is refused for its size. An empty body and a JSON null give no record either, but
  // nothing is logged for them.
  const Case cases[] = {
      {"error status", {.status = 500, .body = "{}"}, "Network request result: ProtocolError (URI: http://127.0.0.1"},
      {"not JSON", {.body = "<html>busy</html>"}, "Network request result is not JSON: <html>busy</html>"},
      {"wrong types", {.body = R"({"list":[{"lastKelmoLevel":"high"}]})"}, "Game server answer not read"},
      {"a list that is no list", {.body = R"({"list":"none"})"}, "Game server answer not read"},
      {"cut short",
       {.mode = CannedGameServer::Mode::Cut, .body = R"({"list":[{"userId":"a"}]})"},
       "Network request result: ConnectionError"},
      {"huge",
       {.body = "{\"list\":[],\"pad\":\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"}"},
       "Network request result: DataProcessingError"},
      {"empty", {.body = ""}, nullptr},
      {"null", {.body = "null"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.log) ExpectLog(QString::fromLatin1(c.log));
    server.Set("/friends/list", c.reply);
    EXPECT_FALSE(Run(&KelmoClient::ListFriendsAsync)->record);
  }
  // A list answer without a list is a record, just an empty one.
  server.Set("/friends/list", {.body = R"({"list":null,"more":1})"});
  // The null list is read as no list and the unknown member is passed over, so the record exists
  // without a list.
  const auto answer = Run(&KelmoClient::ListFriendsAsync);
  ASSERT_TRUE(answer->record);
  EXPECT_FALSE(answer->record->list);
}

TEST_F(KelmoClientTest, AStalledOrRefusingServerEndsTheRequestAfterFiveSecondsAtMost) {
  StartClient();
  server.Set("/friends/list", {.mode = CannedGameServer::Mode::Stall});
  ExpectLog("Network request result: ConnectionError");
  auto stalled = std::make_shared<ServerAnswer<FriendListData>>();
  client->StartRoutine(client->ListFriendsAsync(stalled));
  StepFor(0.2);
  // The steps add up to 4.8 seconds, just short of the limit; the half second after the check
  // brings them to 5.3, just past it.
  StepFast(4.6);
  EXPECT_FALSE(stalled->done) << "still within its five seconds";
  StepFast(0.5);
  EXPECT_TRUE(stalled->done);
  EXPECT_FALSE(stalled->record);

  QTcpServer closed;
  // Port 0 lets the system pick a free port. Closing the server again leaves a port on which
  // nothing listens, so the connection is refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  KelmoClient::SetServerUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
  client.reset();
  StartClient();
  EXPECT_FALSE(Run(&KelmoClient::ListFriendsAsync)->record);
}

TEST_F(KelmoClientTest, TheDesktopPollsAboutOnceASecondAndAPhoneNever) {
  StartClient();
  StepFor(2.5);
  EXPECT_TRUE(server.Requests(true).empty()) << "a phone does not poll";
  client.reset();

  // A phone would not poll, so an Android build takes another platform number here, while other
  // builds run as what they are.
  core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kBuildTarget == core::runtime_platform::kAndroid
                                                 ? 13
                                                 : core::runtime_platform::kBuildTarget);
  StartClient();
  EXPECT_TRUE(client->Polling());
  StepFor(3.6);
  const auto polls = server.Requests(true);
  // At about one poll a second, 3.6 seconds give three or four; the upper bound leaves room for
  // one more.
  EXPECT_GE(polls.size(), 3u);
  EXPECT_LE(polls.size(), 5u);
  for (const auto& poll : polls) {
    EXPECT_EQ(poll.path, "/pushMessages/poll");
    EXPECT_EQ(poll.headers.at("x-user-id"), shell::ConfigPopup::ServiceId().toUtf8());
  }
  // Quiet even when the server is gone: it comes back every second.
  KelmoClient::SetServerUrl(QStringLiteral("http://127.0.0.1:1"));
  client.reset();
  StartClient();
  StepFor(1.5);
}

TEST_F(KelmoClientTest, TheEditorTalksToTheDevelopersOwnServer) {
  // The flag is set before the client starts, and a new client is made after it changes, so both
  // addresses are seen. The editor's address replaces the canned server's, which comes back once
  // the flag is off.
  core::KelmoApplication::SetIsEditor(true);
  StartClient();
  EXPECT_EQ(client->ServerUrl(), QStringLiteral("http://127.0.0.1:21090"));
  EXPECT_TRUE(client->Polling());
  client.reset();
  core::KelmoApplication::SetIsEditor(false);
  StartClient();
  EXPECT_EQ(client->ServerUrl(), server.Base());
}

TEST_F(KelmoClientTest, AWindowAndClientGoneMidRequestAreNeverTouchedByTheAnswer) {
  online::FriendsPopup& window = StartWindow();
  server.Set("/friends/list", {.mode = CannedGameServer::Mode::Stall});
  window.OpenPopup();
  StepFor(0.3);
  ASSERT_EQ(server.Requests().size(), 1u);
  // The scene goes: the window, its cards and the client with it, while the request is in flight.
  popup.reset();
  cards.clear();
  client.reset();
  StepFor(0.3);
  // Together with the steps above this makes 6.3 seconds, past the five-second limit, so the
  // request's end falls due after its window, cards and client are gone.
  StepFast(6);
  EXPECT_FALSE(online::FriendsPopup::Instance);
  EXPECT_FALSE(online::KelmoClient::Instance);
}

TEST_F(KelmoClientTest, AnAnswerThatComesAfterTheWindowWentFindsNothingToFill) {
  online::FriendsPopup& window = StartWindow();
  server.Set("/friends/list", {.mode = CannedGameServer::Mode::Late,
                               .body = R"({"list":[{"userId":"a","status":1,"nickname":"Late"}]})",
                               .lateMs = 300});
  window.OpenPopup();
  StepFor(0.1);
  // The window goes after 0.1 seconds, while the answer is due after 0.3. The client stays alive,
  // so the answer must cope with a missing window. The steps below run to 0.9 seconds.
  popup.reset();
  cards.clear();
  StepFor(0.8);
  ASSERT_EQ(server.Requests().size(), 1u);
}

}  // namespace
