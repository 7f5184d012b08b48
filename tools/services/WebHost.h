#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Behaviour.h"
#include "Clock.h"
#include "DocumentStore.h"
#include "Faults.h"
#include "GameServer.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace services {

// The stand-in's HTTP side on 127.0.0.1, the same routes on every port it binds:
// - the web time sources at /time/<source> (any answer carries a "Date" header);
// - a static file host at /files/<path> over a folder, with entity tags made from each file's digest,
//   so that a request naming the current tag in "If-None-Match" gets 304;
// - the document database below /v1beta1/projects/<project>/databases/(default)/documents/;
// - the game server at /friends/..., /pushTokens/register, /notifications/sendSelf,
//   /pushMessages/poll and /ping;
// - /control/fault and /control/player, for whoever runs the stand-in.
// The database, the game server and the file host misbehave as the fault table says.
class WebHost {
 public:
  // Larger request bodies are refused with 413; eight saves in Base64 stay well below it.
  static constexpr size_t kMaxRequestBytes = 48u << 20;
  // The body of the "huge" fault.
  static constexpr size_t kHugeBytes = 64u << 20;

  struct Parts {
    const Behaviours& behaviours;
    const Clock& clock;
    std::filesystem::path files;
    DocumentStore& documents;
    GameServer& game;
    FaultTable& faults;
  };

  explicit WebHost(Parts parts);
  ~WebHost();

  // Binds 127.0.0.1:`port` (0: any free port); the bound port, or -1. Each call adds one more port.
  int Bind(int port);
  // The same routes over TLS with a certificate made up on the spot, which no client trusts: it shows
  // that the game refuses what it cannot verify. The bound port, or -1.
  int BindTls(int port);
  // Forgets the ports bound so far (before Start), so that binding can begin again.
  void Unbind();
  void Start();
  void Stop();

 private:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  void Route(httplib::Server& server);
  // Answers as `answer` would, bent by the fault of `family`:`name`.
  void Serve(const std::string& family, const std::string& name, const httplib::Request& req, httplib::Response& res,
             const Answer& answer);
  void ServeFile(const std::string& path, const httplib::Request& req, httplib::Response& res);

  Parts parts_;
  std::vector<std::unique_ptr<httplib::Server>> servers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
};

}  // namespace services
