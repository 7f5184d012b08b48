#pragma once

#include <QString>

#include "engine/Component.h"

namespace shop {

// A tip line above a shop list that the player can close for good: closing it stores its key in the
// hub's saved set of hidden tips, and the shop shows no tip whose key is there.
class ShopProductTipEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)

 public:
  using engine::Component::Component;

  QString Text() const { return text_; }
  QString HideKey() const { return hideKey_; }
  // Shown exactly when the message is not empty.
  bool Shown() const { return !text_.isEmpty() && !hidden_; }

  void SetTextAndActivate(const QString& message, const QString& hideKey);
  // Hides the tip without remembering it (the shop has no tip to show).
  void Deactivate();
  // The player's close: remembered, so this tip never comes back.
  Q_INVOKABLE void Hide();

 signals:
  void changed();

 private:
  QString text_;
  QString hideKey_;
  bool hidden_ = true;
};

}  // namespace shop
