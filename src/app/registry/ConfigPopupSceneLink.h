/*
 * Implements the scene interface of the settings window on top of the board hub and the registry,
 * so that the window needs neither of them directly. SingletonManager::Awake creates one and
 * passes it to the window with SetScene(). Queries about the board go through Hub() or Bar() and
 * fall back to neutral values when there is no board, while commands to the board do nothing then.
 * The notch margins go through the registry and the play log upload through static functions, so
 * those work without a board.
 */
#pragma once

#include <QPointer>

#include "board/features/IFeverManager.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/notch/BottomNotchOffsetGroup.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "shell/config/IConfigPopupScene.h"

namespace app {

// The settings window's way to the board, the registry's notch groups and the play log. Reads the
// published hub at each call, so a hub that goes with its scene reads as absent.
template <typename Registry>
class ConfigPopupSceneLink final : public shell::IConfigPopupScene {
 public:
  explicit ConfigPopupSceneLink(Registry* registry) : registry(registry) {}

  bool HasBoard() const override { return Hub() != nullptr; }
  bool LoadedAtLeastOnce() const override { return Hub() && Hub()->LoadedAtLeastOnce(); }
  bool CheatMode() const override { return Hub() && Hub()->CheatMode(); }
  int32_t UserPseudoId() const override { return Hub() ? static_cast<int32_t>(Hub()->UserPseudoId()) : 0; }
  int32_t LastConsumedServiceIndex() const override {
    return Hub() ? static_cast<int32_t>(Hub()->LastConsumedServiceIndex()) : 0;
  }
  // Zero stands for two cases here: no hub, or a hub without a special features group.
  int FastAutoMergerGatherCount() const override {
    board::ISpecialFeaturesGroup* bar = Bar();
    return bar ? bar->FastAutoMergerGatherCount() : 0;
  }
  int AutoMergerCount() const override {
    board::ISpecialFeaturesGroup* bar = Bar();
    return bar ? bar->GetAutoMergerCount() : 0;
  }
  // Without a board the scale is 1, which leaves a time multiplied by it unchanged, where 0 would
  // wipe it out.
  float FreeLuckyDrawTimeScale() const override { return Hub() ? Hub()->FreeLuckyDrawTimeScale() : 1.0F; }
  bool IsFeverUnlocked() const override { return Hub() && board::IFeverManager::IsFeverUnlocked(); }

  // Returns a filled copy, so the caller holds no link to the hub. Without a hub the readings keep
  // their default values.
  shell::CloudSaveReadings ReadCloudSaveState() const override {
    shell::CloudSaveReadings readings;
    board::IKelmoSpawner* hub = Hub();
    if (!hub) return readings;
    readings.kelmoMaxAgeSec.assign(hub->KelmoMaxAge().begin(), hub->KelmoMaxAge().end());
    readings.lastKelmoLevel = hub->LastKelmoLevel();
    readings.lastDailyRewardRedeemedIndex = hub->LastDailyRewardRedeemedIndex().ToLong();
    // The tables can be absent although the hub is there; the row count then keeps its default and
    // the other readings are still filled.
    if (const auto tables = core::Data::DataSet; tables && tables->DailyRewardData)
      readings.dailyRewardRowCount = static_cast<int>(tables->DailyRewardData->size());
    readings.gem = hub->Gem();
    return readings;
  }

  void ApplyBoardOption(shell::ConfigPopup::Option option, bool on) override {
    board::IKelmoSpawner* hub = Hub();
    if (!hub) return;
    using Option = shell::ConfigPopup::Option;
    switch (option) {
      case Option::HideSpawnEffect:
        hub->SetHideSpawnEffect(on);
        break;
      case Option::RewardVideoNewImage:
        hub->SetRewardVideoNewImage(on);
        break;
      case Option::HideScreenshotButton:
        hub->SetHideScreenshotButton(on);
        break;
      case Option::LuckyDrawSlow:
        hub->SetLuckyDrawSlow(on);
        break;
      case Option::DisableRoam:
        hub->SetDisableUpdateRoam(on);
        break;
      case Option::ShowNoMerge:
        hub->SetShowNoMerge(on);
        break;
      case Option::FastAutoMergerOnlyMode:
        hub->SetFastAutoMergerOnlyMode(on);
        break;
      case Option::LowLevelKelmoRemoval:
        hub->SetLowLevelKelmoRemoval(on);
        break;
      // Options without a case here have no setter on the hub to call, so they are passed over
      // without an error.
      default:
        break;
    }
  }

  void RefreshCurrencyTexts() override {
    if (board::IKelmoSpawner* hub = Hub()) {
      hub->RefreshRiceText();
      hub->RefreshGemText();
    }
  }

  void SetNotchMarginActive(bool bottom, bool active) override {
    if (!registry) return;
    if (bottom) {
      // The registry's lists may hold null entries, which are skipped.
      for (platform::BottomNotchOffsetGroup* group : registry->BottomNotchOffsetGroupList())
        if (group) group->SetNotchMarginActive(active);
    } else {
      for (platform::TopNotchOffsetGroup* group : registry->TopNotchOffsetGroupList())
        if (group) group->SetNotchMarginActive(active);
    }
  }

  // The texts are taken by value and moved on, so the upload does not depend on the caller's
  // strings. Each call passes a new shared string, so two uploads do not share one.
  engine::Routine UploadPlayLog(QString progressText, QString tag, QString detail) override {
    return online::KelmoLogManager::DumpAndUploadPlayLog(std::move(progressText), std::move(tag),
                                                         online::ErrorReporter::GetOrCreateErrorDeviceId(),
                                                         std::move(detail), std::make_shared<QString>());
  }

 private:
  // May be null, and callers must check the result each time instead of keeping it.
  static board::IKelmoSpawner* Hub() { return board::KelmoSpawner::Instance.Get(); }
  static board::ISpecialFeaturesGroup* Bar() { return Hub() ? Hub()->SpecialFeatureGroup() : nullptr; }

  // Turns null when the registry is destroyed, which SetNotchMarginActive() checks. QPointer also
  // requires Registry to be a QObject type.
  QPointer<Registry> registry;
};

}  // namespace app
