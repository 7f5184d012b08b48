#pragma once

#include "platform/sdk/IAdNetwork.h"

namespace platform {

// The ad network of this computer: its rewarded videos are a stand-in of our own, played on the
// scene's LocalAdScreen. A load answers after a moment; how loads and shows go comes from the
// platform settings (localAdLoad, localAdShow, localAdSeconds). It plays without sending anything
// anywhere.
class LocalAdNetwork final : public IAdNetwork {
 public:
  static constexpr double kLoadSec = 1.0;

  static LocalAdNetwork& Instance();

  void Initialize(std::function<void()> onComplete) override;
  void SetTestDeviceIds(const QStringList& ids) override { testDeviceIds_ = ids; }
  void SetApplicationMuted(bool muted) override { muted_ = muted; }
  std::unique_ptr<IRewardedAd> CreateRewardedAd(const QString& adUnitId) override;

  QStringList TestDeviceIds() const { return testDeviceIds_; }
  bool Muted() const { return muted_; }

 private:
  QStringList testDeviceIds_;
  bool muted_ = false;
};

}  // namespace platform
