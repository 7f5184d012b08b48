#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QVector3D>

namespace board {

class Kelmo;
class KelmoOrderedSet;

// The rules of stains that need no screen: when one may appear, what a wipe pays, and where items
// near a stain walk to. Positions are in the board's coordinates (y up, origin at the centre).
struct StainRules {
  static constexpr int kMaxStains = 3;
  // One stain in this many comes from the lucky template.
  static constexpr int kLuckyOneIn = 20;
  static constexpr float kEvadeRadius = 130;
  // Items are sent a little beyond the radius, so that they are clearly out of reach.
  static constexpr float kEvadeDistance = kEvadeRadius * 1.1f;
  static constexpr double kEvadeIntervalSec = 2;
  static constexpr int kGuidedStainCount = 3;

  static bool CanSpawn(int stainsPresent, bool inFever) { return stainsPresent < kMaxStains && !inFever; }

  // Where an item at `item` must walk to, or none when it is out of the stain's reach. An item right on
  // the stain's centre has no direction to flee in and is sent to the centre itself.
  static std::optional<QVector3D> EvasionTarget(QVector3D stain, QVector3D item) {
    const QVector3D away = item - stain;
    if (away.lengthSquared() >= kEvadeRadius * kEvadeRadius) return std::nullopt;
    const float length = away.length();
    const QVector3D direction = length > 1e-5f ? away / length : QVector3D();
    return stain + direction * kEvadeDistance;
  }

  struct Wipe {
    int remainAfter;
    bool finished;
    int64_t rewardGem;
  };
  // One wipe of a stain with `remainBefore` layers; the last layer pays the finishing reward. Both
  // rewards are multiplied by the event ratio (at least 1).
  static Wipe WipeOnce(int remainBefore, int64_t cleanRewardGem, int64_t finishRewardGem, int64_t eventRatio) {
    const int remainAfter = remainBefore - 1;
    const bool finished = remainAfter <= 0;
    const int64_t ratio = eventRatio < 1 ? 1 : eventRatio;
    return {remainAfter, finished, (finished ? finishRewardGem : cleanRewardGem) * ratio};
  }

  // How the stain sees the items: their place, and the order to walk away (the item's roaming).
  struct ItemAccess {
    std::function<std::optional<QVector3D>(const Kelmo*)> activeLocalPosition;  // none when inactive
    std::function<void(Kelmo*, QVector3D)> evadeTo;
  };
  // Sends every active item within reach of the stain out of it; returns how many were sent.
  static int PushAway(QVector3D stain, const KelmoOrderedSet& items, const ItemAccess& access);
};

}  // namespace board
