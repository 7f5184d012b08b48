#pragma once

#include <QStringList>

#include "engine/Component.h"

// Writes down the popup messages that reach it, in order.
class MessageRecorder : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;
  QStringList messages;

  Q_INVOKABLE void OpenPopup() { messages << "OpenPopup"; }
  Q_INVOKABLE void ClosePopup() { messages << "ClosePopup"; }
  Q_INVOKABLE void ExecuteClosePopupDefaultAction() { messages << "ExecuteClosePopupDefaultAction"; }
};
