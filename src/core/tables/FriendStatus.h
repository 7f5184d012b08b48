#pragma once

#include <cstdint>

#include "core/tables/EnumNames.h"

namespace core {

// How another player stands to this one, as the game's server reports it.
enum class FriendStatus : int32_t { Unknown = 0, Ok = 1, InvitationSent = 2, Invited = 3, Rejected = 4, Self = 5 };

template <>
struct EnumNames<FriendStatus> {
  using E = FriendStatus;
  static constexpr std::array<std::pair<std::string_view, E>, 6> kNames{{
      {"Unknown", E::Unknown},
      {"Ok", E::Ok},
      {"InvitationSent", E::InvitationSent},
      {"Invited", E::Invited},
      {"Rejected", E::Rejected},
      {"Self", E::Self},
  }};
};

}  // namespace core
