#pragma once

#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/WeakList.h"

namespace shell {

// The screenshot mode: one tap on its button hides the interface so that the board can be captured,
// and any tap, click or key brings it back. A fever also brings it back (and then hides the parts the
// fever keeps out of the way). The button binds its own look and response to `uiVisualizeState`.
class KelmoToggleUI : public engine::Component {
  Q_OBJECT
  // Groups that stop catching touches while hidden.
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> preventInputCanvasGroupList READ PreventInputList)
  // Groups that turn invisible while hidden.
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> alphaZeroCanvasGroupList READ AlphaZeroList)
  // Items that take no input at all while hidden (the touch receivers of whole canvases).
  Q_PROPERTY(QQmlListProperty<QQuickItem> graphicRaycasterList READ RaycasterList)
  // True while the interface is shown.
  Q_PROPERTY(bool uiVisualizeState READ UiVisualizeState NOTIFY uiVisualizeStateChanged)

 public:
  WeakList<CanvasGroup> preventInputCanvasGroupList;
  WeakList<CanvasGroup> alphaZeroCanvasGroupList;
  WeakList<QQuickItem> graphicRaycasterList;

  bool UiVisualizeState() const { return uiVisualizeState_; }

  Q_INVOKABLE void ToggleUIStatusForScreenshot();
  Q_INVOKABLE void DisabledUIState();
  Q_INVOKABLE void RevertUIState();

 signals:
  void uiVisualizeStateChanged();

 protected:
  void Update() override;

 private:
  QQmlListProperty<CanvasGroup> PreventInputList() { return preventInputCanvasGroupList.Property(this); }
  QQmlListProperty<CanvasGroup> AlphaZeroList() { return alphaZeroCanvasGroupList.Property(this); }
  QQmlListProperty<QQuickItem> RaycasterList() { return graphicRaycasterList.Property(this); }
  void SetShown(bool shown);

  bool uiVisualizeState_ = true;
  bool ignoreInputOnce_ = false;
};

}  // namespace shell
