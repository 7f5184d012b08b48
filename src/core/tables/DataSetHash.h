#pragma once

#include <map>
#include <optional>
#include <string>

namespace core {

// Text digests keyed by name; its form is a map with the single key "Hash". Not part of the tables.
struct DataSetHash {
  std::optional<std::map<std::string, std::string>> Hash;
};

}  // namespace core
