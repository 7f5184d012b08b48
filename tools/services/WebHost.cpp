/*
 * Puts one set of routes on each HTTP or TLS server it binds and runs each server on a thread of
 * its own. Requests for files, documents and the game pass through Serve, which looks up the fault
 * in force and then calls the route's answer function, spoils its result or replaces it; the time,
 * echo, status and control routes go round it. Binding comes before Start, which makes threads
 * just for the servers bound by then. Stop first releases the handlers that wait, then stops the
 * servers and joins their threads.
 */
#include "WebHost.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include <httplib.h>
#include <openssl/sha.h>

#include "Connection.h"
#include "SelfSignedCertificate.h"

namespace services {

namespace {

using Json = nlohmann::ordered_json;

// Gives the SHA-1 as 40 lowercase hex digits between double quotes. The quotes belong to an HTTP
// entity tag, so ServeFile can send and compare the text as it is. setw holds for one output only
// and is therefore repeated for each byte.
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

void SetJson(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// The same shape with every value of another kind: texts become numbers, numbers texts, empty lists
// objects and empty objects lists.
Json WrongTypes(const Json& value) {
  // Works from the leaves up and keeps the keys: {"a":"abc","b":[5]} becomes {"a":3,"b":["5"]}, as
  // a text turns into its length in bytes and a number into its printed form.
  if (value.is_object()) {
    if (value.empty()) return Json::array();
    Json changed = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it)
      changed[it.key()] = WrongTypes(*it);
    return changed;
  }
  if (value.is_array()) {
    if (value.empty()) return Json::object();
    Json changed = Json::array();
    for (const Json& element : value)
      changed.push_back(WrongTypes(element));
    return changed;
  }
  if (value.is_string()) return static_cast<int64_t>(value.get_ref<const std::string&>().size());
  if (value.is_number()) return value.dump();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // A null ends up here and becomes a number.
  return 0;
}

// Gives empty text for a missing member, one of another kind, or a value that is no object. A body
// that failed to parse is no object either, so the control routes need no separate check for it.
std::string TextMember(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test for
// the 127.x.x.x loopback range.
bool FromThisMachine(const httplib::Request& req) {
  return req.remote_addr.rfind("127.", 0) == 0 || req.remote_addr == "::1";
}

}  // namespace

// Parts holds references to all but the files path, so the clock, stores and fault table must
// outlive this object.
WebHost::WebHost(Parts parts) : parts_(std::move(parts)) {}

// Destroying a std::thread that is still joinable ends the program, so the threads are joined here
// if nobody called Stop. After an earlier Stop there are none left to join.
WebHost::~WebHost() {
  Stop();
}

void WebHost::Serve(const std::string& family, const std::string& name, const httplib::Request& req,
                    httplib::Response& res, const Answer& answer) {
  FaultTable& faults = parts_.faults;
  // A lifted stall comes round again and reads the fault afresh; the cases that answer return.
  for (;;) {
    const Fault fault = faults.Find(family, name);
    switch (fault.kind) {
      case Fault::Kind::Ok:
        answer(req, res);
        return;
      case Fault::Kind::Status:
        res.status = fault.status;
        // HTTP allows no body with 204, 304 or a status below 200, so those get the bare status.
        if (fault.status >= 200 && fault.status != 204 && fault.status != 304)
          SetJson(res, fault.status,
                  {{"error", {{"code", fault.status}, {"message", "status fault"}, {"status", "FAULT"}}}});
        return;
      case Fault::Kind::Stall: {
        const int socket = ConnectionOf(req);
        bool lifted = false;
        while (!lifted) {
          // Waits in turns of at most 100 ms, so that a client that hung up soon frees its pool
          // thread. A true result from the wait ends the request with 503 as well. Otherwise the
          // table is read again, which is how a fault changed through /control/fault reaches a
          // request already stalled.
          if (faults.WaitForChange(std::chrono::milliseconds(100)) || ClientLeft(socket)) {
            res.status = 503;
            return;
          }
          lifted = faults.Find(family, name).kind != Fault::Kind::Stall;
        }
        continue;  // answers as the fault in force now says
      }
      case Fault::Kind::Slow:
        // The wait comes before the answer, so a request cut off here has not touched the
        // documents or the game.
        if (faults.Sleep(std::chrono::milliseconds(fault.delayMsec))) {
          res.status = 503;
          return;
        }
        answer(req, res);
        return;
      case Fault::Kind::Cut: {
        // The answer runs in full first: a write takes effect although its client receives just
        // half of the reply.
        answer(req, res);
        // Half of a body shorter than two bytes would be nothing, so a small document takes its
        // place. It has 13 bytes: the header announces 13 and 6 are sent.
        const std::string body = res.body.size() >= 2 ? res.body : std::string(R"({"fields":{}})");
        std::string type = res.get_header_value("Content-Type");
        // The headers are a multimap and set_content_provider adds a Content-Type of its own, so
        // the old one must go or both would be sent.
        res.headers.erase("Content-Type");
        if (type.empty()) type = "application/json";
        // A 304 carries no body, so there would be nothing to cut.
        if (res.status == 304) res.status = 200;
        res.body.clear();
        // The provider runs after Serve has returned, so it keeps its own copy of the body.
        res.set_content_provider(body.size(), type, [body](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset == 0) sink.write(body.data(), body.size() / 2);
          return false;  // and the connection closes, half the answer short
        });
        return;
      }
      case Fault::Kind::Huge: {
        static const std::string prefix = R"({"padding":")", suffix = R"("})";
        res.status = 200;
        res.set_content_provider(kHugeBytes, "application/json",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                   // The body is made piece by piece, at most 64 KiB at a time, so
                                   // the 64 MiB are not held in memory at once.
                                   std::string chunk(std::min<size_t>(length, 64 * 1024), 'x');
                                   for (size_t i = 0; i < chunk.size(); ++i) {
                                     // Working with the position in the whole body lets a piece
                                     // begin anywhere. The suffix has two bytes, so it fills
                                     // positions 67108862 and 67108863, and the whole is valid
                                     // JSON.
                                     const size_t at = offset + i;
                                     if (at < prefix.size()) chunk[i] = prefix[at];
                                     if (at >= kHugeBytes - suffix.size())
                                       chunk[i] = suffix[at - (kHugeBytes - suffix.size())];
                                   }
                                   return sink.write(chunk.data(), chunk.size());
                                 });
        return;
      }
      // The route's own answer is not run, so a write under this fault stores nothing.
      case Fault::Kind::NotJson:
        res.status = 200;
        res.set_content("<html><body>Kelmo is napping. This is not the answer you wanted.</body></html>", "text/html");
        return;
      case Fault::Kind::WrongTypes: {
        answer(req, res);
        // Parsing without exceptions marks a body that is no JSON, such as a file's, as discarded.
        // It is then replaced by a fixed object whose members have unexpected kinds.
        const Json usual = Json::parse(res.body, nullptr, false);
        const Json wrong = usual.is_discarded()
                               ? Json{{"fields", Json::array()}, {"list", Json::object()}, {"result", 0}, {"type", 0}}
                               : WrongTypes(usual);
        res.headers.erase("Content-Type");
        // The tag was made from the unaltered bytes and does not describe this body.
        res.headers.erase("ETag");
        // The status is 200 even if the answer failed, so that a client goes on to read the body.
        SetJson(res, 200, wrong);
        return;
      }
      case Fault::Kind::Refuse:
        DropConnection(req);
        res.status = 500;
        return;
    }
  }
}

void WebHost::ServeFile(const std::string& path, const httplib::Request& req, httplib::Response& res) {
  // Set before any return, so the 404 and 304 answers carry the date too.
  res.set_header("Date", parts_.clock.HttpDate());
  // Normalising folds the inner ".." parts, so any left over stand at the front: "a/../b" becomes
  // "b", while "a/../../b" becomes "../b" and gets 404. An absolute path is refused because
  // operator/ would let it replace the base folder.
  const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
  if (parts_.files.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
    res.status = 404;
    return;
  }
  const std::optional<std::string> body = DataFolder::Read(parts_.files / relative);
  if (!body) {
    res.status = 404;
    return;
  }
  // Read and digested anew for each request, so an edited file gets a new tag at once.
  const std::string tag = QuotedDigest(*body);
  res.set_header("ETag", tag);
  if (req.get_header_value("If-None-Match") == tag) {
    res.status = 304;
    return;
  }
  res.set_content(*body, "application/octet-stream");
}

// Bind and BindTls call this before binding. The handlers capture `this` and run on pool threads,
// several at a time, all sharing the same documents, game and fault table.
void WebHost::Route(httplib::Server& server) {
  // Stopping waits for idle kept-alive connections; keep that wait short. Stalled requests each hold a
  // thread, so there are enough for a game that polls every second while a route stalls.
  server.set_keep_alive_timeout(1);
  server.set_payload_max_length(kMaxRequestBytes);
  server.new_task_queue = [] { return new httplib::ThreadPool(48); };

  server.Get(R"(/time/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
    const Behaviour b = BehaviourOf(parts_.behaviours, std::stoi(req.matches[1]));
    if (b.kind == Behaviour::Kind::Silent) {
      // Holds the connection open without a word until the stand-in stops.
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so other silent requests and Stop can take it. The condition
      // is tested first, so a request that arrives after Stop returns at once.
      stopped_.wait(lock, [this] { return stopping_; });
      res.status = 503;
      return;
    }
    if (b.kind == Behaviour::Kind::Slow) {
      std::unique_lock lock(mutex_);
      // A sleep that Stop can cut short; the usual answer follows either way.
      stopped_.wait_for(lock, std::chrono::milliseconds(b.delayMsec), [this] { return stopping_; });
    }
    if (b.kind == Behaviour::Kind::Short || b.kind == Behaviour::Kind::Long) {
      res.status = 503;
      res.set_content("busy", "text/plain");
      return;
    }
    // For Zero the answer is a normal 200 on which no date is set.
    if (b.kind != Behaviour::Kind::Zero) res.set_header("Date", parts_.clock.HttpDate());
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
    const std::string path = req.matches[1];
    Serve("files", path, req, res,
          [this, path](const httplib::Request& r, httplib::Response& s) { ServeFile(path, r, s); });
  });

  // The document database. The project is not kept apart: every project id names the one store.
  const char* const documents = R"(/v1beta1/projects/([^/]*)/databases/\(default\)/documents/(.*))";
  const auto database = [this](bool write) {
    return [this, write](const httplib::Request& req, httplib::Response& res) {
      const std::string project = req.matches[1], rest = req.matches[2];
      // Faults go by collection: "notice/today" gives "notice", and a path without a slash is
      // taken whole.
      const std::string collection = rest.substr(0, rest.find('/'));
      // Capturing by reference works because Serve calls the function, if at all, before it
      // returns.
      Serve("db", collection, req, res, [&](const httplib::Request& r, httplib::Response& s) {
        DocumentStore::Answer answer;
        if (!DataFolder::IsSafeName(project))
          answer = {400, R"({"error":{"code":400,"message":"Unknown project.","status":"INVALID_ARGUMENT"}})"};
        else
          answer = write ? parts_.documents.Patch(rest, r.body) : parts_.documents.Get(rest);
        s.status = answer.status;
        s.set_content(answer.body, "application/json");
      });
    };
  };
  server.Get(documents, database(false));
  server.Patch(documents, database(true));

  for (const auto& [path, method] : GameServer::Routes()) {
    // The handler outlives this loop, so it keeps its own copy of the path, which is also the
    // fault's name.
    const std::string route = path;
    const auto serve = [this, route](const httplib::Request& req, httplib::Response& res) {
      Serve("game", route, req, res, [&](const httplib::Request& r, httplib::Response& s) {
        const GameServer::Answer answer = parts_.game.Serve(route, r.get_header_value("X-User-Id"), r.body);
        s.status = answer.status;
        s.set_content(answer.body, "application/json");
      });
    };
    if (method == "GET")
      server.Get("/" + path, serve);
    else
      server.Post("/" + path, serve);
  }

  // For whoever runs the stand-in: {"route": "db:notice", "mode": "stall"} sets a fault ("ok" lifts it).
  server.Post("/control/fault", [this](const httplib::Request& req, httplib::Response& res) {
    const Json body = Json::parse(req.body, nullptr, false);
    const std::string route = TextMember(body, "route");
    const std::optional<Fault> fault = Fault::Parse(TextMember(body, "mode"));
    if (!FromThisMachine(req)) return SetJson(res, 403, {{"result", "Only from this machine."}});
    if (!FaultTable::IsRouteName(route) || !fault)
      return SetJson(res, 400, {{"result", "Send {\"route\": \"db|db:C|game|game:P|files|files:F\", \"mode\": M}."}});
    parts_.faults.Set(route, *fault);
    SetJson(res, 200, {{"result", "OK"}});
  });
  server.Get("/control/fault", [this](const httplib::Request&, httplib::Response& res) {
    Json listed = Json::object();
    for (const auto& [route, mode] : parts_.faults.Listed())
      listed[route] = mode;
    SetJson(res, 200, listed);
  });
  // {"userId": "123-456-789", "nickname": "Mina", "lastKelmoLevel": 12} adds or changes a player.
  server.Post("/control/player", [this](const httplib::Request& req, httplib::Response& res) {
    if (!FromThisMachine(req)) return SetJson(res, 403, {{"result", "Only from this machine."}});
    const Json body = Json::parse(req.body, nullptr, false);
    // Checked before the level is read as an int below, which would throw for a text or a missing
    // member; || stops at the first failure. The ids may be missing here: they reach SeedPlayer as
    // empty text.
    const bool wellFormed = body.is_object() && body.contains("nickname") && body["nickname"].is_string() &&
                            body.contains("lastKelmoLevel") && body["lastKelmoLevel"].is_number_integer();
    if (!wellFormed || !parts_.game.SeedPlayer(TextMember(body, "userId"), TextMember(body, "nickname"),
                                               body["lastKelmoLevel"].get<int>(), TextMember(body, "socialId")))
      return SetJson(res, 400,
                     {{"result", "Send {\"userId\": \"123-456-789\", \"nickname\": T, \"lastKelmoLevel\": N}."}});
    SetJson(res, 200, {{"result", "OK"}});
  });
}

// The two library calls differ: one returns the port it found, the other just success, which is
// turned into the port or -1. A server that fails to bind is not kept.
int WebHost::Bind(int port) {
  auto server = std::make_unique<httplib::Server>();
  Route(*server);
  const int bound =
      port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound >= 0) servers_.push_back(std::move(server));
  return bound;
}

int WebHost::BindTls(int port) {
  // The server's context takes its own references to both, so they may go when this returns.
  const SelfSignedCertificate made = MakeSelfSignedCertificate();
  if (!made.certificate || !made.key) return -1;
  auto server = std::make_unique<httplib::SSLServer>(made.certificate.get(), made.key.get());
  if (!server->is_valid()) return -1;
  Route(*server);
  const int bound =
      port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound >= 0) servers_.push_back(std::move(server));
  return bound;
}

// Once Start has run, the threads hold plain pointers to these servers, so clearing the list then
// would pull them away.
void WebHost::Unbind() {
  servers_.clear();
}

// listen_after_bind blocks until the server is stopped, hence one thread for each.
void WebHost::Start() {
  for (auto& server : servers_)
    threads_.emplace_back([s = server.get()] { s->listen_after_bind(); });
}

void WebHost::Stop() {
  {
    // Set under the mutex, or a handler between testing the flag and falling asleep could miss the
    // wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  // Must come before the joins: a server's thread ends only after its running handlers have
  // finished, and a stalled one would hold it up.
  parts_.faults.Stop();
  for (auto& server : servers_)
    server->stop();
  for (auto& thread : threads_)
    if (thread.joinable()) thread.join();
  threads_.clear();
}

}  // namespace services
