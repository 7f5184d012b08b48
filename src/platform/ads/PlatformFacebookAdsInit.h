#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"

namespace platform {

// The second ad network, present only as its settings: nothing loads or shows its ads.
class PlatformFacebookAdsInit : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static inline QPointer<PlatformFacebookAdsInit> Instance;

  // The placement id of the service table's configuration.
  static QString PLACEMENT_ID();

  bool IsLoaded = false;
  bool IsAdCurrentlyCalled = true;

 protected:
  // Publishes itself; outside the editor it reads the test devices of the configuration.
  void Awake() override;
};

}  // namespace platform
