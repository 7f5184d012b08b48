#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "support/LocalServices.h"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// Ends in a slash, so a test appends "collection/id" directly, as in "save/E123-456".
const char* const kDocuments = "/v1beta1/projects/kelmo-local/databases/(default)/documents/";

// One request written to the socket as it stands, and every byte that came back until the server
// closed the connection or `waitMsec` passed: what a client sees, bent paths and broken answers included.
struct Raw {
  std::string bytes;
  bool closed = false;  // the server ended the connection (rather than the wait running out)
};
// Needs a request that is already complete, since nothing is added or escaped. It returns whatever
// arrived, without judging it; StatusOf and BodyOf take it apart afterwards.
Raw RawExchange(int port, const std::string& request, int waitMsec = 5000) {
  Raw raw;
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A connection that cannot be made is reported like one the server ended without a word: closed,
  // with no bytes.
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(s);
    raw.closed = true;
    return raw;
  }
  // MSG_NOSIGNAL turns a write to a connection the server has dropped into an error return.
  // Without it SIGPIPE would end the whole test program. What was already received still counts,
  // so the result is not examined.
  [[maybe_unused]] const auto sent = send(s, request.data(), request.size(), MSG_NOSIGNAL);
  // The limit covers the whole exchange, not each read. With 5000 ms and bytes arriving after 1200
  // ms, the next poll waits at most 3800 ms, so a server that trickles data cannot stretch the
  // wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMsec);
  char buffer[65536];
  while (Clock::now() < deadline) {
    pollfd watch{s, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Zero means the time ran out and a negative value means poll failed. Both leave `closed`
    // false, which is how a stalled request differs from an ended one.
    if (poll(&watch, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) break;
    const ssize_t got = recv(s, buffer, sizeof buffer, 0);
    // recv gives 0 when the peer has finished and -1 on an error such as a reset. Either way no
    // more bytes will come, so both count as closed.
    if (got <= 0) {
      raw.closed = true;
      break;
    }
    raw.bytes.append(buffer, static_cast<size_t>(got));
  }
  close(s);
  return raw;
}

// "Connection: close" makes the server hang up after its answer, so RawExchange returns at once
// instead of waiting out its time. The caller's id is sent with each request because the game
// routes need one.
std::string Get(const std::string& target) {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-User-Id: 111-222-333\r\nConnection: close\r\n\r\n";
}
// The length is counted from the body, so the two always agree. The target goes out as written,
// percent signs and dots included.
std::string Patch(const std::string& target, const std::string& body) {
  return "PATCH " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
// "HTTP/1.1 " is nine characters long, so the code is the three from index 9: "HTTP/1.1 404 Not
// Found" gives 404. Anything that does not begin that way, an empty answer included, gives 0,
// which no expected status equals.
int StatusOf(const Raw& raw) {
  return raw.bytes.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(raw.bytes.substr(9, 3)) : 0;
}
// The blank line that ends the headers is four bytes, "\r\n\r\n", and the body starts right after
// it. Without a complete header block the result is empty.
std::string BodyOf(const Raw& raw) {
  const size_t end = raw.bytes.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : raw.bytes.substr(end + 4);
}

class ServicesTest : public ::testing::Test {
 protected:
  // The data folder lies one below a folder of the test's own, where files that no request may reach are put.
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    // Tests read the ports back through Port() and GamePort() rather than assuming numbers.
    ASSERT_TRUE(services.Start({"--data", root.filePath(QStringLiteral("data")), "--game-port", "0"}))
        << services.Problem().toStdString();
  }

  // Port 0 stands for the main port. Each call gets a new client, so no connection is carried over
  // from one request to the next, or across a restart that changes the port.
  httplib::Client Client(int port = 0) const {
    httplib::Client client("127.0.0.1", port ? port : services.Port());
    client.set_read_timeout(10);
    return client;
  }
  // The result is empty when no HTTP answer arrived at all, so tests assert on it before reading
  // its status or body.
  httplib::Result Document(const std::string& collectionAndId) const {
    return Client().Get((kDocuments + collectionAndId).c_str());
  }
  httplib::Result Write(const std::string& collectionAndId, const std::string& body) const {
    return Client().Patch((kDocuments + collectionAndId).c_str(), body, "application/json");
  }
  // A game-server call by `caller`; the answer's JSON.
  Json Game(const std::string& caller, const std::string& path, const Json& body = nullptr, int port = 0) const {
    httplib::Client client = Client(port);
    const httplib::Headers headers{{"X-User-Id", caller}};
    const httplib::Result answer = body.is_null()
                                       ? client.Get(("/" + path).c_str(), headers)
                                       : client.Post(("/" + path).c_str(), headers, body.dump(), "application/json");
    if (!answer || answer->status != 200) return Json();
    return Json::parse(answer->body, nullptr, false);
  }
  // "(no answer)" stands for a reply that is no object or whose result is no text. It is unlike
  // "OK" too, so a test for a refusal has to rule out both.
  std::string Verdict(const std::string& caller, const std::string& path, const std::string& target) const {
    const Json answer = Game(caller, path, {{"targetUserId", target}});
    return answer.is_object() && answer["result"].is_string() ? answer["result"].get<std::string>() : "(no answer)";
  }

  // Declared before the services because members are destroyed in reverse order: the server goes
  // first, then the folder it writes to.
  QTemporaryDir root;
  LocalServices services;
};

// The document mixes integers given as numbers and as text, since both must come back as text.
// 9223372036854775807 is the largest 64-bit signed value; a double could not hold it exactly, so
// it would come back changed if it passed through one. The .750 of the date must be dropped, not
// rounded up.
TEST_F(ServicesTest, ADocumentReadsBackInWrittenOrderWithIntegersAsTextAndWholeSeconds) {
  const std::string sent = R"({"fields":{
    "saveData":{"bytesValue":"ERROR"},
    "playLogUncompressedSizeData":{"integerValue":4800},
    "uploadDate":{"timestampValue":"2030-05-01T09:00:00.750Z"},
    "appMetaInfo":{"stringValue":"1.0 / Linux"},
    "entries":{"mapValue":{"fields":{"2":{"integerValue":-7},"1":{"integerValue":"5"}}}},
    "big":{"integerValue":9223372036854775807}}})";
  const httplib::Result written = Write("playLog/E123-456", sent);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->status, 200) << written->body;

  const httplib::Result read = Document("playLog/E123-456");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->status, 200);
  const Json fields = Json::parse(read->body)["fields"];
  std::vector<std::string> order;
  // This order is meaningful only because Json is ordered_json, which keeps keys as they were
  // read. The plain json type sorts them, and "entries", written with "2" before "1", would look
  // right or wrong by accident.
  for (auto it = fields.begin(); it != fields.end(); ++it)
    order.push_back(it.key());
  EXPECT_EQ(order, (std::vector<std::string>{"saveData", "playLogUncompressedSizeData", "uploadDate", "appMetaInfo",
                                             "entries", "big"}));
  EXPECT_EQ(fields["saveData"]["bytesValue"], "ERROR");
  EXPECT_EQ(fields["playLogUncompressedSizeData"]["integerValue"], "4800");
  EXPECT_EQ(fields["uploadDate"]["timestampValue"], "2030-05-01T09:00:00Z");
  EXPECT_EQ(fields["entries"]["mapValue"]["fields"].begin().key(), "2");
  EXPECT_EQ(fields["entries"]["mapValue"]["fields"]["2"]["integerValue"], "-7");
  EXPECT_EQ(fields["big"]["integerValue"], "9223372036854775807");
  // The operator finds it where the documentation says, in the same form.
  EXPECT_EQ(Json::parse(services.ReadDocument("playLog", "E123-456").toStdString())["fields"], fields);

  // A second write replaces the document.
  ASSERT_TRUE(Write("playLog/E123-456", R"({"fields":{"only":{"stringValue":"this"}}})"));
  EXPECT_EQ(Json::parse(Document("playLog/E123-456")->body)["fields"].size(), 1u);

  // Eight save files in Base64 fit; a body past the cap is refused before it is kept.
  const std::string save(3 << 20, 'A');
  Json eight = {{"fields", Json::object()}};
  for (int i = 0; i < 8; ++i)
    eight["fields"][i ? "saveData" + std::to_string(i) : "saveData"] = {{"bytesValue", save}};
  const httplib::Result large = Write("save/E123-456", eight.dump());
  ASSERT_TRUE(large);
  EXPECT_EQ(large->status, 200);
  EXPECT_EQ(Json::parse(Document("save/E123-456")->body)["fields"]["saveData7"]["bytesValue"], save);
  // 50 MiB of spaces against the 24 MiB just accepted: the cap must lie between the two. Spaces
  // would also fail as JSON, so the exact 413 shows that size was the reason.
  const Raw tooLarge =
      RawExchange(services.Port(), Patch(std::string(kDocuments) + "save/E999-999", std::string(50 << 20, ' ')));
  EXPECT_EQ(StatusOf(tooLarge), 413);
  EXPECT_TRUE(services.ReadDocument("save", "E999-999").isEmpty());
}

TEST_F(ServicesTest, AMissingDocumentIs404WithAnObjectWithoutFieldsAndASeededOneIsAnsweredAtOnce) {
  const httplib::Result missing = Document("recovery/NOPE-CODE");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  // With exceptions off, a body that is not JSON becomes a discarded value, so the next assertion
  // can print it instead of the test ending in a parse error.
  const Json error = Json::parse(missing->body, nullptr, false);
  ASSERT_TRUE(error.is_object()) << missing->body;
  EXPECT_FALSE(error.contains("fields"));
  EXPECT_TRUE(error.contains("error"));

  // The level is seeded as the number 5 and must be read back as the text "5", so seeded documents
  // follow the same integer rule as written ones.
  services.SeedDocument("service", "123-456-789",
                        R"({"fields": {"1": {"mapValue": {"fields": {"gem": {"integerValue": "500"},
                                                                     "platedKelmoLevel": {"integerValue": 5}}}}}})");
  const httplib::Result seeded = Document("service/123-456-789");
  ASSERT_TRUE(seeded);
  ASSERT_EQ(seeded->status, 200);
  EXPECT_EQ(Json::parse(seeded->body)["fields"]["1"]["mapValue"]["fields"]["platedKelmoLevel"]["integerValue"], "5");

  // A body that is not a document object is refused and keeps nothing.
  const httplib::Result bad = Write("save/E1", "[1,2]");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_TRUE(services.ReadDocument("save", "E1").isEmpty());
}

// Both reading and writing are tried for each name, because a refused read says nothing about
// whether a write could land there. The planted file shows both: its text must not appear in an
// answer, and it must still be there at the end.
TEST_F(ServicesTest, NoRequestNamesAFileOutsideItsFolder) {
  // A document beside the data folder, where each of these names would lead without the checks.
  QDir outside(services.DataFolder());
  ASSERT_TRUE(outside.cdUp());
  const QString secret = outside.filePath(QStringLiteral("secret.json"));
  QFile plant(secret);
  ASSERT_TRUE(plant.open(QIODevice::WriteOnly));
  plant.write(R"({"fields":{"secret":{"stringValue":"kept"}}})");
  plant.close();
  const std::string documents = kDocuments;
  // One character past the longest accepted name; 200 is tried further down and must pass.
  const std::string longName(201, 'a');
  // From documents/ two steps up lead past the data folder to the planted file, and from
  // documents/save/ it takes three. The same climb is tried with plain dots, with %2e for a dot
  // and with %2F for a slash. The rest are names that break the rules without climbing: a zero
  // byte, a dot, a space, extra segments, an empty id and an overlong collection.
  for (const std::string& rest :
       {std::string("../../secret"), std::string("%2e%2e/%2e%2e/secret"), std::string("save/..%2F..%2F..%2Fsecret"),
        std::string("save%2F..%2F..%2F..%2Fsecret/x"), std::string("save/a%00b"), std::string("save/a.b"),
        std::string("save/a%20b"), std::string("save/a/b/c"), std::string("save/") + longName, std::string("save/"),
        longName + "/x"}) {
    SCOPED_TRACE(rest);
    const Raw read = RawExchange(services.Port(), Get(documents + rest));
    EXPECT_EQ(StatusOf(read), 400) << read.bytes;
    EXPECT_EQ(read.bytes.find("kept"), std::string::npos);
    EXPECT_EQ(StatusOf(RawExchange(services.Port(), Patch(documents + rest, R"({"fields":{}})"))), 400);
  }
  // Only a refusal is required here, not a particular code. No answer at all would give 0 and
  // fail.
  EXPECT_GE(
      StatusOf(RawExchange(services.Port(), Get("/v1beta1/projects/..%2F..%2Fx/databases/(default)/documents/a/b"))),
      400);
  // The longest accepted name still works.
  EXPECT_EQ(StatusOf(RawExchange(services.Port(), Patch(documents + "save/" + std::string(200, 'b'), "{}"))), 200);

  // Nothing was written anywhere but documents/save/.
  ASSERT_TRUE(plant.open(QIODevice::ReadOnly));
  // The refused writes carried empty fields, so a write that got through would have wiped this
  // text.
  EXPECT_TRUE(plant.readAll().contains("kept"));
  EXPECT_EQ(QDir(services.DataFolder() + "/documents").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("save")});

  // The file host keeps to its folder as well.
  for (const char* path : {"/files/../../secret.json", "/files/%2e%2e/%2e%2e/secret.json", "/files//etc/passwd",
                           "/files/a/../../../secret.json"}) {
    SCOPED_TRACE(path);
    const Raw file = RawExchange(services.Port(), Get(path));
    // The file host answers 404 for a path out of its folder, where the document routes answer
    // 400.
    EXPECT_EQ(StatusOf(file), 404);
    EXPECT_EQ(file.bytes.find("kept"), std::string::npos);
  }
}

// Follows one friendship from invitation to removal, looking at the list from both sides after
// each step. The refusals are tried between invitation and acceptance, because "asked already" and
// "only the invited one accepts" hold only then.
TEST_F(ServicesTest, TwoPlayersBecomeFriendsByTheirNineDigitsAndPartAgain) {
  services.SeedPlayer(QStringLiteral("111-222-333"), QStringLiteral("Mina"), 12);
  services.SeedPlayer(QStringLiteral("444-555-666"), QStringLiteral("Jun"), 40);
  const std::string a = "111-222-333", b = "444-555-666";
  EXPECT_EQ(Game(a, "friends/list"), Json::parse(R"({"list":[]})"));

  // The id is sent as bare digits and comes back with dashes, the form in which players are stored
  // and listed.
  const Json invited = Game(a, "friends/invite", {{"targetUserId", "444555666"}});
  EXPECT_EQ(invited, Json::parse(R"({"targetUserId":"444-555-666","result":"OK"})"));
  // Refusals are answers too, with a verdict the game shows as it is.
  for (const auto& [caller, path, target] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {a, "friends/invite", "111222333"},     // oneself
           {a, "friends/invite", "999999999"},     // nobody
           {a, "friends/invite", "444555666"},     // asked already
           {a, "friends/invite", "12345678"},      // not nine digits
           {a, "friends/invite", "12a-456-789"},   // not digits
           {a, "friends/acceptInvitation", b},     // only the invited one accepts
           {b, "friends/delete", "777888999"}}) {  // not on the list
    SCOPED_TRACE(caller + " " + path + " " + target);
    const std::string verdict = Verdict(caller, path, target);
    EXPECT_NE(verdict, "OK");
    EXPECT_NE(verdict, "(no answer)");
  }
  // Base for both time checks below. It is taken after the invitation, so the tolerances have to
  // cover the calls before it as well as those after.
  const auto before = std::chrono::system_clock::now();
  const Json seenByB = Game(b, "friends/list");
  ASSERT_EQ(seenByB["list"].size(), 1u);
  const Json& card = seenByB["list"][0];
  std::vector<std::string> members;
  for (auto it = card.begin(); it != card.end(); ++it)
    members.push_back(it.key());
  EXPECT_EQ(members, (std::vector<std::string>{"userId", "socialId", "nickname", "lastKelmoLevel", "lastSeen",
                                               "friendSince", "status"}));
  EXPECT_EQ(card["userId"], a);
  EXPECT_EQ(card["nickname"], "Mina");
  EXPECT_EQ(card["lastKelmoLevel"], 12);
  // The same invitation has a different status on each side: 3 for the player who was asked, 2 for
  // the one who asked. Acceptance turns both into 1.
  EXPECT_EQ(card["status"], 3);
  EXPECT_EQ(Game(a, "friends/list")["list"][0]["status"], 2);

  EXPECT_EQ(Verdict(b, "friends/acceptInvitation", a), "OK");
  EXPECT_NE(Verdict(a, "friends/invite", "444-555-666"), "OK");                // friends already
  const Json seenByA = Game(a, "friends/list", nullptr, services.GamePort());  // the second port is the same server
  ASSERT_EQ(seenByA["list"].size(), 1u);
  const Json& friendB = seenByA["list"][0];
  EXPECT_EQ(friendB["status"], 1);
  EXPECT_EQ(friendB["nickname"], "Jun");
  EXPECT_EQ(Game(b, "friends/list")["list"][0]["status"], 1);
  // friendSince is in whole Unix seconds, so a tolerance of 5 means five seconds.
  const int64_t unixNow = std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count();
  EXPECT_NEAR(friendB["friendSince"].get<double>(), static_cast<double>(unixNow), 5);
  // B last called a moment ago: ticks of 100 ns since 0001-01-01.
  const double ticksNow = 621355968000000000.0 + static_cast<double>(unixNow) * 1e7;
  EXPECT_NEAR(friendB["lastSeen"].get<double>(), ticksNow, 5e7);

  // One side's delete must empty both lists.
  EXPECT_EQ(Verdict(a, "friends/delete", "444555666"), "OK");
  EXPECT_EQ(Game(a, "friends/list")["list"], Json::array());
  EXPECT_EQ(Game(b, "friends/list")["list"], Json::array());

  // The other routes answer as the client expects; a call without a caller is an error.
  EXPECT_EQ(Game(a, "pushTokens/register", {{"token", "t"}}), Json::parse(R"({"result":"OK"})"));
  EXPECT_EQ(Game(a, "pushMessages/poll"), Json::parse(R"({"type":""})"));
  // The empty object is what makes this a POST. It queues one message; the first poll takes it and
  // the second finds nothing, so the order of these three calls is the test.
  EXPECT_EQ(Game(a, "notifications/sendSelf", Json::object()), Json::parse(R"({"result":"OK"})"));
  EXPECT_EQ(Game(a, "pushMessages/poll")["type"], "selfNotification");
  EXPECT_EQ(Game(a, "pushMessages/poll")["type"], "");
  EXPECT_TRUE(Game(a, "ping").is_object());
  // Uses the plain client because Game() always sends a caller's id.
  const httplib::Result anonymous = Client().Get("/friends/list");
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(anonymous->status, 400);
}

// Each fault set on a route replaces the one before, so the steps need no clearing in between. The
// answer fetched before the first fault is the measure for the cut and the lifted ones.
TEST_F(ServicesTest, EachFaultReachesTheClientAsNamed) {
  services.SeedDocument("notice", "notice",
                        R"({"fields":{"title":{"stringValue":"News"},"ratio":{"integerValue":"3"}}})");
  const std::string notice = std::string(kDocuments) + "notice/notice";
  const auto fetch = [&](int waitMsec = 5000) { return RawExchange(services.Port(), Get(notice), waitMsec); };
  const Raw usual = fetch();
  ASSERT_EQ(StatusOf(usual), 200);

  services.SetFault("db:notice", "status:503");
  EXPECT_EQ(StatusOf(fetch()), 503);
  // An error status still carries a JSON object, unlike the next fault, where the status is 200
  // and the body does not parse.
  EXPECT_TRUE(Json::parse(BodyOf(fetch()), nullptr, false).is_object());

  services.SetFault("db:notice", "notjson");
  const Raw page = fetch();
  EXPECT_EQ(StatusOf(page), 200);
  EXPECT_TRUE(Json::parse(BodyOf(page), nullptr, false).is_discarded());

  // The JSON stays well formed while the values change type: the title turns from text into a
  // number, and the integer loses its usual text form.
  services.SetFault("db:notice", "wrongtypes");
  const Json wrong = Json::parse(BodyOf(fetch()), nullptr, false);
  ASSERT_TRUE(wrong.is_object());
  EXPECT_TRUE(wrong["fields"]["title"]["stringValue"].is_number());
  EXPECT_TRUE(wrong["fields"]["ratio"]["integerValue"].is_number());

  services.SetFault("db:notice", "cut");
  const Raw cut = fetch();
  EXPECT_TRUE(cut.closed);
  EXPECT_EQ(StatusOf(cut), 200);
  EXPECT_GT(BodyOf(cut).size(), 0u);
  EXPECT_LT(BodyOf(cut).size(), BodyOf(usual).size());
  // The headers still promise the full length although fewer bytes follow. That mismatch is what
  // lets a client notice the cut.
  EXPECT_NE(cut.bytes.find("Content-Length: " + std::to_string(BodyOf(usual).size())), std::string::npos);

  services.SetFault("db:notice", "refuse");
  const Raw refused = fetch();
  EXPECT_TRUE(refused.closed);
  EXPECT_TRUE(refused.bytes.empty()) << refused.bytes;

  services.SetFault("db:notice", "huge");
  const httplib::Result huge = Document("notice/notice");
  ASSERT_TRUE(huge);
  // 64 << 20 is 67,108,864 bytes, and the body must still parse, so only its size is unusual.
  EXPECT_EQ(huge->body.size(), 64u << 20);
  EXPECT_TRUE(Json::parse(huge->body, nullptr, false).is_object());

  services.SetFault("db:notice", "slow:700");
  auto start = Clock::now();
  EXPECT_EQ(StatusOf(fetch()), 200);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(700));

  // A stall says nothing at all until it is lifted, then answers as usual.
  services.SetFault("db:notice", "stall");
  // The 800 ms wait bounds this check, since a stalled request would otherwise hold the test for
  // the full five seconds.
  EXPECT_TRUE(fetch(800).bytes.empty());
  // The fault is lifted from a second thread because the fetch below blocks this one. The 500 ms
  // let that request arrive and stall first, and its five-second wait leaves ample time for the
  // answer.
  std::thread lift([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    services.SetFault("db:notice", "ok");
  });
  const Raw lifted = fetch();
  lift.join();
  EXPECT_EQ(StatusOf(lifted), 200);
  EXPECT_EQ(BodyOf(lifted), BodyOf(usual));

  // A family's fault covers its routes; a route's own wins; other families are untouched.
  services.SetFault("db", "status:500");
  // "ok" on a route removes the route's own fault and does not shield it from the family's, so the
  // service route still answers 500 below.
  services.SetFault("db:service", "ok");
  EXPECT_EQ(StatusOf(fetch()), 500);
  EXPECT_EQ(StatusOf(RawExchange(services.Port(), Get(std::string(kDocuments) + "service/x"))), 500);
  services.SetFault("db", "ok");
  services.SetFault("game:friends/list", "status:502");
  EXPECT_EQ(StatusOf(RawExchange(services.Port(), Get("/friends/list"))), 502);
  // Both ports lead to the same routes, so one fault shows on each, while /ping in the same family
  // is unaffected.
  EXPECT_EQ(StatusOf(RawExchange(services.GamePort(), Get("/friends/list"))), 502);
  EXPECT_EQ(StatusOf(RawExchange(services.Port(), Get("/ping"))), 200);
  EXPECT_EQ(StatusOf(fetch()), 200);

  // Faults named at start; a stalled request does not keep the stand-in from stopping.
  LocalServices started;
  ASSERT_TRUE(started.Start({"--fault", "files=refuse", "--fault", "game=stall"})) << started.Problem().toStdString();
  EXPECT_TRUE(RawExchange(started.Port(), Get("/files/notice.json")).bytes.empty());
  // The client would wait 20 seconds, well over the five allowed for Stop() below. A stop that
  // waited for the client to give up would therefore fail the check.
  std::thread waiting([&] { RawExchange(started.Port(), Get("/ping"), 20000); });
  // Gives the request time to reach the server and stall; otherwise Stop() might run with nothing
  // pending.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  start = Clock::now();
  started.Stop();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  waiting.join();
}

TEST_F(ServicesTest, DocumentsPlayersAndFriendsOutliveARestart) {
  services.SeedPlayer(QStringLiteral("111-222-333"), QStringLiteral("Mina"), 12);
  services.SeedPlayer(QStringLiteral("444-555-666"), QStringLiteral("Jun"), 40);
  ASSERT_EQ(Verdict("111-222-333", "friends/invite", "444555666"), "OK");
  ASSERT_EQ(Verdict("444-555-666", "friends/acceptInvitation", "111-222-333"), "OK");
  ASSERT_TRUE(Write("save/E123-456", R"({"fields":{"b":{"stringValue":"2"},"a":{"integerValue":1}}})"));
  // Taken before the stop as the measure for afterwards. Only the first player calls from here on,
  // so the friend's lastSeen must come back exactly the same.
  const Json seen = Game("111-222-333", "friends/list");

  services.Stop();
  // No data folder is named this time, so the checks below also require the object to go on using
  // the one from SetUp. Ports are asked for again with each call, so they may change.
  ASSERT_TRUE(services.Start({})) << services.Problem().toStdString();
  const Json again = Game("111-222-333", "friends/list");
  ASSERT_EQ(again["list"].size(), 1u);
  EXPECT_EQ(again["list"][0]["nickname"], "Jun");
  EXPECT_EQ(again["list"][0]["status"], 1);
  EXPECT_EQ(again["list"][0]["friendSince"], seen["list"][0]["friendSince"]);
  EXPECT_EQ(again["list"][0]["lastSeen"], seen["list"][0]["lastSeen"]);
  const httplib::Result document = Document("save/E123-456");
  ASSERT_TRUE(document);
  // Compared as text, not as parsed JSON, so the two-space indent, the order "b" before "a" and
  // the 1 turned into "1" all count.
  EXPECT_EQ(document->body, R"({
  "fields": {
    "b": {
      "stringValue": "2"
    },
    "a": {
      "integerValue": "1"
    }
  }
})");

  // A players file the operator edits by hand is read before the next request.
  QFile players(services.DataFolder() + "/gameserver/players.json");
  ASSERT_TRUE(players.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The new text names no friendship, yet the friend must still be listed, now under the new
  // nickname.
  players.write(
      R"({"111-222-333": {"nickname": "Mina"}, "444-555-666": {"nickname": "Juniper", "lastKelmoLevel": 41}})");
  // Closing writes out what QFile still buffers; the request below must find the whole file.
  players.close();
  EXPECT_EQ(Game("111-222-333", "friends/list")["list"][0]["nickname"], "Juniper");
}

}  // namespace
