#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QtCore/QString>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "online/friends/FriendRecords.h"

namespace platform {
class HttpExchange;
struct HttpRequest;
}  // namespace platform

namespace online {

// The answer an awaiting operation waits for: done once, with the record or without one.
template <class R>
struct ServerAnswer {
  bool done = false;
  std::optional<R> record;
  void Complete(std::optional<R> answer) {
    if (done) return;
    done = true;
    record = std::move(answer);
  }
};

// The client of the game's own server, which keeps the friend relations between players and sends
// push messages. Every request names the player by the service id in "X-User-Id" and carries a
// record as JSON; every answer is a record, or nothing at all when anything went wrong (the cause
// goes to the log). Requests are timed routines of this component: they end with it, and a scene
// change abandons them without touching anything that is gone.
class KelmoClient : public engine::Component {
  Q_OBJECT
  // The server's base address as the scene's configuration gives it; empty takes the game's one.
  Q_PROPERTY(QString serverUrl READ ServerUrl WRITE SetServerUrlOfScene)

 public:
  using engine::Component::Component;

  static inline engine::Published<KelmoClient> Instance;
  static constexpr double kRequestTimeoutSec = 5.0;
  static constexpr double kPollIntervalSec = 1.0;
  static constexpr double kPingIntervalSec = 60.0;
  // A friend list of a few hundred entries is a few tens of kilobytes.
  static constexpr int64_t kMaxAnswerBytes = int64_t{1024} * 1024;
  // The developer's own server on this machine, which the editor always talks to.
  static constexpr const char* kEditorServerUrl = "http://127.0.0.1:21090";

  // The configured address for every scene; a trailing "/" is dropped.
  static void SetServerUrl(const QString& address);
  static QString ConfiguredServerUrl();

  QString ServerUrl() const { return serverUrl_; }
  void SetServerUrlOfScene(const QString& address);

  // Stops every request in flight and, in the editor and on desktop, starts the push-message poll.
  void Init();
  bool Polling() const { return pollRoutine_.value != 0; }

  // Awaitable operations: each ends with `answer` done, unless the client stops meanwhile.
  engine::Routine ListFriendsAsync(std::shared_ptr<ServerAnswer<FriendListData>> answer);
  engine::Routine InviteFriendAsync(QString targetUserId, std::shared_ptr<ServerAnswer<InviteFriendResultData>> answer);
  engine::Routine AcceptInvitationAsync(QString targetUserId,
                                        std::shared_ptr<ServerAnswer<FriendAcceptInvitationResultData>> answer);
  engine::Routine DeleteFriendAsync(QString targetUserId, std::shared_ptr<ServerAnswer<DeleteFriendResultData>> answer);
  engine::Routine RegisterPushTokenAsync(QString token,
                                         std::shared_ptr<ServerAnswer<RegisterPushTokenResultData>> answer);
  engine::Routine SendSelfNotificationAsync(std::shared_ptr<ServerAnswer<SendSelfNotificationResultData>> answer);

  template <class R>
  using Callback = std::function<void(std::optional<R>)>;

  // The timed routines behind them.
  engine::Routine ListFriendsCoro(Callback<FriendListData> callback);
  engine::Routine InviteFriendCoro(QString targetUserId, Callback<InviteFriendResultData> callback);
  engine::Routine AcceptInvitationCoro(QString targetUserId, Callback<FriendAcceptInvitationResultData> callback);
  engine::Routine DeleteFriendCoro(QString targetUserId, Callback<DeleteFriendResultData> callback);
  engine::Routine RegisterPushTokenCoro(QString token, Callback<RegisterPushTokenResultData> callback);
  engine::Routine SendSelfNotificationCoro(Callback<SendSelfNotificationResultData> callback);

  // The two loops: the poll asks each second; nothing in the game starts the ping.
  engine::Routine PushMessagesPollRepeatCoro();
  engine::Routine PingRepeatCoro();

  // A finished exchange as the answer record, or nothing; the reason is logged.
  template <class R>
  static std::optional<R> HandleRequestResult(const platform::HttpExchange& exchange);

 protected:
  void Start() override;

 private:
  // GET `path`, or POST `request` as JSON to it.
  template <class R>
  engine::Routine SendRequestAndReceiveResultCoro(QString path, Callback<R> callback);
  template <class Q, class R>
  engine::Routine SendRequestAndReceiveResultCoro(QString path, Q request, Callback<R> callback);
  // Runs one exchange to its end; the routine owns it, so stopping the routine aborts it.
  engine::Routine Exchange(QByteArray method, QString path, QByteArray jsonBody,
                           std::shared_ptr<std::shared_ptr<platform::HttpExchange>> out);
  platform::HttpRequest Request(const QByteArray& method, const QString& path, const QByteArray& jsonBody) const;

  QString serverUrl_ = ConfiguredServerUrl();
  engine::RoutineId pollRoutine_;
};

}  // namespace online
