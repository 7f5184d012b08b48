#pragma once

#include <functional>

#include <QtCore/QString>

#include "engine/Component.h"

namespace online {

// One button of a friend card: its label and the one action a tap runs. Hidden until given one.
class FriendProfileButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)

 public:
  using engine::Component::Component;

  // Shows the button with this label; a tap runs `action` and nothing else.
  void SetListener(const QString& buttonText, std::function<void()> action);
  void Hide();

  QString Text() const { return text_; }
  bool Shown() const { return shown_; }
  Q_INVOKABLE void OnClick();

 signals:
  void changed();

 private:
  QString text_;
  bool shown_ = false;
  std::function<void()> action_;
};

}  // namespace online
