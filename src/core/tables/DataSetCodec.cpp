/*
 * Converts the data set to a MessagePack map of table names and values, and back. Both directions
 * walk DataSet::Tables() through ForEachTable, so one list fixes which names are written and which
 * are recognised. Each value goes to the codec of its own table type, together with the shared
 * context. The hash codec does not use that list and handles its one key by hand.
 */
#include "core/tables/DataSetCodec.h"

namespace core {

namespace {
template <class F>
void ForEachTable(F&& f) {
  constexpr auto tables = DataSet::Tables();
  std::apply([&](const auto&... table) { (f(table), ...); }, tables);
}
}  // namespace

void Codec<DataSet>::Write(MsgPackWriter& w, const DataSet& v, WriteContext& c) {
  w.WriteMapHeader(static_cast<uint32_t>(std::tuple_size_v<decltype(DataSet::Tables())>));
  ForEachTable([&](auto table) {
    using V = typename decltype(table)::Value;
    w.WriteString(table.name);
    Codec<V>::Write(w, table.Of(v), c);
  });
}

DataSet Codec<DataSet>::Read(const msgpack::object& o, ReadContext& c) {
  DataSet set;
  for (const auto& kv : MsgPackRead::Map(o, "a map of tables")) {
    std::string_view name;
    try {
      name = MsgPackRead::String(kv.key);
    } catch (const CodecError& e) {
      RethrowWithContext(e, "a table name");
    }
    ForEachTable([&](auto table) {
      using V = typename decltype(table)::Value;
      // This return ends the lambda for one table only and the fold goes on to the next; a name
      // that matches none leaves its value undecoded.
      if (table.name != name) return;
      try {
        table.Of(set) = Codec<V>::Read(kv.val, c);
      } catch (const CodecError& e) {
        RethrowWithContext(e, "table '" + std::string(name) + "'");
      }
    });
  }
  return set;
}

void Codec<std::optional<DataSet>>::Write(MsgPackWriter& w, const std::optional<DataSet>& v, WriteContext& c) {
  if (v) {
    Codec<DataSet>::Write(w, *v, c);
  } else {
    w.WriteNil();
  }
}

std::optional<DataSet> Codec<std::optional<DataSet>>::Read(const msgpack::object& o, ReadContext& c) {
  if (MsgPackRead::IsNil(o)) return std::nullopt;
  return Codec<DataSet>::Read(o, c);
}

void Codec<DataSetHash>::Write(MsgPackWriter& w, const DataSetHash& v, WriteContext&) {
  w.WriteMapHeader(1);
  w.WriteString("Hash");
  // An absent map is written as nil and an empty one as a header of 0, so Read can tell them
  // apart.
  if (!v.Hash) {
    w.WriteNil();
    return;
  }
  w.WriteMapHeader(static_cast<uint32_t>(v.Hash->size()));
  for (const auto& [key, value] : *v.Hash) {
    w.WriteString(key);
    w.WriteString(value);
  }
}

DataSetHash Codec<DataSetHash>::Read(const msgpack::object& o, ReadContext&) {
  DataSetHash h;
  for (const auto& kv : MsgPackRead::Map(o)) {
    // The type is tested first, so a key that is not a string is skipped here, while the data set
    // reader reports one as an error.
    if (kv.key.type != msgpack::type::STR || MsgPackRead::String(kv.key) != "Hash") continue;
    if (MsgPackRead::IsNil(kv.val)) {
      h.Hash.reset();
      continue;
    }
    std::map<std::string, std::string> entries;
    for (const auto& e : MsgPackRead::Map(kv.val))
      entries[std::string(MsgPackRead::String(e.key))] = std::string(MsgPackRead::String(e.val));
    h.Hash = std::move(entries);
  }
  return h;
}

}  // namespace core
