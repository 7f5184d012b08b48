#pragma once

#include <QString>

#include "engine/Component.h"

namespace devtools {

// Shows a service command as it arrived, in the one-button dialog.
class ServiceCommandHandler : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void Handle(const QString& command);
  // Asks for a command in the text-entry dialog, then handles it.
  Q_INVOKABLE void AskAndHandle();
};

}  // namespace devtools
