#pragma once

#include <array>

#include "core/tables/StrBaseData.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace shell {

// The settings window of the board scene. Each option lives in its toggle: the save is written from
// the toggles and a loaded save sets them, and setting a toggle to a new state runs its change
// handler, which applies the option. The window itself (rows, sliders, language list, cloud buttons)
// comes later; until then the toggles are held here and the options that only the data holder
// applies take effect, while the board's own options are kept for the save.
class ConfigPopup : public engine::Component {
  Q_OBJECT

 public:
  // The option toggles, in the order the save stores and applies them.
  enum class Option {
    Notch,
    BottomNotch,
    PerformanceMode,
    LockScreenOrientation,
    AlwaysOn,
    BigNumberNotation,
    BigScreen,
    HideSpawnEffect,
    RewardVideoNewImage,
    HideScreenshotButton,
    LuckyDrawSlow,
    DisableKelmoSort,
    BlurWatchdog,
    VibrateOnFeverPrologue,
    DisableRoam,
    ShowNoMerge,
    FastAutoMergerOnlyMode,
    LowLevelKelmoRemoval,
    ShowKelmoCount,
  };
  Q_ENUM(Option)
  static constexpr int kOptionCount = static_cast<int>(Option::ShowKelmoCount) + 1;

  static inline engine::Published<ConfigPopup> Instance;

  using engine::Component::Component;

  // A toggle's state; setting a new state runs the option's change handler, the same state nothing.
  Q_INVOKABLE bool IsOn(Option option) const { return toggles[static_cast<int>(option)]; }
  Q_INVOKABLE void SetOn(Option option, bool on);

  bool IsNotchOn() const { return IsOn(Option::Notch); }
  void SetIsNotchOn(bool on) { SetOn(Option::Notch, on); }
  bool IsBottomNotchOn() const { return IsOn(Option::BottomNotch); }
  void SetIsBottomNotchOn(bool on) { SetOn(Option::BottomNotch, on); }
  bool IsPerformanceModeOn() const { return IsOn(Option::PerformanceMode); }
  void SetIsPerformanceModeOn(bool on) { SetOn(Option::PerformanceMode, on); }
  bool IsLockScreenOrientationOn() const { return IsOn(Option::LockScreenOrientation); }
  void SetIsLockScreenOrientationOn(bool on) { SetOn(Option::LockScreenOrientation, on); }
  bool IsAlwaysOnOn() const { return IsOn(Option::AlwaysOn); }
  void SetIsAlwaysOnOn(bool on) { SetOn(Option::AlwaysOn, on); }
  bool IsBigNumberNotationOn() const { return IsOn(Option::BigNumberNotation); }
  void SetIsBigNumberNotationOn(bool on) { SetOn(Option::BigNumberNotation, on); }
  bool IsBigScreenOn() const { return IsOn(Option::BigScreen); }
  void SetIsBigScreenOn(bool on) { SetOn(Option::BigScreen, on); }
  bool IsHideSpawnEffectOn() const { return IsOn(Option::HideSpawnEffect); }
  void SetIsHideSpawnEffectOn(bool on) { SetOn(Option::HideSpawnEffect, on); }
  bool IsRewardVideoNewImageOn() const { return IsOn(Option::RewardVideoNewImage); }
  void SetIsRewardVideoNewImageOn(bool on) { SetOn(Option::RewardVideoNewImage, on); }
  bool IsHideScreenshotButtonOn() const { return IsOn(Option::HideScreenshotButton); }
  void SetIsHideScreenshotButtonOn(bool on) { SetOn(Option::HideScreenshotButton, on); }
  // The name says fast, but the toggle is the slow lucky draw's, and so is the saved flag.
  bool IsLuckyDrawFastOn() const { return IsOn(Option::LuckyDrawSlow); }
  void SetIsLuckyDrawFastOn(bool on) { SetOn(Option::LuckyDrawSlow, on); }
  // Stored and restored only.
  bool IsDisableKelmoSortOn() const { return IsOn(Option::DisableKelmoSort); }
  void SetIsDisableKelmoSortOn(bool on) { SetOn(Option::DisableKelmoSort, on); }
  bool IsBlurWatchdogOn() const { return IsOn(Option::BlurWatchdog); }
  void SetIsBlurWatchdogOn(bool on) { SetOn(Option::BlurWatchdog, on); }
  bool IsVibrateOnFeverPrologueOn() const { return IsOn(Option::VibrateOnFeverPrologue); }
  void SetIsVibrateOnFeverPrologueOn(bool on) { SetOn(Option::VibrateOnFeverPrologue, on); }
  bool IsDisableRoamOn() const { return IsOn(Option::DisableRoam); }
  void SetIsDisableRoamOn(bool on) { SetOn(Option::DisableRoam, on); }
  bool IsShowNoMergeOn() const { return IsOn(Option::ShowNoMerge); }
  void SetIsShowNoMergeOn(bool on) { SetOn(Option::ShowNoMerge, on); }
  bool IsFastAutoMergerOnlyModeOn() const { return IsOn(Option::FastAutoMergerOnlyMode); }
  void SetIsFastAutoMergerOnlyModeOn(bool on) { SetOn(Option::FastAutoMergerOnlyMode, on); }
  bool IsLowLevelKelmoRemovalOn() const { return IsOn(Option::LowLevelKelmoRemoval); }
  void SetIsLowLevelKelmoRemovalOn(bool on) { SetOn(Option::LowLevelKelmoRemoval, on); }
  // Read by the collection book when it fills its entries.
  bool IsShowKelmoCountOn() const { return IsOn(Option::ShowKelmoCount); }
  void SetIsShowKelmoCountOn(bool on) { SetOn(Option::ShowKelmoCount, on); }

  // Switches the display language, as choosing it in the language list does; the current one changes
  // nothing.
  void EnableLanguage(core::KelmoLanguageCode code);

 signals:
  // A toggle changed state; the board applies its own options from here.
  void optionChanged(shell::ConfigPopup::Option option, bool on);

 private:
  void ApplyOption(Option option, bool on);

  std::array<bool, kOptionCount> toggles{};
};

}  // namespace shell
