#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"

namespace shell {

// Shows and hides a panel through its canvas group, without destroying anything, and tells the other
// components of its object: "OnOpenPopup" once shown, "OnClosePopup" once hidden (unless
// `suppressMessage`). Popups listen to those to join and leave the back-key stack.
class GameObjectToggle : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::CanvasGroup* canvasGroup READ Group WRITE SetGroup)
  Q_PROPERTY(bool suppressMessage MEMBER suppressMessage)
  Q_PROPERTY(bool active READ Active NOTIFY activeChanged)

 public:
  bool suppressMessage = false;

  CanvasGroup* Group() const { return canvasGroup_; }
  void SetGroup(CanvasGroup* group);

  // Shown: the group's alpha is not 0.
  bool Active() const { return canvasGroup_ && canvasGroup_->Alpha() != 0; }
  Q_INVOKABLE void Toggle();
  Q_INVOKABLE void Open();
  Q_INVOKABLE void Close();

 signals:
  void activeChanged();

 private:
  QPointer<CanvasGroup> canvasGroup_;
};

}  // namespace shell
