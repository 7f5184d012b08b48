#pragma once

#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "shell/popup/BackButtonHandler.h"

namespace shell {

// Shows and hides one popup canvas and tells the other components on its object, by the messages
// "OpenPopup", "ClosePopup" and "ExecuteClosePopupDefaultAction", that it opened, closed or met the
// back key. Opening puts one back-key entry on the scene's stack and closing takes that same entry off.
class Subcanvas : public engine::Component {
  Q_OBJECT
  // The popup's canvas: shown and hidden as a whole.
  Q_PROPERTY(QQuickItem* canvas MEMBER canvas)
  // When set, visibility goes through this item instead: alpha 1 or 0, and touches blocked or let through.
  Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup)
  // Opening pushes no back-key entry and closing takes none off.
  Q_PROPERTY(bool disableBackButtonHandler MEMBER disableBackButtonHandler)
  // The back key sends the application to the background instead of closing this popup.
  Q_PROPERTY(bool ignoreBackButtonHandler MEMBER ignoreBackButtonHandler)
  // The back key delivers the default reaction but leaves the popup open.
  Q_PROPERTY(bool doNotCloseOnBackButton MEMBER doNotCloseOnBackButton)
  Q_PROPERTY(bool backButtonHandlerPushed READ BackButtonHandlerPushed NOTIFY stateChanged)
  Q_PROPERTY(bool forceBackButtonHandler READ ForceBackButtonHandler WRITE SetForceBackButtonHandler)
  Q_PROPERTY(
      bool canvasInterfaceEnabled READ CanvasInterfaceEnabled WRITE SetCanvasInterfaceEnabled NOTIFY stateChanged)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY stateChanged)

 public:
  using engine::Component::Component;
  ~Subcanvas() override;

  QPointer<QQuickItem> canvas;
  QPointer<QQuickItem> canvasGroup;
  bool disableBackButtonHandler = false;
  bool ignoreBackButtonHandler = false;
  bool doNotCloseOnBackButton = false;

  bool CanvasInterfaceEnabled() const { return interfaceEnabled_; }
  void SetCanvasInterfaceEnabled(bool enabled);
  bool IsOpen() const { return CanvasInterfaceEnabled(); }
  bool BackButtonHandlerPushed() const { return backButtonHandlerPushed_; }
  // The next opening pushes no entry of its own but counts one: the owner pushes its own and hands
  // it over with `AdoptBackAction`. Cleared by every close.
  bool ForceBackButtonHandler() const { return forceBackButtonHandler_; }
  void SetForceBackButtonHandler(bool force) { forceBackButtonHandler_ = force; }

  Q_INVOKABLE void Open();
  Q_INVOKABLE void Close();
  // Shows or hides without touching the back-key stack.
  Q_INVOKABLE void Toggle();
  // The back key's reaction: the components' default reaction, then closing unless told not to.
  Q_INVOKABLE void CloseWithDefaultAction();
  // Takes the canvas from the object this component sits on (an authoring aid).
  Q_INVOKABLE void Bind();
  void SendPopupEventMessage();

  // An entry that the owner pushed for this popup; the popup takes it off when it closes.
  void AdoptBackAction(BackButtonHandler::Token token);

 signals:
  void stateChanged();

 protected:
  void Awake() override;

 private:
  void ApplyToCanvas();
  void RemoveOwnEntries();
  // The board hub hears here that a big popup opened (false) or closed (true); it joins with the board.
  void SetHubBigPopupClosingTargeted(bool targeted) { (void)targeted; }

  bool interfaceEnabled_ = false;
  bool backButtonHandlerPushed_ = false;
  bool forceBackButtonHandler_ = false;
  QPointer<BackButtonHandler> entriesOn_;
  std::vector<BackButtonHandler::Token> entries_;
};

}  // namespace shell
