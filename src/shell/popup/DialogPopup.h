#pragma once

#include "engine/Component.h"

namespace shell {

// Marks a plain popup: it hears the popup messages and has nothing to do on any of them.
class DialogPopup : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void OpenPopup() {}
  Q_INVOKABLE void ClosePopup() {}
  Q_INVOKABLE void ExecuteClosePopupDefaultAction() {}
};

}  // namespace shell
