#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "DataFolder.h"

namespace services {

// The game's own server: players, their friend relations and the push messages waiting for them. The
// caller of every route is the "X-User-Id" header, a service id "123-456-789". Players and relations
// live in gameserver/players.json and gameserver/relations.json of the data folder (memory only
// without one); a file the operator edits while the server runs is read again before the next request.
//
// players.json:   {"123-456-789": {"nickname": "Mina", "lastKelmoLevel": 12}, ...}
//                 optional members: "socialId" (text shown on the card; the id when absent), "lastSeen"
//                 (ticks, 100 ns since 0001-01-01 UTC; the server sets it whenever the player calls)
// relations.json: [{"from": "123-456-789", "to": "987-654-321", "state": "invited", "since": 1767052800}, ...]
//                 "state" is "invited" (from invited to) or "friends"; "since" is Unix seconds
class GameServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };

  GameServer(DataFolder folder, const Clock& clock) : folder_(std::move(folder)), clock_(clock) {}
  ~GameServer();

  // "friends/list", "friends/invite", ... with the method each takes.
  static const std::map<std::string, std::string>& Routes();
  // A nine-digit id with or without its two dashes, as "123-456-789"; nothing for any other text.
  static std::optional<std::string> NormalisedId(const std::string& text);
  // Now in ticks (100 ns since 0001-01-01 UTC).
  static int64_t Ticks(int64_t unixSeconds, int64_t micros);

  // Reads the files; false (with the reason) when one exists and is not what it should be.
  bool Load(std::string& problem);
  // `path` is one of Routes(); `caller` the header as it came; `body` the request body.
  Answer Serve(const std::string& path, const std::string& caller, const std::string& body);
  // Adds or changes a player as the operator would in players.json; false for a malformed id.
  bool SeedPlayer(const std::string& userId, const std::string& nickname, int level, const std::string& socialId);
  // Writes what is not written yet (the newest "lastSeen").
  void Flush();

 private:
  using Json = nlohmann::ordered_json;
  struct Watched {
    std::filesystem::file_time_type stamp{};
    bool broken = false;  // the operator's file does not read: it is left alone until it changes
  };

  void ReloadChanged();
  bool ReadFile(const char* name, Watched& watched, Json& into, bool wantObject, std::string& problem);
  void WriteFile(const char* name, Watched& watched, const Json& value);
  void SavePlayers(bool now);
  Json& Player(const std::string& id);
  Json* Relation(const std::string& a, const std::string& b);
  Json List(const std::string& caller);
  std::string Invite(const std::string& caller, const std::string& target);
  std::string Accept(const std::string& caller, const std::string& target);
  std::string Delete(const std::string& caller, const std::string& target);
  int64_t UnixNow() const;

  DataFolder folder_;
  const Clock& clock_;
  std::mutex mutex_;
  Json players_ = Json::object();
  Json relations_ = Json::array();
  Watched playersFile_, relationsFile_;
  bool playersDirty_ = false;
  std::chrono::steady_clock::time_point playersWritten_{};
  std::map<std::string, std::deque<std::string>> pushMessages_;
};

}  // namespace services
