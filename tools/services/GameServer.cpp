#include "GameServer.h"

#include <iostream>

namespace services {

namespace {

using Json = nlohmann::ordered_json;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
// The newest "lastSeen" is written at most this often; the rest waits for the next write or the end.
constexpr auto kLastSeenWriteInterval = std::chrono::seconds(10);

constexpr int kStatusOk = 1;
constexpr int kStatusInvitationSent = 2;
constexpr int kStatusInvited = 3;

const char* const kOk = "OK";

int64_t IntegerOr(const Json& object, const char* key, int64_t fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

std::string TextOr(const Json& object, const char* key, const std::string& fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

GameServer::Answer Reply(int status, const Json& body) {
  return {status, body.dump()};
}

}  // namespace

GameServer::~GameServer() {
  Flush();
}

const std::map<std::string, std::string>& GameServer::Routes() {
  static const std::map<std::string, std::string> routes = {{"friends/list", "GET"},
                                                            {"friends/invite", "POST"},
                                                            {"friends/acceptInvitation", "POST"},
                                                            {"friends/delete", "POST"},
                                                            {"pushTokens/register", "POST"},
                                                            {"notifications/sendSelf", "POST"},
                                                            {"pushMessages/poll", "GET"},
                                                            {"ping", "GET"}};
  return routes;
}

std::optional<std::string> GameServer::NormalisedId(const std::string& text) {
  std::string digits;
  if (text.size() == 9) {
    digits = text;
  } else if (text.size() == 11 && text[3] == '-' && text[7] == '-') {
    digits = text.substr(0, 3) + text.substr(4, 3) + text.substr(8, 3);
  } else {
    return std::nullopt;
  }
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6, 3);
}

int64_t GameServer::Ticks(int64_t unixSeconds, int64_t micros) {
  return kUnixEpochTicks + unixSeconds * 10'000'000LL + micros * 10;
}

int64_t GameServer::UnixNow() const {
  int64_t seconds, micros;
  clock_.Now(seconds, micros);
  return seconds;
}

bool GameServer::Load(std::string& problem) {
  std::lock_guard lock(mutex_);
  if (folder_.Empty()) return true;
  return ReadFile("players.json", playersFile_, players_, true, problem) &&
         ReadFile("relations.json", relationsFile_, relations_, false, problem);
}

bool GameServer::ReadFile(const char* name, Watched& watched, Json& into, bool wantObject, std::string& problem) {
  const std::filesystem::path file = folder_.GameServerFile(name);
  std::error_code error;
  const auto stamp = std::filesystem::last_write_time(file, error);
  if (error) {
    watched = {};
    return true;  // not seeded yet
  }
  watched.stamp = stamp;
  const std::optional<std::string> bytes = DataFolder::Read(file);
  const Json parsed = bytes ? Json::parse(*bytes, nullptr, false) : Json(Json::value_t::discarded);
  if (parsed.is_discarded() || (wantObject ? !parsed.is_object() : !parsed.is_array())) {
    problem = file.string() +
              (wantObject ? " must hold one JSON object of players by id" : " must hold one JSON array of relations");
    watched.broken = true;
    return false;
  }
  watched.broken = false;
  into = parsed;
  return true;
}

void GameServer::ReloadChanged() {
  if (folder_.Empty()) return;
  const auto reload = [&](const char* name, Watched& watched, Json& into, bool wantObject) {
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(folder_.GameServerFile(name), error);
    if (error || stamp == watched.stamp) return;
    std::string problem;
    if (!ReadFile(name, watched, into, wantObject, problem)) std::cerr << "kelmo-services: " << problem << "\n";
  };
  reload("players.json", playersFile_, players_, true);
  reload("relations.json", relationsFile_, relations_, false);
}

void GameServer::WriteFile(const char* name, Watched& watched, const Json& value) {
  if (folder_.Empty() || watched.broken) return;
  const std::filesystem::path file = folder_.GameServerFile(name);
  if (!DataFolder::WriteAtomically(file, value.dump(2) + "\n")) {
    std::cerr << "kelmo-services: cannot write " << file.string() << "\n";
    return;
  }
  std::error_code error;
  watched.stamp = std::filesystem::last_write_time(file, error);
}

void GameServer::SavePlayers(bool now) {
  playersDirty_ = true;
  const auto time = std::chrono::steady_clock::now();
  if (!now && time - playersWritten_ < kLastSeenWriteInterval) return;
  WriteFile("players.json", playersFile_, players_);
  playersDirty_ = false;
  playersWritten_ = time;
}

void GameServer::Flush() {
  std::lock_guard lock(mutex_);
  if (playersDirty_) SavePlayers(true);
}

GameServer::Json& GameServer::Player(const std::string& id) {
  Json& player = players_[id];
  if (!player.is_object()) player = Json::object();
  return player;
}

GameServer::Json* GameServer::Relation(const std::string& a, const std::string& b) {
  for (Json& r : relations_) {
    const std::string from = TextOr(r, "from", ""), to = TextOr(r, "to", "");
    if ((from == a && to == b) || (from == b && to == a)) return &r;
  }
  return nullptr;
}

bool GameServer::SeedPlayer(const std::string& userId, const std::string& nickname, int level,
                            const std::string& socialId) {
  const std::optional<std::string> id = NormalisedId(userId);
  if (!id) return false;
  std::lock_guard lock(mutex_);
  ReloadChanged();
  Json& player = Player(*id);
  player["nickname"] = nickname;
  player["lastKelmoLevel"] = level;
  if (!socialId.empty()) player["socialId"] = socialId;
  SavePlayers(true);
  return true;
}

GameServer::Json GameServer::List(const std::string& caller) {
  Json list = Json::array();
  for (const Json& r : relations_) {
    const std::string from = TextOr(r, "from", ""), to = TextOr(r, "to", "");
    if (from != caller && to != caller) continue;
    const std::string other = from == caller ? to : from;
    const Json& player = Player(other);
    int status = kStatusOk;
    if (TextOr(r, "state", "") != "friends") status = from == caller ? kStatusInvitationSent : kStatusInvited;
    Json entry = Json::object();
    entry["userId"] = other;
    entry["socialId"] = TextOr(player, "socialId", other);
    entry["nickname"] = TextOr(player, "nickname", "");
    entry["lastKelmoLevel"] = IntegerOr(player, "lastKelmoLevel", 0);
    entry["lastSeen"] = IntegerOr(player, "lastSeen", 0);
    entry["friendSince"] = IntegerOr(r, "since", 0);
    entry["status"] = status;
    list.push_back(std::move(entry));
  }
  return list;
}

std::string GameServer::Invite(const std::string& caller, const std::string& target) {
  if (target == caller) return "That is your own ID.";
  if (!players_.contains(target)) return "No player has this ID.";
  if (Json* r = Relation(caller, target)) {
    if (TextOr(*r, "state", "") == "friends") return "You are already friends.";
    if (TextOr(*r, "from", "") == caller) return "You have already invited this player.";
    // Both asked: that is a friendship.
    (*r)["state"] = "friends";
    (*r)["since"] = UnixNow();
  } else {
    relations_.push_back(Json{{"from", caller}, {"to", target}, {"state", "invited"}, {"since", UnixNow()}});
  }
  WriteFile("relations.json", relationsFile_, relations_);
  return kOk;
}

std::string GameServer::Accept(const std::string& caller, const std::string& target) {
  Json* r = Relation(caller, target);
  if (r && TextOr(*r, "state", "") == "friends") return "You are already friends.";
  if (!r || TextOr(*r, "to", "") != caller) return "There is no invitation from this player.";
  (*r)["state"] = "friends";
  (*r)["since"] = UnixNow();
  WriteFile("relations.json", relationsFile_, relations_);
  return kOk;
}

std::string GameServer::Delete(const std::string& caller, const std::string& target) {
  for (auto it = relations_.begin(); it != relations_.end(); ++it) {
    const std::string from = TextOr(*it, "from", ""), to = TextOr(*it, "to", "");
    if ((from == caller && to == target) || (from == target && to == caller)) {
      relations_.erase(it);
      WriteFile("relations.json", relationsFile_, relations_);
      return kOk;
    }
  }
  return "This player is not on your list.";
}

GameServer::Answer GameServer::Serve(const std::string& path, const std::string& callerHeader,
                                     const std::string& body) {
  const std::optional<std::string> caller = NormalisedId(callerHeader);
  if (!caller) return Reply(400, {{"result", "The X-User-Id header must name the caller, as 123-456-789."}});
  const bool hasBody = Routes().count(path) && Routes().at(path) == "POST";
  const Json request = hasBody ? Json::parse(body, nullptr, false) : Json::object();
  if (!request.is_object()) return Reply(400, {{"result", "The body must be one JSON object."}});

  std::lock_guard lock(mutex_);
  ReloadChanged();
  int64_t seconds, micros;
  clock_.Now(seconds, micros);
  Player(*caller)["lastSeen"] = Ticks(seconds, micros);
  SavePlayers(false);

  if (path == "friends/list") return Reply(200, {{"list", List(*caller)}});
  if (path == "friends/invite" || path == "friends/acceptInvitation" || path == "friends/delete") {
    const auto sent = request.find("targetUserId");
    const Json echoed = sent == request.end() ? Json(nullptr) : *sent;
    const std::optional<std::string> target =
        echoed.is_string() ? NormalisedId(echoed.get<std::string>()) : std::nullopt;
    std::string result = "The ID must have nine digits.";
    if (target) {
      if (path == "friends/invite")
        result = Invite(*caller, *target);
      else if (path == "friends/acceptInvitation")
        result = Accept(*caller, *target);
      else
        result = Delete(*caller, *target);
    }
    return Reply(200, {{"targetUserId", target ? Json(*target) : echoed}, {"result", result}});
  }
  if (path == "pushTokens/register") {
    if (const auto token = request.find("token"); token != request.end() && token->is_string()) {
      Player(*caller)["pushToken"] = *token;
      SavePlayers(true);
    }
    return Reply(200, {{"result", kOk}});
  }
  if (path == "notifications/sendSelf") {
    pushMessages_[*caller].push_back("selfNotification");
    return Reply(200, {{"result", kOk}});
  }
  if (path == "pushMessages/poll") {
    std::deque<std::string>& waiting = pushMessages_[*caller];
    std::string type;
    if (!waiting.empty()) {
      type = waiting.front();
      waiting.pop_front();
    }
    return Reply(200, {{"type", type}});
  }
  if (path == "ping") return Reply(200, {{"result", kOk}});
  return Reply(404, {{"result", "No such route."}});
}

}  // namespace services
