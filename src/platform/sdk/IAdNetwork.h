#pragma once

#include <functional>
#include <memory>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform {

// What a rewarded ad reports. The network calls these on threads of its own, so a listener must only
// copy what it needs and hand the work to the main thread.
class IRewardedAdListener {
 public:
  virtual ~IRewardedAdListener() = default;

  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(const QString& message) = 0;
  virtual void OnOpening() = 0;
  virtual void OnClosed() = 0;
  virtual void OnFailedToShow(const QString& message) = 0;
  virtual void OnImpressionRecorded() = 0;
  virtual void OnUserEarnedReward(double amount, const QString& type) = 0;
  virtual void OnPaid() = 0;
};

// One rewarded video slot: load a video, then show it once.
class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  // The listener must outlive the ad or be cleared first.
  virtual void SetListener(std::shared_ptr<IRewardedAdListener> listener) = 0;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// The ad network's entry points.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void SetTestDeviceIds(const QStringList& ids) = 0;
  // Ads play without sound while muted.
  virtual void SetApplicationMuted(bool muted) = 0;
  virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const QString& adUnitId) = 0;
};

}  // namespace platform
