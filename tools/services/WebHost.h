#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Behaviour.h"
#include "Clock.h"

namespace httplib {
class Server;
}

namespace services {

// The stand-in's HTTP side on 127.0.0.1: the web time sources at /time/<source> (any answer carries a
// "Date" header) and a static file host at /files/<path> over a folder, with entity tags made from each
// file's digest, so that a request naming the current tag in "If-None-Match" gets 304.
class WebHost {
 public:
  WebHost(const Behaviours& behaviours, const Clock& clock, std::filesystem::path files);
  ~WebHost();

  // Binds 127.0.0.1:`port` (0: any free port); the bound port, or -1.
  int Bind(int port);
  // The same routes over TLS with a certificate made up on the spot, which no client trusts: it shows
  // that the game refuses what it cannot verify. The bound port, or -1.
  int BindTls(int port);
  void Start();
  void Stop();

 private:
  void Route(httplib::Server& server);

  const Behaviours& behaviours_;
  const Clock& clock_;
  std::filesystem::path files_;
  std::unique_ptr<httplib::Server> plain_;
  std::unique_ptr<httplib::Server> tls_;
  std::thread plainThread_, tlsThread_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
};

}  // namespace services
