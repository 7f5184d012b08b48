#pragma once

#include "core/codec/Codec.h"
#include "core/tables/DataSet.h"
#include "core/tables/DataSetHash.h"

namespace core {

// The table file's root: a map from table name to table. Unknown names are skipped whole, a repeated
// name replaces the earlier table, and a name that is missing leaves its table absent.
template <>
struct Codec<DataSet> {
  static void Write(MsgPackWriter& w, const DataSet& v, WriteContext& c);
  static DataSet Read(const msgpack::object& o, ReadContext& c);
};

// nil for an absent data set.
template <>
struct Codec<std::optional<DataSet>> {
  static void Write(MsgPackWriter& w, const std::optional<DataSet>& v, WriteContext& c);
  static std::optional<DataSet> Read(const msgpack::object& o, ReadContext& c);
};

// A map with the single key "Hash"; other keys are skipped.
template <>
struct Codec<DataSetHash> {
  static void Write(MsgPackWriter& w, const DataSetHash& v, WriteContext& c);
  static DataSetHash Read(const msgpack::object& o, ReadContext& c);
};

}  // namespace core
