/*
 * Acts as an ad service for rewarded videos: Load answers after a delay, Show hands the video to
 * the current LocalAdScreen, and the screen's two callbacks travel back to the listener as reward
 * and close. The settings are read at each call, so a change applies to the next Load or Show of
 * an existing ad. The listener and both flags sit in one shared State, which lets a late callback
 * find out whether its ad still exists.
 */
#include "platform/local/LocalAdNetwork.h"

#include "platform/local/Later.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

// One video slot. Its answers come later, so they hold its state weakly: an ad destroyed meanwhile
// answers nothing.
class LocalRewardedAd final : public IRewardedAd {
 public:
  void SetListener(std::shared_ptr<IRewardedAdListener> listener) override { state_->listener = std::move(listener); }

  void Load() override {
    if (state_->loading || state_->loaded) return;
    const LocalOutcome outcome = PlatformSettings::Current().localAdLoad;
    // Leaves before `loading` is set, so a stalled ad isn't blocked: a later Load reads the
    // setting afresh and can succeed.
    if (outcome == LocalOutcome::Stall) return;
    state_->loading = true;
    RunLater(LocalAdNetwork::kLoadSec, [weak = std::weak_ptr(state_), outcome] {
      auto state = weak.lock();
      if (!state) return;
      state->loading = false;
      if (outcome == LocalOutcome::Succeed) {
        state->loaded = true;
        if (state->listener) state->listener->OnLoaded();
      } else if (state->listener) {
        state->listener->OnFailedToLoad(QStringLiteral("No fill: the local ad network was told to fail loads."));
      }
    });
  }

  bool IsLoaded() const override { return state_->loaded; }

  void Show() override {
    auto& listener = state_->listener;
    LocalAdScreen* screen = LocalAdScreen::Current();
    QString failure;
    if (!state_->loaded) {
      failure = QStringLiteral("The ad is not loaded.");
    } else if (PlatformSettings::Current().localAdShow == LocalOutcome::Fail) {
      failure = QStringLiteral("The local ad network was told to fail shows.");
    } else if (!screen) {
      failure = QStringLiteral("The scene has no screen to show the ad on.");
    }
    if (!failure.isEmpty()) {
      if (listener) listener->OnFailedToShow(failure);
      return;
    }
    // One load pays for one show. The flag is cleared before the listener hears anything, so a
    // Load made from one of its callbacks starts a new load instead of returning early.
    state_->loaded = false;
    // Fail was turned away above, so false here means Stall: the video opens but never reaches its
    // reward.
    const bool pays = PlatformSettings::Current().localAdShow == LocalOutcome::Succeed;
    std::weak_ptr weak(state_);
    if (listener) listener->OnOpening();
    screen->Play(
        PlatformSettings::Current().localAdSeconds, pays,
        [weak] {
          if (auto state = weak.lock(); state && state->listener) state->listener->OnUserEarnedReward(1, "Reward");
        },
        [weak] {
          if (auto state = weak.lock(); state && state->listener) state->listener->OnClosed();
        });
    if (listener) {
      listener->OnImpressionRecorded();
      listener->OnPaid();
    }
  }

 private:
  struct State {
    std::shared_ptr<IRewardedAdListener> listener;
    bool loading = false;
    bool loaded = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

LocalAdNetwork& LocalAdNetwork::Instance() {
  static LocalAdNetwork network;
  return network;
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
  if (onComplete) RunLater(0, std::move(onComplete));
}

std::unique_ptr<IRewardedAd> LocalAdNetwork::CreateRewardedAd(const QString&) {
  return std::make_unique<LocalRewardedAd>();
}

}  // namespace platform
