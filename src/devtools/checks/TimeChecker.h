#pragma once

#include <QPointer>

#include "engine/Component.h"

namespace devtools {

// A fixed reading for the editor's save-result text: the seconds since the last save.
class TimeChecker : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int lastSavedTimeTotalSeconds READ GetLastSavedTimeTotalSeconds CONSTANT)

 public:
  using engine::Component::Component;
  static inline QPointer<TimeChecker> Instance;

  int GetLastSavedTimeTotalSeconds() const { return 1; }

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace devtools
