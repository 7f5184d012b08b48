#pragma once

#include <cstdint>

#include <QPointer>
#include <QQmlComponent>

#include "core/util/GlobalRandom.h"
#include "engine/Component.h"

namespace minigames {

// The ball board's supply of balls: the template new balls are made from, and the generator that
// gives every ball its type. The generator is the board's own, started from a fixed seed, so a visit
// opens on the same board every time and leaves the game's process-wide generator untouched.
class BallGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* ballTemplate READ BallTemplate WRITE SetBallTemplate)

 public:
  static constexpr uint64_t kSeed = 219850506;

  using engine::Component::Component;

  QQmlComponent* BallTemplate() const { return ballTemplate_; }
  void SetBallTemplate(QQmlComponent* t) { ballTemplate_ = t; }

  // A type from 0 to `typeCount` (exclusive); 0 when there are no types.
  int DrawBallType(int typeCount);

 private:
  QPointer<QQmlComponent> ballTemplate_;
  core::GlobalRandom::Generator random_{kSeed};
};

}  // namespace minigames
