#pragma once

#include <QPointer>

#include "engine/Component.h"

namespace shell {

// Sits on the invisible blocker behind the language dropdown's open list: a touch on it, anywhere
// outside the list, closes the list.
class LanguageDropdownBlocker : public engine::Component {
  Q_OBJECT
  // The language dropdown: any object with a Hide() (or QML hide()) method.
  Q_PROPERTY(QObject* dropdown MEMBER dropdown)

 public:
  QPointer<QObject> dropdown;

  Q_INVOKABLE void OnPointerClick();

 protected:
  void Awake() override;
};

}  // namespace shell
