#pragma once

#include <ranges>
#include <stdexcept>

#include "core/util/GlobalRandom.h"

namespace core::ArrayExtensions {

// A uniformly chosen element, drawn from the global generator. Throws std::out_of_range on an empty list.
template <std::ranges::random_access_range List>
decltype(auto) RandomElement(List&& list) {
  const auto count = std::ranges::size(list);
  if (count == 0) throw std::out_of_range("RandomElement: the list is empty");
  const auto index = static_cast<std::ptrdiff_t>(UniformIndex(GlobalRandom::Get(), static_cast<uint64_t>(count)));
  return std::ranges::begin(list)[index];
}

}  // namespace core::ArrayExtensions
