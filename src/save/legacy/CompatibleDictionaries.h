#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/masked/Masked.h"

namespace save::legacy {

struct FranchiseChainData;

// The dictionary classes that the oldest files name, through the binder, for the dictionaries an older
// runtime wrote. Each reads the same content as the current dictionary of its key and value types: the
// entries of every member "KeyValuePairs", in order, a null one skipped, every other member ignored; a
// repeated key makes the file unreadable. `name` is empty for a key and value pair that has none.
template <class K, class V>
struct CompatibleDictionary {
  static constexpr std::string_view name = {};
};
template <>
struct CompatibleDictionary<int32_t, int32_t> {
  static constexpr std::string_view name = "CompatibleDictionaryIntInt";
};
template <>
struct CompatibleDictionary<core::QelInt, core::QelInt> {
  static constexpr std::string_view name = "CompatibleDictionaryQelIntQelInt";
};
template <>
struct CompatibleDictionary<core::QelInt, std::shared_ptr<FranchiseChainData>> {
  static constexpr std::string_view name = "CompatibleDictionaryQelIntFranchiseChainData";
};
template <>
struct CompatibleDictionary<int32_t, bool> {
  static constexpr std::string_view name = "CompatibleDictionaryIntBool";
};

}  // namespace save::legacy
