#include "WebHost.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <httplib.h>
#include <openssl/sha.h>

#include "SelfSignedCertificate.h"

namespace services {

namespace {

std::string QuotedDigest(const std::string& bytes) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::ostringstream text;
  text << '"';
  for (unsigned char c : digest)
    text << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c);
  text << '"';
  return text.str();
}

}  // namespace

WebHost::WebHost(const Behaviours& behaviours, const Clock& clock, std::filesystem::path files)
    : behaviours_(behaviours), clock_(clock), files_(std::move(files)) {}

WebHost::~WebHost() {
  Stop();
}

void WebHost::Route(httplib::Server& server) {
  // Stopping waits for idle kept-alive connections; keep that wait short.
  server.set_keep_alive_timeout(1);
  server.Get(R"(/time/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
    const Behaviour b = BehaviourOf(behaviours_, std::stoi(req.matches[1]));
    if (b.kind == Behaviour::Kind::Silent) {
      // Holds the connection open without a word until the stand-in stops.
      std::unique_lock lock(mutex_);
      stopped_.wait(lock, [this] { return stopping_; });
      res.status = 503;
      return;
    }
    if (b.kind == Behaviour::Kind::Slow) {
      std::unique_lock lock(mutex_);
      stopped_.wait_for(lock, std::chrono::milliseconds(b.delayMsec), [this] { return stopping_; });
    }
    if (b.kind == Behaviour::Kind::Short || b.kind == Behaviour::Kind::Long) {
      res.status = 503;
      res.set_content("busy", "text/plain");
      return;
    }
    if (b.kind != Behaviour::Kind::Zero) res.set_header("Date", clock_.HttpDate());
    res.set_content("Kelmo time", "text/plain");
  });

  // Answers any method with what it received, for checking what the game sends: the status comes from
  // the "status" parameter (200 without one), the body holds the method, the content type and the body.
  const auto echo = [](const httplib::Request& req, httplib::Response& res) {
    res.status = req.has_param("status") ? std::stoi(req.get_param_value("status")) : 200;
    res.set_content(req.method + "\n" + req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
  };
  server.Get("/echo", echo);
  server.Post("/echo", echo);
  server.Put("/echo", echo);
  server.Patch("/echo", echo);
  server.Delete("/echo", echo);
  // Any path below /status/<code>/ answers with that status and nothing else.
  server.Get(R"(/status/(\d+)(/.*)?)",
             [](const httplib::Request& req, httplib::Response& res) { res.status = std::stoi(req.matches[1]); });

  server.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Date", clock_.HttpDate());
    const std::filesystem::path relative = std::filesystem::path(req.matches[1].str()).lexically_normal();
    if (files_.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
      res.status = 404;
      return;
    }
    std::ifstream in(files_ / relative, std::ios::binary);
    if (!in) {
      res.status = 404;
      return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string body = bytes.str();
    const std::string tag = QuotedDigest(body);
    res.set_header("ETag", tag);
    if (req.get_header_value("If-None-Match") == tag) {
      res.status = 304;
      return;
    }
    res.set_content(body, "application/octet-stream");
  });
}

int WebHost::Bind(int port) {
  plain_ = std::make_unique<httplib::Server>();
  Route(*plain_);
  if (port == 0) return plain_->bind_to_any_port("127.0.0.1");
  return plain_->bind_to_port("127.0.0.1", port) ? port : -1;
}

int WebHost::BindTls(int port) {
  // The server's context takes its own references to both, so they may go when this returns.
  const SelfSignedCertificate made = MakeSelfSignedCertificate();
  if (!made.certificate || !made.key) return -1;
  tls_ = std::make_unique<httplib::SSLServer>(made.certificate.get(), made.key.get());
  if (!tls_->is_valid()) return -1;
  Route(*tls_);
  if (port == 0) return tls_->bind_to_any_port("127.0.0.1");
  return tls_->bind_to_port("127.0.0.1", port) ? port : -1;
}

void WebHost::Start() {
  if (plain_) plainThread_ = std::thread([this] { plain_->listen_after_bind(); });
  if (tls_) tlsThread_ = std::thread([this] { tls_->listen_after_bind(); });
}

void WebHost::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  if (plain_) plain_->stop();
  if (tls_) tls_->stop();
  if (plainThread_.joinable()) plainThread_.join();
  if (tlsThread_.joinable()) tlsThread_.join();
}

}  // namespace services
