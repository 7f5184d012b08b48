#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace services {

// How a route misbehaves on purpose, so that the game's handling of a bad peer can be seen and tested.
struct Fault {
  enum class Kind {
    Ok,          // answers as it should
    Status,      // answers with `status` and a small JSON error object
    Stall,       // takes the request and says nothing until the fault is lifted or the server stops
    Slow,        // answers after `delayMsec`
    Cut,         // sends the first half of the answer, then closes the connection
    Huge,        // sends a well-formed JSON answer of 64 MiB
    NotJson,     // answers 200 with a page that is not JSON
    WrongTypes,  // answers 200 with the usual JSON, every member holding a value of another type
    Refuse,      // closes the connection without a word
  };
  Kind kind = Kind::Ok;
  int status = 0;
  int delayMsec = 0;

  // "ok", "status:NNN", "stall", "slow:MSEC", "cut", "huge", "notjson", "wrongtypes" or "refuse".
  static std::optional<Fault> Parse(const std::string& text);
  std::string Text() const;
};

// The faults in force, by route name: "db" (every document), "db:<collection>", "game" (every game-server
// route), "game:<path>" (e.g. "game:friends/list"), "files" and "files:<path below /files/>". A request
// takes the fault of its own name first, then that of its family. Shared by every serving thread.
class FaultTable {
 public:
  // False for a route name outside the scheme above.
  static bool IsRouteName(const std::string& route);

  // Sets (or, with Ok, lifts) the fault of `route`; wakes every stalled request to look again.
  void Set(std::string route, const Fault& fault);
  Fault Find(const std::string& family, const std::string& name) const;
  std::map<std::string, std::string> Listed() const;

  // Waits up to `wait` or until the faults change or the server stops; true once it stops.
  bool WaitForChange(std::chrono::milliseconds wait);
  // Sleeps `wait` unless the server stops first; true once it stops.
  bool Sleep(std::chrono::milliseconds wait);
  void Stop();
  bool Stopping() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Fault> faults_;
  unsigned generation_ = 0;
  bool stopping_ = false;
};

}  // namespace services
