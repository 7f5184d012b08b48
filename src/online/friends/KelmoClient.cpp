/*
 * Carries requests to the game server and its answers back: a record becomes MessagePack, then
 * JSON for the body, and the answer takes the same road in reverse. The Async operations start the
 * matching Coro on the client and hand back a routine that waits on a shared answer. Both request
 * templates and both loops send through Exchange, which stores a request cut off midway in
 * Unfinished. Start settles the address before Init starts the push poll.
 */
#include "online/friends/KelmoClient.h"

#include <vector>

#include <QtQuick/QQuickItem>

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "engine/Log.h"
#include "platform/net/HttpExchange.h"
#include "shell/config/ConfigPopup.h"

namespace online {

namespace {

// One address for the whole process; being a function-local static, it is ready even when first
// used during static initialization.
QString& ConfiguredAddress() {
  static QString address = QStringLiteral("http://127.0.0.1:8123");
  return address;
}

// Request adds its own slash before the path: "a//" becomes "a" here and "a/ping" there.
QString WithoutTrailingSlash(QString address) {
  while (address.endsWith(QLatin1Char('/')))
    address.chop(1);
  return address;
}

// Phones and the console get their pushes from the platform; the poll stands in for them on the
// developer's desktop.
bool PollsPushMessages() {
  if (core::KelmoApplication::IsEditor()) return true;
  const int platform = core::KelmoApplication::RuntimePlatform();
  const bool mobile = platform == core::runtime_platform::kAndroid || platform == core::runtime_platform::kIPhone;
  return !mobile && !core::KelmoApplication::IsRealSwitchDevice();
}

// Requests whose routine ended before they did. Qt stumbles over a reply aborted in the moment its
// connection fails, so a request in flight is not aborted when its routine goes: it is kept here
// until it ends by itself or by its own time-out, and nothing is told of its answer.
std::vector<std::shared_ptr<platform::HttpExchange>>& Unfinished() {
  static std::vector<std::shared_ptr<platform::HttpExchange>> exchanges;
  return exchanges;
}

// Nothing else empties the list, so a finished request stays in it until the next Exchange calls
// this.
void ForgetFinished() {
  std::erase_if(Unfinished(), [](const std::shared_ptr<platform::HttpExchange>& e) { return e->IsDone(); });
}

// Holds a routine's request; one still running when the routine goes is kept until it ends.
struct RunningExchange {
  std::shared_ptr<platform::HttpExchange> exchange;
  ~RunningExchange() {
    // After a normal finish Exchange has moved the pointer out, so nothing is stored; it is still
    // set when the routine is destroyed during its wait.
    if (exchange && !exchange->IsDone()) Unfinished().push_back(std::move(exchange));
  }
};

template <class R>
std::function<void(std::optional<R>)> Completing(std::shared_ptr<ServerAnswer<R>> answer) {
  // The callback owns a share of the answer, so completing it works even after the waiting routine
  // has gone.
  return [answer](std::optional<R> record) { answer->Complete(std::move(record)); };
}

// Waits for the answer that a request started on the client fills in.
template <typename R>
engine::Routine UntilAnswered(std::shared_ptr<ServerAnswer<R>> answer) {
  // Waits on done and not on the record, because a failed request completes with no record.
  const auto done = [answer] { return answer->done; };
  co_await engine::Until(done);
}

}  // namespace

void KelmoClient::SetServerUrl(const QString& address) {
  ConfiguredAddress() = WithoutTrailingSlash(address);
}

QString KelmoClient::ConfiguredServerUrl() {
  return ConfiguredAddress();
}

void KelmoClient::SetServerUrlOfScene(const QString& address) {
  // Copies the configured address, so a later SetServerUrl does not change a client already set
  // up.
  serverUrl_ = address.isEmpty() ? ConfiguredServerUrl() : WithoutTrailingSlash(address);
}

void KelmoClient::Start() {
  // The editor always talks to the developer's own server on this machine.
  if (core::KelmoApplication::IsEditor()) serverUrl_ = QString::fromLatin1(kEditorServerUrl);
  // The client is ready when the board's first frame runs, which is this one.
  Init();
}

void KelmoClient::Init() {
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  // An owner that is not a QQuickItem is judged by IsEnabled alone. Skipping leaves running
  // routines untouched.
  if (!IsEnabled() || (item && !item->isVisible())) {
    engine::Log::Warning(QStringLiteral("KelmoClient is inactive. Init() will be skipped."));
    return;
  }
  // Keeps a repeated Init from running two polls side by side; it ends requests under way on the
  // client as well.
  StopAllRoutines();
  pollRoutine_ = {};
  if (PollsPushMessages()) pollRoutine_ = StartRoutine(PushMessagesPollRepeatCoro());
}

// --- requests ------------------------------------------------------------------------------------

platform::HttpRequest KelmoClient::Request(const QByteArray& method, const QString& path,
                                           const QByteArray& jsonBody) const {
  platform::HttpRequest request;
  request.method = method;
  request.url = QUrl(serverUrl_ + QLatin1Char('/') + path);
  request.headers.emplace_back("X-User-Id", shell::ConfigPopup::ServiceId().toUtf8());
  if (method == "POST") {
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = jsonBody;
  }
  request.timeoutSec = kRequestTimeoutSec;
  request.maxBodyBytes = kMaxAnswerBytes;
  return request;
}

engine::Routine KelmoClient::Exchange(QByteArray method, QString path, QByteArray jsonBody,
                                      std::shared_ptr<std::shared_ptr<platform::HttpExchange>> out) {
  ForgetFinished();
  // Held in a local so that destroying this routine during the wait runs ~RunningExchange; out is
  // filled after the wait, so callers may dereference it once Exchange has finished.
  RunningExchange running{platform::HttpExchange::Send(Request(method, path, jsonBody))};
  co_await running.exchange->Finished();
  *out = std::move(running.exchange);
}

template <class R>
std::optional<R> KelmoClient::HandleRequestResult(const platform::HttpExchange& exchange) {
  if (exchange.Result() != platform::HttpResult::Success) {
    engine::Log::Warning(QStringLiteral("Network request result: %1 (URI: %2)")
                             .arg(platform::HttpResultName(exchange.Result()), exchange.Request().url.toString()));
    return std::nullopt;
  }
  const QByteArray text = exchange.Body();
  // Exceptions stop here: one that got out would skip the callback, and the routine waiting for
  // the answer would not end.
  try {
    // A blank body counts as an absent record without a log line, unlike text that is not JSON.
    if (text.trimmed().isEmpty()) return std::nullopt;
    const std::optional<std::vector<uint8_t>> packed = JsonToMessagePack(
        std::string_view(text.constData(), static_cast<size_t>(text.size())), core::Data::DefaultNoCompOptions);
    if (!packed) {
      engine::Log::Warning(QStringLiteral("Network request result is not JSON: ") + QString::fromUtf8(text));
      return std::nullopt;
    }
    if (packed->empty()) return std::nullopt;
    // JSON null arrives as nil and gives an absent record; a member of the wrong type throws.
    return FromMessagePack<R>(*packed, core::Data::DefaultNoCompOptions);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("%1 (URI: %2): %3")
                           .arg(QStringLiteral("Game server answer not read"), exchange.Request().url.toString(),
                                QString::fromUtf8(e.what())));
    return std::nullopt;
  }
}

template <class R>
engine::Routine KelmoClient::SendRequestAndReceiveResultCoro(QString path, Callback<R> callback) {
  auto exchange = std::make_shared<std::shared_ptr<platform::HttpExchange>>();
  co_await Exchange("GET", path, {}, exchange);
  std::optional<R> record = HandleRequestResult<R>(**exchange);
  exchange.reset();
  // Runs after a failure too, with no record, which is how a waiting answer learns that it is
  // over.
  if (callback) callback(std::move(record));
}

template <class Q, class R>
engine::Routine KelmoClient::SendRequestAndReceiveResultCoro(QString path, Q request, Callback<R> callback) {
  // Q is named because it cannot be deduced through the std::optional parameter. A target of "42"
  // is sent as {"targetUserId":"42"}.
  const std::string json = MessagePackToJson(ToMessagePack<Q>(request), core::Data::DefaultNoCompOptions);
  auto exchange = std::make_shared<std::shared_ptr<platform::HttpExchange>>();
  co_await Exchange("POST", path, QByteArray::fromStdString(json), exchange);
  std::optional<R> record = HandleRequestResult<R>(**exchange);
  exchange.reset();
  if (callback) callback(std::move(record));
}

// --- the operations ------------------------------------------------------------------------------

namespace {
TargetUserData Target(const QString& targetUserId) {
  // Null and empty differ on the wire: a null QString is sent as null, an empty one as an empty
  // text.
  return TargetUserData{targetUserId.isNull() ? ServerText() : ServerText(targetUserId.toStdString())};
}
}  // namespace

engine::Routine KelmoClient::ListFriendsCoro(Callback<FriendListData> callback) {
  // One template argument and no request record pick the GET form; the calls below with a request
  // pick the POST form.
  return SendRequestAndReceiveResultCoro<FriendListData>(QStringLiteral("friends/list"), std::move(callback));
}

engine::Routine KelmoClient::InviteFriendCoro(QString targetUserId, Callback<InviteFriendResultData> callback) {
  return SendRequestAndReceiveResultCoro<InviteFriendData, InviteFriendResultData>(
      QStringLiteral("friends/invite"), Target(targetUserId), std::move(callback));
}

engine::Routine KelmoClient::AcceptInvitationCoro(QString targetUserId,
                                                  Callback<FriendAcceptInvitationResultData> callback) {
  return SendRequestAndReceiveResultCoro<FriendAcceptInvitationData, FriendAcceptInvitationResultData>(
      QStringLiteral("friends/acceptInvitation"), Target(targetUserId), std::move(callback));
}

engine::Routine KelmoClient::DeleteFriendCoro(QString targetUserId, Callback<DeleteFriendResultData> callback) {
  return SendRequestAndReceiveResultCoro<DeleteFriendData, DeleteFriendResultData>(
      QStringLiteral("friends/delete"), Target(targetUserId), std::move(callback));
}

engine::Routine KelmoClient::RegisterPushTokenCoro(QString token, Callback<RegisterPushTokenResultData> callback) {
  RegisterPushTokenData request{token.isNull() ? ServerText() : ServerText(token.toStdString())};
  return SendRequestAndReceiveResultCoro<RegisterPushTokenData, RegisterPushTokenResultData>(
      QStringLiteral("pushTokens/register"), std::move(request), std::move(callback));
}

engine::Routine KelmoClient::SendSelfNotificationCoro(Callback<SendSelfNotificationResultData> callback) {
  // The record has no keys, so the body is an empty JSON object.
  return SendRequestAndReceiveResultCoro<SendSelfNotificationData, SendSelfNotificationResultData>(
      QStringLiteral("notifications/sendSelf"), SendSelfNotificationData{}, std::move(callback));
}

// Each operation starts its request on the client and then waits only for the answer, never for the
// client: a client stopped or gone meanwhile leaves the operation waiting with its caller.
engine::Routine KelmoClient::ListFriendsAsync(std::shared_ptr<ServerAnswer<FriendListData>> answer) {
  // Completing copies the pointer before the next line moves it, so both routines share one
  // answer. None of the Async methods is a coroutine: the request is started by the call itself,
  // before the returned routine is awaited.
  StartRoutine(ListFriendsCoro(Completing(answer)));
  return UntilAnswered(std::move(answer));
}

engine::Routine KelmoClient::InviteFriendAsync(QString targetUserId,
                                               std::shared_ptr<ServerAnswer<InviteFriendResultData>> answer) {
  StartRoutine(InviteFriendCoro(targetUserId, Completing(answer)));
  return UntilAnswered(std::move(answer));
}

engine::Routine KelmoClient::AcceptInvitationAsync(
    QString targetUserId, std::shared_ptr<ServerAnswer<FriendAcceptInvitationResultData>> answer) {
  StartRoutine(AcceptInvitationCoro(targetUserId, Completing(answer)));
  return UntilAnswered(std::move(answer));
}

engine::Routine KelmoClient::DeleteFriendAsync(QString targetUserId,
                                               std::shared_ptr<ServerAnswer<DeleteFriendResultData>> answer) {
  StartRoutine(DeleteFriendCoro(targetUserId, Completing(answer)));
  return UntilAnswered(std::move(answer));
}

engine::Routine KelmoClient::RegisterPushTokenAsync(QString token,
                                                    std::shared_ptr<ServerAnswer<RegisterPushTokenResultData>> answer) {
  StartRoutine(RegisterPushTokenCoro(token, Completing(answer)));
  return UntilAnswered(std::move(answer));
}

engine::Routine KelmoClient::SendSelfNotificationAsync(
    std::shared_ptr<ServerAnswer<SendSelfNotificationResultData>> answer) {
  StartRoutine(SendSelfNotificationCoro(Completing(answer)));
  return UntilAnswered(std::move(answer));
}

// --- loops ---------------------------------------------------------------------------------------

engine::Routine KelmoClient::PushMessagesPollRepeatCoro() {
  for (;;) {
    {
      // The inner block frees the exchange before the pause instead of keeping it through the
      // wait.
      auto exchange = std::make_shared<std::shared_ptr<platform::HttpExchange>>();
      co_await Exchange("GET", QStringLiteral("pushMessages/poll"), {}, exchange);
      // Read and let go: the game does nothing with push messages yet. A poll that fails stays quiet,
      // since it comes back every second.
      const platform::HttpExchange& done = **exchange;
      if (done.Result() == platform::HttpResult::Success) {
        const QByteArray text = done.Body();
        // An exception let out here would end the loop, and with it the polling.
        try {
          if (const auto packed =
                  JsonToMessagePack(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                                    core::Data::DefaultNoCompOptions))
            (void)FromMessagePack<SimplePushMessage>(*packed, core::Data::DefaultNoCompOptions);
        } catch (const std::exception&) {
        }
      }
    }
    // The pause starts after the answer is handled, so two polls of this loop do not overlap.
    co_await engine::RealSeconds(kPollIntervalSec);
  }
}

engine::Routine KelmoClient::PingRepeatCoro() {
  for (;;) {
    {
      auto exchange = std::make_shared<std::shared_ptr<platform::HttpExchange>>();
      // The outcome is not looked at, so a failed ping is neither logged nor ends the loop.
      co_await Exchange("GET", QStringLiteral("ping"), {}, exchange);
    }
    co_await engine::RealSeconds(kPingIntervalSec);
  }
}

}  // namespace online
