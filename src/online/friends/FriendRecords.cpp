/*
 * Converts MessagePack bytes to JSON text and back. Each direction parses its input into a tree,
 * then walks it recursively, with ToJson or ToMessagePack, counting depth from 0 at the root. Past
 * options.maxDepth, or at a value the other format cannot hold, the walk throws CodecError.
 * Members keep their order both ways.
 */
#include "online/friends/FriendRecords.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using Json = nlohmann::ordered_json;

// The limit itself is allowed: with maxDepth 2, depth 2 passes and 3 throws.
void CheckDepth(int depth, const core::CodecOptions& options) {
  if (depth > options.maxDepth)
    throw core::CodecError("the data nests deeper than " + std::to_string(options.maxDepth) + " levels");
}

Json ToJson(const msgpack::object& o, int depth, const core::CodecOptions& options) {
  CheckDepth(depth, options);
  switch (o.type) {
    case msgpack::type::NIL:
      return nullptr;
    case msgpack::type::BOOLEAN:
      return o.via.boolean;
    // Kept apart from negative numbers so that values above the int64_t range survive.
    case msgpack::type::POSITIVE_INTEGER:
      return o.via.u64;
    case msgpack::type::NEGATIVE_INTEGER:
      return o.via.i64;
    // msgpack widens a 32-bit float when unpacking, so f64 holds either kind. NaN and infinity end
    // up as null in the JSON text.
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return o.via.f64;
    case msgpack::type::STR:
      return std::string(o.via.str.ptr, o.via.str.size);
    case msgpack::type::ARRAY: {
      Json array = Json::array();
      for (const msgpack::object& e : core::MsgPackRead::Array(o))
        array.push_back(ToJson(e, depth + 1, options));
      return array;
    }
    case msgpack::type::MAP: {
      // A key that occurs twice keeps its first place and takes the last value.
      Json object = Json::object();
      for (const msgpack::object_kv& kv : core::MsgPackRead::Map(o))
        object[std::string(core::MsgPackRead::String(kv.key))] = ToJson(kv.val, depth + 1, options);
      return object;
    }
    // Binary and extension values land here.
    default:
      throw core::CodecError(std::string("a ") + core::MsgPackRead::TypeName(o) + " has no JSON form");
  }
}

void ToMessagePack(core::MsgPackWriter& w, const Json& j, int depth, const core::CodecOptions& options) {
  CheckDepth(depth, options);
  switch (j.type()) {
    case Json::value_t::null:
    // JsonToMessagePack turns a discarded root away, so this label just completes the switch.
    case Json::value_t::discarded:
      w.WriteNil();
      break;
    case Json::value_t::boolean:
      w.WriteBool(j.get<bool>());
      break;
    // The JSON parser stores negative integers as signed and the others as unsigned; one too large
    // for 64 bits arrives as a float.
    case Json::value_t::number_integer:
      w.WriteInt(j.get<int64_t>());
      break;
    case Json::value_t::number_unsigned:
      w.WriteUInt(j.get<uint64_t>());
      break;
    case Json::value_t::number_float:
      w.WriteDouble(j.get<double>());
      break;
    case Json::value_t::string:
      w.WriteString(j.get_ref<const std::string&>());
      break;
    case Json::value_t::array:
      // The header announces the element count, so it comes first and exactly that many must
      // follow. MessagePack counts have at most 32 bits.
      w.WriteArrayHeader(static_cast<uint32_t>(j.size()));
      for (const Json& e : j)
        ToMessagePack(w, e, depth + 1, options);
      break;
    case Json::value_t::object:
      w.WriteMapHeader(static_cast<uint32_t>(j.size()));
      for (const auto& [key, value] : j.items()) {
        w.WriteString(key);
        ToMessagePack(w, value, depth + 1, options);
      }
      break;
    case Json::value_t::binary:
      throw core::CodecError("binary values have no MessagePack form here");
  }
}

}  // namespace

std::string MessagePackToJson(std::span<const uint8_t> bytes, const core::CodecOptions& options) {
  const core::MsgPackDocument doc = core::MsgPackDocument::Parse(bytes, options.maxDepth);
  // Texts that are not UTF-8 are mended rather than refused: the server sees what it can read.
  return ToJson(doc.Root(), 0, options).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Malformed text gives nothing, but well-formed text that nests too deep still throws from
// ToMessagePack, so callers have two failures to handle.
std::optional<std::vector<uint8_t>> JsonToMessagePack(std::string_view text, const core::CodecOptions& options) {
  const Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  core::MsgPackWriter w;
  ToMessagePack(w, j, 0, options);
  return w.TakeBytes();
}

}  // namespace online
