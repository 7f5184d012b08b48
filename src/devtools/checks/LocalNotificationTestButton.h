#pragma once

#include <QString>

#include "engine/Component.h"

namespace devtools {

// The label of a notification test button: the large icon it sends, by its place among its siblings.
class LocalNotificationTestButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int siblingIndex MEMBER siblingIndex)
  Q_PROPERTY(QString buttonText READ ButtonText NOTIFY buttonTextChanged)

 public:
  using engine::Component::Component;

  int siblingIndex = 0;
  QString ButtonText() const { return buttonText; }

 signals:
  void buttonTextChanged();

 protected:
  void Start() override;

 private:
  void Relabel();

  QString buttonText;
};

}  // namespace devtools
