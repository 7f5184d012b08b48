#pragma once

#include <QMetaObject>
#include <QVariant>

#include "engine/Component.h"

namespace board {

// The two effects the hub plays on its counters, through the components wired to it: a pop (a
// ScaleToOne that springs back from the scale it is given) and an outline blink (an OutlineBlinker).
// Either may be absent; a pop effect that is switched off ignores the scale.
inline void PopCounter(engine::Component* scaler, double scale) {
  if (scaler) scaler->setProperty("scale", scale);
}

inline void BlinkOutline(engine::Component* blinker) {
  if (blinker) QMetaObject::invokeMethod(blinker, "StartBlink");
}

}  // namespace board
