#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/codec/Fields.h"

namespace save {

// One platform account that was signed in when a save was written: its id and display name, and the
// trusted network UTC times (ticks) at which the save writer first and last saw it.
struct LocalUserData {
  int64_t createdNetworkUtcTicks = 0;
  int64_t lastUsedNetworkUtcTicks = 0;
  std::string id;
  std::string name;

  // "[Local User Data] ID:{0} Created:{1} Last:{2} Name:{3}", the two times as UTC date-times.
  std::string ToString() const;

  static constexpr auto Fields() {
    using R = LocalUserData;
    return std::tuple{
        core::Field<&R::createdNetworkUtcTicks>{"createdNetworkUtcTicks"},
        core::Field<&R::lastUsedNetworkUtcTicks>{"lastUsedNetworkUtcTicks"},
        core::Field<&R::id>{"id"},
        core::Field<&R::name>{"name"},
    };
  }
};

}  // namespace save
