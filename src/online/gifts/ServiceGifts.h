#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace online {

// The settings window's service button: fetches the player's service document, applies every entry
// that this game has not applied before, remembers the highest entry number (saved with the next
// save) and tells the player what arrived. Most gifts wait on plates beside the board.
class ServiceGifts : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static constexpr double kRequestTimeoutSec = 5.0;

  // One pass; a press while a pass is still running is ignored.
  Q_INVOKABLE void CheckAndReceiveService();
  engine::Routine CheckAndReceiveServiceCoro();

 private:
  std::shared_ptr<bool> running = std::make_shared<bool>(false);
};

}  // namespace online
