#pragma once

#include <cstdint>
#include <functional>

namespace shell {

// The scene's back-key stack as the dropdown list uses it: push an action, later remove that same
// entry. Until a back-key handler is installed the calls do nothing.
struct BackKeyStack {
  static inline std::function<uint64_t(std::function<void()>)> push;
  static inline std::function<void(uint64_t)> remove;

  static uint64_t Push(std::function<void()> action) { return push ? push(std::move(action)) : 0; }
  static void Remove(uint64_t entry) {
    if (remove) remove(entry);
  }
};

}  // namespace shell
