#pragma once

#include <cstdint>
#include <functional>

#include <QtCore/QPointer>

#include "engine/Component.h"

namespace platform {

// The short vibration at the start of a fever, behind the player's option.
class Vibration : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool vibrateOnFeverPrologue READ VibrateOnFeverPrologue WRITE SetVibrateOnFeverPrologue)

 public:
  using engine::Component::Component;

  // Published by the scene registry.
  static inline QPointer<Vibration> Instance;

  bool VibrateOnFeverPrologue() const { return vibrateOnFeverPrologue; }
  void SetVibrateOnFeverPrologue(bool on) { vibrateOnFeverPrologue = on; }

  // The device's standard vibration, when the option is on.
  void Vibrate();
  // A vibration of lengthMs through the game's own Android vibrator. False when the option is off or
  // there is no such vibrator (the standard vibration then stands in).
  bool AndroidVibrator(int64_t lengthMs);

  bool vibrateOnFeverPrologue = false;
  // The device's standard vibration; empty means the device's own, through the platform's services (a
  // computer has none, so nothing happens there).
  std::function<void()> standardVibration;
  // The game's own Android vibrator; nothing in the game asks for a vibration of a given length, so no
  // scene sets it.
  std::function<void(int64_t lengthMs)> androidVibrator;
};

}  // namespace platform
