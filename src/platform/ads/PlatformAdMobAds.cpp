/*
 * Runs the rewarded videos from loading to payment. Start() creates one ad slot and attaches a
 * relay, which carries the network's events to the handlers on the main thread.
 * TryShowRewardedAd() stores the caller's context and shows the loaded video; the earned-reward
 * event then only sets a flag, and the close event pays for the stored context if the flag is set.
 * Closing also requests the next video, so the same slot serves one video after another.
 */
#include "platform/ads/PlatformAdMobAds.h"

#include "engine/Log.h"
#include "engine/Loop.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/sdk/Sdk.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

// Stands between the network's threads and the component: it copies each event and posts its step
// to the main thread, where the component is looked up again (it may be gone by then).
class PlatformAdMobAdsInit::Relay final : public IRewardedAdListener, public std::enable_shared_from_this<Relay> {
 public:
  Relay(PlatformAdMobAdsInit* target, engine::Loop* loop) : target_(target), loop_(loop) {}

  void OnLoaded() override {
    Post([](PlatformAdMobAdsInit& c) { c.HandleOnAdLoaded(); });
  }
  void OnFailedToLoad(const QString& message) override {
    // The text is captured by value because the step runs later, when the reference passed by the
    // network may no longer be valid.
    Post([message](PlatformAdMobAdsInit& c) { c.HandleAdFailedToLoad(message); });
  }
  void OnOpening() override {
    Post([](PlatformAdMobAdsInit& c) { c.HandleAdOpening(); });
  }
  void OnClosed() override {
    Post([](PlatformAdMobAdsInit& c) { c.HandleAdClosed(); });
  }
  void OnFailedToShow(const QString& message) override {
    Post([message](PlatformAdMobAdsInit& c) { c.HandleAdFailedToShow(message); });
  }
  void OnImpressionRecorded() override {
    Post([](PlatformAdMobAdsInit& c) { c.HandleAdDidRecordImpression(); });
  }
  void OnUserEarnedReward(double amount, const QString& type) override {
    Post([amount, type](PlatformAdMobAdsInit& c) { c.HandleUserEarnedReward(amount, type); });
  }
  void OnPaid() override {
    Post([](PlatformAdMobAdsInit& c) { c.HandlePaidEvent(); });
  }

 private:
  // The posted work keeps the relay alive; the component is looked at only there, on the main thread.
  template <class Step>
  void Post(Step step) {
    // shared_from_this() needs the relay to be owned by a shared_ptr, which is why Start() builds
    // it with make_shared.
    loop_->Post([self = shared_from_this(), step = std::move(step)] {
      if (PlatformAdMobAdsInit* component = self->target_.data()) step(*component);
    });
  }

  QPointer<PlatformAdMobAdsInit> target_;
  engine::Loop* loop_;
};

PlatformAdMobAdsInit::~PlatformAdMobAdsInit() {
  // The slot is null when Start() returned early. Steps already posted to the loop still run after
  // this, but find the component pointer cleared and do nothing.
  if (rewardBasedVideo) rewardBasedVideo->SetListener(nullptr);
}

void PlatformAdMobAdsInit::Start() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.Start()"));
  IAdNetwork* network = Sdk::AdNetwork();
  engine::Loop* loop = engine::Loop::Current();
  // Without a network or a main loop the slot stays null: load requests then do nothing, and an
  // online TryShowRewardedAd() ends in the ads error dialog.
  if (!network || !loop) return;
  network->Initialize([] {});
  network->SetTestDeviceIds({PlatformSettings::Current().adTestDeviceId});
  network->SetApplicationMuted(true);
  PlatformInterface* table = PlatformInterface::Instance;
  // The scene's configuration takes precedence; the general settings serve only when the table or
  // its configuration is absent.
  const QString adUnitId =
      table && table->config ? table->config->GetAdMobRewardVideoAdUnitId() : PlatformSettings::Current().adUnitId;
  rewardBasedVideo = network->CreateRewardedAd(adUnitId);
  relay_ = std::make_shared<Relay>(this, loop);
  // Attached before the first load is requested, so that the load's answer has somewhere to go.
  rewardBasedVideo->SetListener(relay_);
  RequestRewardBasedVideo();
}

void PlatformAdMobAdsInit::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->Load();
}

void PlatformAdMobAdsInit::HandleOnAdLoaded() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleOnAdLoaded"));
}

void PlatformAdMobAdsInit::HandleAdFailedToLoad(const QString& message) {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleAdFailedToLoad"));
  PlatformInterface::LogLine(QStringLiteral("    Message: ") + message);
  PlatformAdMobAds::HandleFailedToLoad();
}

void PlatformAdMobAdsInit::HandleAdOpening() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleAdOpening"));
  // Cleared for each video so that an earlier reward cannot pay for this one. Video A earns its
  // reward and is paid at close; if video B is then closed early, the flag is still false from
  // this line and nothing is paid.
  shouldBeRewarded = false;
  PlatformInterface* table = PlatformInterface::Instance;
  // The component passes itself here and again in HandleAdClosed(), so both calls name the same
  // source; keep the two in step.
  if (table && table->backgroundTimeCompensator) table->backgroundTimeCompensator->BeginBackgroundState(this);
}

void PlatformAdMobAdsInit::HandleAdClosed() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleAdClosed"));
  RequestRewardBasedVideo();
  // Payment waits for the close instead of happening when the reward is reported. It runs before
  // the background state ends below.
  if (shouldBeRewarded && platformAdMobAds) platformAdMobAds->HandleRewarded();
  PlatformInterface* table = PlatformInterface::Instance;
  if (table && table->backgroundTimeCompensator) table->backgroundTimeCompensator->EndBackgroundState(this);
}

void PlatformAdMobAdsInit::HandleAdFailedToShow(const QString& message) {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleAdFailedToShow"));
  PlatformInterface::LogLine(QStringLiteral("    Message: ") + message);
  PlatformAdMobAds::HandleFailedToLoad();
}

void PlatformAdMobAdsInit::HandleAdDidRecordImpression() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleAdDidRecordImpression"));
}

void PlatformAdMobAdsInit::HandleUserEarnedReward(double amount, const QString& type) {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandleUserEarnedReward"));
  PlatformInterface::LogFormat(QStringLiteral("HandleRewardBasedVideoRewarded event received for {0} {1}"),
                               {amount, type});
  // The amount and type are only logged; what the player receives follows from the context stored
  // by TryShowRewardedAd().
  shouldBeRewarded = true;
}

void PlatformAdMobAdsInit::HandlePaidEvent() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAdMobAdsInit.HandlePaidEvent"));
}

void PlatformAdMobAds::TryShowRewardedAd(std::any context) {
  // Checked before the slot, so an offline player gets the internet dialog even when a video is
  // already loaded.
  if (!Sdk::IsInternetReachable()) {
    PlatformInterface* table = PlatformInterface::Instance;
    if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog(); dialog && table->text)
      dialog->Open(table->text->Str_InternetRequiredForAds());
    return;
  }
  PlatformAdMobAdsInit* init = PlatformAdMobAdsInit::Instance;
  IRewardedAd* video = init ? init->RewardBasedVideo() : nullptr;
  if (video && video->IsLoaded()) {
    // Stored before Show(), since HandleRewarded() reads it once the video has closed. A request
    // that shows nothing leaves the earlier context as it was.
    adContext = std::move(context);
    video->Show();
    return;
  }
  engine::Log::Error(QStringLiteral("Ad not ready!"));
  ShowAdsErrorPopup();
}

void PlatformAdMobAds::HandleRewarded() {
  PlatformInterface* table = PlatformInterface::Instance;
  if (table && table->ads) table->ads->HandleRewarded(adContext);
}

void PlatformAdMobAds::HandleFailedToLoad() {
  engine::Log::Warning(QStringLiteral("HandleFailedToLoad"));
  if (!Sdk::IsInternetReachable()) PlatformInterface::Toast(QStringLiteral("Ad Failed To Load (No Internet)"), false);
}

void PlatformAdMobAds::ShowAdsErrorPopup() {
  PlatformInterface* table = PlatformInterface::Instance;
  if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog(); dialog && table->text)
    dialog->Open(table->text->Str_AdMobError());
}

}  // namespace platform
