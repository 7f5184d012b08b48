#pragma once

#include <map>
#include <optional>
#include <string>

namespace services {

// How one time source of the stand-in answers. Sources 0 to 3 are NTP hosts, 4 to 6 web addresses.
struct Behaviour {
  enum class Kind {
    Ok,      // answers at once
    Silent,  // takes the question and never answers
    Slow,    // answers after delayMsec
    Zero,    // NTP: a reply with a zero transmit time (a refusal); web: no Date header
    Short,   // NTP: a 47-byte reply; web: status 503
    Long,    // NTP: a 68-byte reply; web: status 503
  };
  Kind kind = Kind::Ok;
  int delayMsec = 0;

  // "ok", "silent", "slow:MSEC", "zero", "short" or "long".
  static std::optional<Behaviour> Parse(const std::string& text);
};

// The behaviour of each source by index; sources not named answer at once.
using Behaviours = std::map<int, Behaviour>;

inline Behaviour BehaviourOf(const Behaviours& all, int source) {
  auto it = all.find(source);
  return it == all.end() ? Behaviour{} : it->second;
}

}  // namespace services
