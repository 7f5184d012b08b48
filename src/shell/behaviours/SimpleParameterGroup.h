#pragma once

#include <functional>

#include <QString>

#include "engine/Component.h"

namespace shell {

// A "− value +" stepper whose rules belong to its user: the owner hands over what the two buttons do
// and how the value reads, and the group shows the text after every step. The label binds to
// `simpleParameterText`.
class SimpleParameterGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString simpleParameterText READ Text NOTIFY textChanged)

 public:
  // The button-click sound of the sound service, set by that service; without one the group is silent.
  static inline std::function<void()> playButtonClickSound;

  QString Text() const { return text_; }

  void SetCallbacks(std::function<void()> onIncrease, std::function<void()> onDecrease,
                    std::function<QString()> onUpdateParameterText);
  Q_INVOKABLE void Increase();
  Q_INVOKABLE void Decrease();
  Q_INVOKABLE void PlayButtonClick();

 signals:
  void textChanged();

 private:
  void RefreshText();

  std::function<void()> onIncrease_;
  std::function<void()> onDecrease_;
  std::function<QString()> onUpdateParameterText_;
  QString text_;
};

}  // namespace shell
