#pragma once

#include "engine/Component.h"

namespace platform {

// The support report button: a mail to the address of the configuration, with its title, subject and
// text from the game's texts and a fresh cloud blob attached, handed to the platform. A failure is
// logged; the game goes on.
class PlatformReport : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void ReportBugByMailSaveFileOnUiThread();
};

}  // namespace platform
