/*
 * Runs HTTP exchanges, the PATCH helper and the UDP client against servers on the loopback
 * address. SetUp starts a services process over a temporary folder, and tests build a request with
 * Get and usually hand it to Fetch. An exchange moves on only while the test steps the loop, so
 * each wait is a stepping one: StepRealTime where an answer is due, StepFast where only loop time
 * matters. Results are read from the exchange once it is done.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

#include "NetFixture.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/HttpPatchWorkaround.h"
#include "platform/net/KelmoUdpClient.h"
#include "support/LogCapture.h"

using platform::HttpExchange;
using platform::HttpRequest;
using platform::HttpResult;

namespace {

class HttpExchangeTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    ASSERT_TRUE(files.isValid());
    QFile file(files.filePath("table.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first bytes");
    file.close();
    // Port 0 lets the https side take a free port, read back later through HttpsPort(). Source 4
    // is made silent so that the timeout test has an address that never answers.
    ASSERT_TRUE(services.Start({"--files", files.path(), "--https-port", "0", "--source", "4=silent"}))
        << services.Problem().toStdString();
  }

  // Sends the request and steps the loop until it ends. Running out of time is noted as a failure
  // but does not stop the test, so the exchange handed back may still be running.
  std::shared_ptr<HttpExchange> Fetch(HttpRequest request, double maxSec = 10) {
    auto exchange = HttpExchange::Send(std::move(request));
    EXPECT_TRUE(StepRealTime([&] { return exchange->IsDone(); }, maxSec)) << "still running";
    return exchange;
  }
  static HttpRequest Get(const QString& url) {
    HttpRequest r;
    r.url = QUrl(url);
    return r;
  }

  QTemporaryDir files;
  LocalServices services;
};

TEST_F(HttpExchangeTest, EntityTagsTurnARepeatIntoNotModified) {
  const auto first = Fetch(Get(services.Url("/files/table.bin")));
  ASSERT_EQ(first->Result(), HttpResult::Success) << first->ErrorText().toStdString();
  EXPECT_EQ(first->ResponseCode(), 200);
  EXPECT_EQ(first->Body(), "first bytes");
  EXPECT_EQ(first->Progress(), 1);
  const QByteArray tag = first->Header("etag");
  ASSERT_FALSE(tag.isEmpty());

  HttpRequest again = Get(services.Url("/files/table.bin"));
  // Sending the tag back asks for the body only if it has changed. The file is untouched, so the
  // answer is 304 with no body, and that still counts as Success.
  again.headers.emplace_back("If-None-Match", tag);
  const auto second = Fetch(again);
  EXPECT_EQ(second->Result(), HttpResult::Success);
  EXPECT_EQ(second->ResponseCode(), 304);
  EXPECT_TRUE(second->Body().isEmpty());

  const auto missing = Fetch(Get(services.Url("/files/none.bin")));
  // An error status is a ProtocolError, yet the code stays readable, unlike a failed connection,
  // which leaves it at 0.
  EXPECT_EQ(missing->Result(), HttpResult::ProtocolError);
  EXPECT_EQ(missing->ResponseCode(), 404);
}

TEST_F(HttpExchangeTest, ABodyPastItsLimitEndsTheRequest) {
  QFile big(files.filePath("big.bin"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // 307,200 bytes against a limit of 65,536, so the limit is passed well before the end.
  big.write(QByteArray(300 * 1024, 'x'));
  big.close();
  HttpRequest limited = Get(services.Url("/files/big.bin"));
  limited.maxBodyBytes = 64 * 1024;
  const auto refused = Fetch(limited);
  EXPECT_EQ(refused->Result(), HttpResult::DataProcessingError);
  // What had arrived by then is dropped; the caller never sees a cut-off body.
  EXPECT_TRUE(refused->Body().isEmpty());

  HttpRequest roomy = Get(services.Url("/files/table.bin"));
  roomy.maxBodyBytes = 64 * 1024;
  EXPECT_EQ(Fetch(roomy)->Body(), "first bytes") << "a body within the limit arrives whole";
}

TEST_F(HttpExchangeTest, WhatCannotBeTrustedIsNeverAsked) {
  // Plain http beyond this machine is refused before anything is sent.
  const auto plain = HttpExchange::Send(Get("http://192.0.2.1/files/table.bin"));
  // No loop step lies between Send and this check, so the refusal has to happen inside Send
  // itself.
  EXPECT_TRUE(plain->IsDone());
  EXPECT_EQ(plain->Result(), HttpResult::ConnectionError);
  EXPECT_TRUE(plain->ErrorText().contains("plain http")) << plain->ErrorText().toStdString();

  // A certificate that no trusted root signed fails the request.
  const auto tls = Fetch(Get(QStringLiteral("https://127.0.0.1:%1/time/5").arg(services.HttpsPort())));
  EXPECT_EQ(tls->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(tls->ResponseCode(), 0);
  EXPECT_TRUE(tls->ErrorText().contains("SSL", Qt::CaseInsensitive) ||
              tls->ErrorText().contains("certificate", Qt::CaseInsensitive))
      << tls->ErrorText().toStdString();
}

TEST_F(HttpExchangeTest, TimeOutsRunOnTheEngineClock) {
  HttpRequest r = Get(services.Url("/time/4"));
  r.timeoutSec = 2;
  r.headersOnly = true;
  const auto silent = HttpExchange::Send(r);
  // Steps of 0.1 s reach the 2 s timeout after about twenty frames, a small fraction of that in
  // wall time. The timeout can pass this only if it counts engine time.
  ASSERT_TRUE(StepFast([&] { return silent->IsDone(); }, 5));
  EXPECT_EQ(silent->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(silent->ErrorText(), "Request timeout");
  // SetUp set the engine clock back to zero, so this shows that the request did not give up early.
  EXPECT_GE(engine::Time::realtimeSinceStartup, 2.0);

  r.url = QUrl(services.Url("/time/5"));
  r.timeoutSec = 20;  // an answering source must not be cut short by a busy machine
  const auto answered = Fetch(r);
  EXPECT_EQ(answered->Result(), HttpResult::Success);
  EXPECT_TRUE(answered->HasHeader("Date"));
}

TEST_F(HttpExchangeTest, PatchSendsJsonAndHandsBackAnyStatus) {
  struct Case {
    QString body;
    int status;
    HttpResult result;
  };
  // An empty body is still a valid PATCH, and a 500 comes back as a ProtocolError with its code
  // kept.
  const Case cases[] = {
      {R"({"log":"4006"})", 200, HttpResult::Success},
      {"", 200, HttpResult::Success},
      {R"({"x":1})", 500, HttpResult::ProtocolError},
  };
  for (const Case& c : cases) {
    const QString uri = services.Url(QStringLiteral("/echo?status=%1").arg(c.status));
    // The routine and the test share the outcome: the routine fills it in while the loop steps,
    // and the wait below watches it leave InProgress.
    auto outcome = std::make_shared<platform::HttpPatchWorkaround::Outcome>();
    struct Runner : engine::Component {
      using engine::Component::Component;
    } runner;
    runner.Register();
    loop.Step(0);
    runner.StartRoutine(platform::HttpPatchWorkaround::PatchAsync(uri, c.body, outcome));
    ASSERT_TRUE(StepRealTime([&] { return outcome->result != HttpResult::InProgress; }, 10));
    EXPECT_EQ(outcome->result, c.result);
    EXPECT_EQ(outcome->responseCode, c.status);
  }
  // What the server saw: the method, the content type and the body, as sent.
  const auto echoed = Fetch(platform::HttpPatchWorkaround::PatchRequest(services.Url("/echo"), "{\"a\":\"켈모\"}"));
  // The Korean letters show that the body travels as UTF-8.
  EXPECT_EQ(QString::fromUtf8(echoed->Body()), "PATCH\napplication/json\n{\"a\":\"켈모\"}");
}

TEST_F(HttpExchangeTest, TheUdpHarnessSendsTheNameEverySecond) {
  QUdpSocket listener;
  ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
  platform::KelmoUdpClient client;
  // The listener takes any free port, so the client must be told which one before it is registered
  // and starts sending.
  client.testPort = listener.localPort();
  client.Register();
  QStringList received;
  // Empties the socket on each call and adds to the list, so datagrams that arrive together all
  // count.
  const auto collect = [&] {
    while (listener.hasPendingDatagrams())
      received << QString::fromUtf8(listener.receiveDatagram().data());
    return received.size() >= 3;
  };
  // Three datagrams fit into 2.5 s only if the first leaves at once and the others follow at about
  // 1 s and 2 s.
  ASSERT_TRUE(StepFast(collect, 2.5, 0.05));
  EXPECT_EQ(received, QStringList(3, "<UNNAMED>"));

  platform::KelmoUdpClient::LocalUserName = [] { return QStringLiteral("켈모러버"); };
  received.clear();
  // collect() must come first because it does the receiving; one datagram is enough here.
  ASSERT_TRUE(StepFast([&] { return collect() || received.size() >= 1; }, 1.5, 0.05));
  // The name source is static and would otherwise carry over into later tests.
  platform::KelmoUdpClient::LocalUserName = nullptr;
  EXPECT_EQ(received.value(0), "켈모러버");
}

}  // namespace
