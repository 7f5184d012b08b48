#pragma once

#include "engine/Component.h"

namespace platform {

// The third ad network, present only as its settings: nothing reads them.
class ThirdAdNetworkInit : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static constexpr const char* kPlacementId = "rewardedVideo";

  QString GameId() const;
  bool TestMode() const;
  bool UseAds() const;
};

}  // namespace platform
