#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "platform/services/IPlatformShortMessage.h"
#include "shell/message/ConsoleText.h"

namespace shell {

// The toast of scenes without the real one: each message becomes a line of an on-screen text, silently.
class SimpleShortMessage : public engine::Component, public platform::IPlatformShortMessage {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* consoleText MEMBER consoleText)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> consoleText;

  void Show(const QString& msg, bool isError) override {
    (void)isError;
    AppendConsoleLine(consoleText, msg);
  }
};

}  // namespace shell
