#pragma once

#include "engine/Component.h"

namespace automation {

// Marks the plated-reward area beside the board, under which the hub puts its plates. Plates placed
// there to lay the scene out never reach the player: the area clears them when it wakes.
class KelmoPlatedRect : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

 protected:
  void Awake() override;
};

}  // namespace automation
