#pragma once

#include <QObject>

#include "shell/behaviours/FeverStatus.h"

namespace kelmo::test {

// Stands in for the board's fever in the developer scene: always tapping, so the colour ping shows.
class DemoFever : public QObject, public shell::IFeverStatus {
 public:
  bool IsInFever() const override { return true; }
  bool IsNoFever() const override { return false; }
  bool IsPending() const override { return false; }
  void DisabledUIStateForFever() override {}
};

}  // namespace kelmo::test
