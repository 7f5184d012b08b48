#pragma once

#include <any>
#include <memory>

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "platform/sdk/IAdNetwork.h"

namespace platform {

class PlatformAdMobAds;

// Keeps one rewarded video of the ad network loaded and turns its events into the game's steps: the
// background state while a video is on screen (game time and sound stop), and the reward when a
// video closes after the network reported it. The network raises its events on its own threads; each
// handler only copies the event's data and posts the work to the main thread, in the order raised.
class PlatformAdMobAdsInit : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(platform::PlatformAdMobAds* platformAdMobAds MEMBER platformAdMobAds)

 public:
  using engine::Component::Component;
  ~PlatformAdMobAdsInit() override;

  // Published by the scene registry.
  static inline QPointer<PlatformAdMobAdsInit> Instance;

  // Asks the rewarded-ad slot to load a video.
  void RequestRewardBasedVideo();
  void TestMediation() {}

  IRewardedAd* RewardBasedVideo() const { return rewardBasedVideo.get(); }
  // The network reported the reward for the video now on screen.
  bool ShouldBeRewarded() const { return shouldBeRewarded; }

  // The eight event steps, on the main thread.
  void HandleOnAdLoaded();
  void HandleAdFailedToLoad(const QString& message);
  void HandleAdOpening();
  void HandleAdClosed();
  void HandleAdFailedToShow(const QString& message);
  void HandleAdDidRecordImpression();
  void HandleUserEarnedReward(double amount, const QString& type);
  void HandlePaidEvent();

  QPointer<PlatformAdMobAds> platformAdMobAds;
  bool shouldBeRewarded = false;
  std::unique_ptr<IRewardedAd> rewardBasedVideo;

 protected:
  // Initialises the network (muted, with the test device), creates the slot and loads the first video.
  void Start() override;

 private:
  class Relay;
  std::shared_ptr<Relay> relay_;
};

// Shows a rewarded video on request and hands its context to the game's reward handler.
class PlatformAdMobAds : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Published by the scene registry.
  static inline QPointer<PlatformAdMobAds> Instance;

  // Offline: the dialog that ads need the internet. A loaded video: shows it for this context. Else
  // the error "Ad not ready!" and the ads error dialog.
  void TryShowRewardedAd(std::any adContext);
  // The service table's reward handler with the context of the video last shown.
  void HandleRewarded();
  // Logged; offline also a toast.
  static void HandleFailedToLoad();
  void ShowAdsErrorPopup();

  std::any adContext;
};

}  // namespace platform
