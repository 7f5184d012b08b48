#pragma once

#include "engine/Component.h"

namespace shell {

// Cuts every listener of every button under its object (itself included) when the object is destroyed,
// so that nothing is called back through a button that is going away.
class RemoveAllListenersOnDestroy : public engine::Component {
  Q_OBJECT

 public:
  // Disconnects the `clicked` signal of `root` and of every object below it.
  static void RemoveClickListeners(QObject* root);

 protected:
  void OnDestroy() override;
};

}  // namespace shell
