#pragma once

#include <string>
#include <string_view>

namespace save::legacy {

// The library name under which the first versions of the game recorded its own types.
inline constexpr std::string_view kOldLibraryName = "KelmoScripts";

// A class name as the current program knows it: the library ("Kelmo" or the game library's full
// name for the game's types, empty for the system library) and the type name.
struct BoundType {
  std::string library;
  std::string typeName;
  friend bool operator==(const BoundType&, const BoundType&) = default;
};

// Maps a class name found in a save stream onto the name of the current type: the old library name
// becomes "Kelmo", the dictionaries of an older runtime become the compatibility dictionaries, and the
// nested classes of the oldest files lose their outer class. Every other name comes back unchanged.
BoundType BindToType(std::string_view library, std::string_view typeName);

}  // namespace save::legacy
