#pragma once

#include <QtCore/QObject>

#include "platform/time/NetworkTimeQueryState.h"

namespace platform {

// A component that waits for the trusted clock: told of every change of its query state. Subscribers
// register in their enable step and unregister in their disable step.
class INetworkTimeSubscriber {
 public:
  virtual ~INetworkTimeSubscriber() = default;

  // The subscriber's scene object; a subscriber whose object is gone is dropped unasked.
  virtual QObject* SubscriberObject() const = 0;
  virtual void OnNetworkTimeStateChange(NetworkTimeQueryState state) = 0;
};

}  // namespace platform
