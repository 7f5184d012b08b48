/*
 * Turns the text form of a behaviour into a value, or into nothing when the text fits no form
 * exactly.
 */
#include "Behaviour.h"

namespace services {

std::optional<Behaviour> Behaviour::Parse(const std::string& text) {
  if (text == "ok") return Behaviour{Kind::Ok, 0};
  if (text == "silent") return Behaviour{Kind::Silent, 0};
  if (text == "zero") return Behaviour{Kind::Zero, 0};
  if (text == "short") return Behaviour{Kind::Short, 0};
  if (text == "long") return Behaviour{Kind::Long, 0};
  if (text.rfind("slow:", 0) == 0) {
    try {
      size_t used = 0;
      const int msec = std::stoi(text.substr(5), &used);
      // stoi stops at the first character that is no digit, so the count refuses "slow:5x";
      // "slow:250" gives 250.
      if (used == text.size() - 5 && msec >= 0) return Behaviour{Kind::Slow, msec};
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

}  // namespace services
