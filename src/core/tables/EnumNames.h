#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace core {

// The member names of a table enumeration, for readable sources and messages. Specialised beside
// each enumeration as `static constexpr std::array<std::pair<std::string_view, E>, N> kNames`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::kNames;
};

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [n, v] : EnumNames<E>::kNames)
    if (n == name) return v;
  return std::nullopt;
}

// The first name listed for the value; empty for a value without a member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [n, v] : EnumNames<E>::kNames)
    if (v == value) return n;
  return {};
}

}  // namespace core
