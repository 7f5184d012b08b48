#pragma once

#include <QPointer>
#include <QString>

#include "engine/Component.h"
#include "engine/Published.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "shell/popup/Subcanvas.h"

namespace shell {

// The modal progress message: a window with a text, and optionally a close button, that blocks every
// touch below it (the dialog included) while a platform call runs.
class ProgressMessage : public engine::Component, public platform::IPlatformProgressMessage {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(QString messageText READ MessageText WRITE SetMessageText NOTIFY changed)
  Q_PROPERTY(bool closeButtonVisible READ CloseButtonVisible NOTIFY changed)

 public:
  using engine::Component::Component;

  // Published by the scene registry; scenes without it publish the console fallback.
  static inline engine::Published<platform::IPlatformProgressMessage> Instance;

  QPointer<Subcanvas> subcanvas;

  void Close() override;
  // Sets the text and opens (modal; pushes its back-key entry unless told otherwise).
  void Open(const QString& text) override;
  // The next opening pushes no back-key entry of its own: `CloseButtonPopup` pushes one.
  void ForceBackButtonActive() override;
  // Shows the close button and lets the back key press it.
  void CloseButtonPopup() override;
  void DisableCloseButton() override;
  // The close button.
  Q_INVOKABLE void PushCloseButton() override;
  QString MessageText() const override { return messageText_; }
  void SetMessageText(const QString& text) override;
  bool IsOpen() const override { return subcanvas && subcanvas->IsOpen(); }
  bool CloseButtonVisible() const { return closeButtonVisible_; }

  Q_INVOKABLE void OpenPopup() {}
  Q_INVOKABLE void ClosePopup() {}

 signals:
  void changed();

 protected:
  void Awake() override;

 private:
  void SetCloseButtonVisible(bool visible);

  QString messageText_;
  bool closeButtonVisible_ = false;
};

// Opens the scene's progress message with this text, and closes it; nothing while no scene has
// published one.
void OpenProgress(const QString& text);
void CloseProgress();

// Shows the scene's progress message for as long as it lives, and closes it however the work that
// opened it ends: finished, failed, or a routine ended with its scene. It closes only the one it
// opened (one that went with its scene reads as absent). An empty text shows nothing.
class ProgressShown {
 public:
  explicit ProgressShown(const QString& text);
  ~ProgressShown();
  ProgressShown(const ProgressShown&) = delete;
  ProgressShown& operator=(const ProgressShown&) = delete;

 private:
  engine::Published<platform::IPlatformProgressMessage> shown_;
};

}  // namespace shell
