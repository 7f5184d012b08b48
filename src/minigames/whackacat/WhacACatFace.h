#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace minigames {

// A cat's eyes: open for a while, shut for a blink, and again. The face shows `frame` of its three
// pictures (0 open, 2 shut; the middle one is not drawn).
class WhacACatFace : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int frame READ Frame NOTIFY frameChanged)

 public:
  using engine::Component::Component;

  static constexpr float kOpenMinSec = 1.5f;
  static constexpr float kOpenMaxSec = 2.5f;
  static constexpr float kShutMinSec = 0.15f;
  static constexpr float kShutMaxSec = 0.25f;
  static constexpr int kOpenFrame = 0;
  static constexpr int kShutFrame = 2;

  int Frame() const { return frame_; }

 signals:
  void frameChanged();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Blink();
  void SetFrame(int frame);

  int frame_ = kOpenFrame;
};

}  // namespace minigames
