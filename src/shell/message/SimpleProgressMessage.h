#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "shell/message/ConsoleText.h"

namespace shell {

// The progress message of scenes without the real one: an opening becomes a line of an on-screen text;
// it never counts as open, and the close-button operations are refused.
class SimpleProgressMessage : public engine::Component, public platform::IPlatformProgressMessage {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* consoleText MEMBER consoleText)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> consoleText;

  void Close() override {}
  void Open(const QString& text) override { AppendConsoleLine(consoleText, text); }
  void ForceBackButtonActive() override {
    platform::ThrowNotImplemented("SimpleProgressMessage", "ForceBackButtonActive");
  }
  void CloseButtonPopup() override { platform::ThrowNotImplemented("SimpleProgressMessage", "CloseButtonPopup"); }
  void DisableCloseButton() override { platform::ThrowNotImplemented("SimpleProgressMessage", "DisableCloseButton"); }
  void PushCloseButton() override { platform::ThrowNotImplemented("SimpleProgressMessage", "PushCloseButton"); }
  QString MessageText() const override { return messageText_; }
  void SetMessageText(const QString& text) override { messageText_ = text; }
  bool IsOpen() const override { return false; }

 private:
  QString messageText_;
};

}  // namespace shell
