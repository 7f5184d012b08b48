#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/codec/CodecError.h"
#include "core/codec/CodecOptions.h"
#include "core/codec/Fields.h"
#include "core/codec/MsgPackDocument.h"
#include "core/codec/MsgPackWriter.h"

namespace online {

// How another player stands to this one, as the game server tells it. Travels as its integer; a
// number the game does not know stays as it came and reads as Unknown wherever it is shown.
enum class FriendStatus : int32_t {
  Unknown = 0,
  Ok = 1,              // friends
  InvitationSent = 2,  // this player invited the other
  Invited = 3,         // the other player invited this one
  Rejected = 4,
  Self = 5,  // the player's own card
};

// The messages of the game server. Each record lists its keys once, in order, from `Keys()`; the
// map writer, the reader and the defaults come from that list. A text is absent (null) until set.
using ServerText = std::optional<std::string>;

// One entry of the friend list.
struct FriendData {
  ServerText userId;  // the server's id of the friend; sent back to accept or delete
  ServerText socialId;
  ServerText nickname;
  int32_t lastKelmoLevel = 0;
  int64_t lastSeenTicks = 0;       // 100-nanosecond units since 0001-01-01, UTC
  int64_t friendSinceUnixSec = 0;  // seconds since 1970-01-01, UTC
  FriendStatus status = FriendStatus::Unknown;

  static constexpr auto Keys() {
    return std::tuple{core::Field<&FriendData::userId>("userId"),
                      core::Field<&FriendData::socialId>("socialId"),
                      core::Field<&FriendData::nickname>("nickname"),
                      core::Field<&FriendData::lastKelmoLevel>("lastKelmoLevel"),
                      core::Field<&FriendData::lastSeenTicks>("lastSeen"),
                      core::Field<&FriendData::friendSinceUnixSec>("friendSince"),
                      core::Field<&FriendData::status>("status")};
  }
  bool operator==(const FriendData&) const = default;
};

struct FriendListData {
  std::optional<std::vector<FriendData>> list;
  static constexpr auto Keys() { return std::tuple{core::Field<&FriendListData::list>("list")}; }
};

// The three requests that name another player share one shape, and so do their answers; each keeps
// its own name for its own route.
struct TargetUserData {
  ServerText targetUserId;
  static constexpr auto Keys() { return std::tuple{core::Field<&TargetUserData::targetUserId>("targetUserId")}; }
};
struct TargetUserResultData {
  ServerText targetUserId;
  ServerText result;  // "OK", or the server's reason in its own words
  static constexpr auto Keys() {
    return std::tuple{core::Field<&TargetUserResultData::targetUserId>("targetUserId"),
                      core::Field<&TargetUserResultData::result>("result")};
  }
};
using InviteFriendData = TargetUserData;
using InviteFriendResultData = TargetUserResultData;
using FriendAcceptInvitationData = TargetUserData;
using FriendAcceptInvitationResultData = TargetUserResultData;
using DeleteFriendData = TargetUserData;
using DeleteFriendResultData = TargetUserResultData;

struct RegisterPushTokenData {
  ServerText token;
  static constexpr auto Keys() { return std::tuple{core::Field<&RegisterPushTokenData::token>("token")}; }
};
struct ResultData {
  ServerText result;
  static constexpr auto Keys() { return std::tuple{core::Field<&ResultData::result>("result")}; }
};
using RegisterPushTokenResultData = ResultData;
using SendSelfNotificationResultData = ResultData;

// The self notification asks with an empty map.
struct SendSelfNotificationData {
  static constexpr auto Keys() { return std::tuple{}; }
};

// What the push-message poll answers; nothing acts on it yet.
struct SimplePushMessage {
  ServerText type;
  static constexpr auto Keys() { return std::tuple{core::Field<&SimplePushMessage::type>("type")}; }
};

template <class R>
concept ServerRecord = requires {
  R::Keys();
};

// --- MessagePack map form ----------------------------------------------------------------------

namespace server_record {

template <ServerRecord R, class F>
constexpr void ForEachKey(F&& f) {
  constexpr auto keys = R::Keys();
  std::apply([&](auto... key) { (f(key), ...); }, keys);
}

inline void Write(core::MsgPackWriter& w, const ServerText& v) {
  if (v) {
    w.WriteString(*v);
  } else {
    w.WriteNil();
  }
}
inline void Write(core::MsgPackWriter& w, int32_t v) {
  w.WriteInt(v);
}
inline void Write(core::MsgPackWriter& w, int64_t v) {
  w.WriteInt(v);
}
inline void Write(core::MsgPackWriter& w, FriendStatus v) {
  w.WriteInt(static_cast<int32_t>(v));
}

template <ServerRecord R>
void Write(core::MsgPackWriter& w, const std::optional<std::vector<R>>& list);

template <ServerRecord R>
void Write(core::MsgPackWriter& w, const R& record) {
  w.WriteMapHeader(static_cast<uint32_t>(std::tuple_size_v<decltype(R::Keys())>));
  ForEachKey<R>([&](auto key) {
    w.WriteString(key.name);
    Write(w, key.Of(record));
  });
}
template <ServerRecord R>
void Write(core::MsgPackWriter& w, const std::optional<std::vector<R>>& list) {
  if (!list) {
    w.WriteNil();
    return;
  }
  w.WriteArrayHeader(static_cast<uint32_t>(list->size()));
  for (const R& e : *list)
    Write(w, e);
}

inline void Read(const msgpack::object& o, ServerText& v) {
  if (core::MsgPackRead::IsNil(o)) {
    v.reset();
  } else {
    v = std::string(core::MsgPackRead::String(o));
  }
}
inline void Read(const msgpack::object& o, int32_t& v) {
  v = core::MsgPackRead::Int32(o);
}
inline void Read(const msgpack::object& o, int64_t& v) {
  v = core::MsgPackRead::Int64(o);
}
inline void Read(const msgpack::object& o, FriendStatus& v) {
  v = static_cast<FriendStatus>(core::MsgPackRead::Int32(o));
}

template <ServerRecord R>
void Read(const msgpack::object& o, R& record);
template <ServerRecord R>
void Read(const msgpack::object& o, std::optional<std::vector<R>>& list);

template <ServerRecord R>
void Read(const msgpack::object& o, std::optional<std::vector<R>>& list) {
  if (core::MsgPackRead::IsNil(o)) {
    list.reset();
    return;
  }
  const auto elements = core::MsgPackRead::Array(o);
  std::vector<R> out;
  out.reserve(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) {
    try {
      Read(elements[i], out.emplace_back());
    } catch (const core::CodecError& e) {
      core::RethrowWithContext(e, "entry " + std::to_string(i));
    }
  }
  list = std::move(out);
}

// Keys in any order; unknown keys are skipped and missing ones keep their defaults.
template <ServerRecord R>
void Read(const msgpack::object& o, R& record) {
  R read;
  for (const msgpack::object_kv& entry : core::MsgPackRead::Map(o, "a record")) {
    const std::string_view name = core::MsgPackRead::String(entry.key);
    ForEachKey<R>([&](auto key) {
      if (key.name != name) return;
      try {
        Read(entry.val, key.Of(read));
      } catch (const core::CodecError& e) {
        core::RethrowWithContext(e, "member '" + std::string(name) + "'");
      }
    });
  }
  record = std::move(read);
}

}  // namespace server_record

// A record as MessagePack; an absent one is nil.
template <ServerRecord R>
std::vector<uint8_t> ToMessagePack(const std::optional<R>& record) {
  core::MsgPackWriter w;
  if (record) {
    server_record::Write(w, *record);
  } else {
    w.WriteNil();
  }
  return w.TakeBytes();
}

// A record from MessagePack: nil is an absent record. Throws core::CodecError for any other shape.
template <ServerRecord R>
std::optional<R> FromMessagePack(std::span<const uint8_t> bytes, const core::CodecOptions& options) {
  const core::MsgPackDocument doc = core::MsgPackDocument::Parse(bytes, options.maxDepth);
  if (core::MsgPackRead::IsNil(doc.Root())) return std::nullopt;
  R record;
  server_record::Read(doc.Root(), record);
  return record;
}

// --- the JSON form on the wire -----------------------------------------------------------------

// The MessagePack value as JSON text: maps become objects with their keys in order, nil null.
// Throws core::CodecError for MessagePack that has no JSON form.
std::string MessagePackToJson(std::span<const uint8_t> bytes, const core::CodecOptions& options);

// JSON text as MessagePack, members in the order of the text. Absent when the text is not JSON;
// throws core::CodecError for JSON nested deeper than the options allow.
std::optional<std::vector<uint8_t>> JsonToMessagePack(std::string_view text, const core::CodecOptions& options);

}  // namespace online
