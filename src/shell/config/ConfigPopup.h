#pragma once

#include <array>
#include <memory>

#include <QPointer>
#include <QStringList>

#include "core/tables/StrBaseData.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "platform/login/PlatformLogin.h"
#include "platform/time/NetworkTime.h"
#include "shell/popup/Subcanvas.h"
#include "shell/skin/PostprocessingBlur.h"

namespace shell {

class IConfigPopupScene;

// The settings window of the board scene. Each option lives in its toggle: the save is written from
// the toggles and a loaded save sets them, and setting a toggle to a new state runs its change
// handler, which applies the option: the window's own, the device's and, through the scene it is
// given, the board's. The template lays out the rows, the switches, sliders, language list and buttons.
class ConfigPopup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  // The board's idle blur, which the blur option switches on and off.
  Q_PROPERTY(shell::PostprocessingBlur* postprocessingBlur MEMBER postprocessingBlur)
  // Bumped on every toggle change, so that the template's rows read their states again.
  Q_PROPERTY(int togglesRevision READ TogglesRevision NOTIFY togglesChanged)
  Q_PROPERTY(bool bgmOn READ BgmOn WRITE SetBgmOn NOTIFY soundChanged)
  Q_PROPERTY(bool sfxOn READ SfxOn WRITE SetSfxOn NOTIFY soundChanged)
  Q_PROPERTY(double bgmVolume READ BgmVolume WRITE SetBgmVolume NOTIFY soundChanged)
  Q_PROPERTY(double sfxVolume READ SfxVolume WRITE SetSfxVolume NOTIFY soundChanged)
  // The position of the current language in the language list; setting it switches the language.
  Q_PROPERTY(int languageIndex READ LanguageIndex WRITE OnLanguageValueChanged NOTIFY languageChanged)
  // The language list's entries, each in the current language.
  Q_PROPERTY(QStringList languageNames READ LanguageNames NOTIFY languageChanged)
  Q_PROPERTY(QString appMetaInfo READ AppMetaInfoLine NOTIFY rowsChanged)
  Q_PROPERTY(QString userId READ GetUserId NOTIFY rowsChanged)
  // The trusted clock, read before a cloud save.
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(platform::PlatformAfterLogin* platformAfterLogin MEMBER platformAfterLogin)
  // Services of later screens; their rows show only when the scene has them. The notice manager and
  // the developer tools are called by their "Open", "ReportSaveData" and "ReportPlayLog" methods.
  Q_PROPERTY(QObject* noticeManager MEMBER noticeManager NOTIFY rowsChanged)
  Q_PROPERTY(QObject* admin MEMBER admin NOTIFY rowsChanged)
  Q_PROPERTY(shell::Subcanvas* logViewerSubcanvas MEMBER logViewerSubcanvas NOTIFY rowsChanged)
  // The service gifts, called by their "CheckAndReceiveService" method.
  Q_PROPERTY(QObject* serviceGifts MEMBER serviceGifts NOTIFY rowsChanged)
  // Which rows show, taken again at every opening.
  Q_PROPERTY(bool fastMergeRowsVisible READ FastMergeRowsVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool luckyDrawSlowRowVisible READ LuckyDrawSlowRowVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool vibrationGroupVisible READ VibrationGroupVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool mergeTabVisible READ MergeTabVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool etcGroupVisible READ EtcGroupVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool noticeNewImage READ NoticeNewImage NOTIFY rowsChanged)
  Q_PROPERTY(bool logoutVisible READ LogoutVisible NOTIFY rowsChanged)
  Q_PROPERTY(bool logoutInteractable READ LogoutInteractable NOTIFY logoutInteractableChanged)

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

  // The language list, top to bottom.
  static constexpr std::array<core::KelmoLanguageCode, 5> languageDropdownValueArray{
      core::KelmoLanguageCode::Ko, core::KelmoLanguageCode::Ch, core::KelmoLanguageCode::Tw,
      core::KelmoLanguageCode::Ja, core::KelmoLanguageCode::En};
  // The code's position in the language list, -1 when it has none.
  static int GetLanguageIndex(core::KelmoLanguageCode code);
  // "v" and the version, with the build line when the build carries one; "/ADM" in cheat mode.
  static QString GetAppMetaInfo();
  // The player's id with the game server: the pseudo id in three groups of three digits, "123-456-789".
  static QString ServiceId();
  static QString FormatServiceId(int32_t userPseudoId);
  // The player-id line: "ID: " with the service id and the last service gift taken, "ID: 123-456-789-004".
  static QString GetUserId();
  // The same line without the cheat mark, from the build facts given.
  static QString FormatAppMetaInfo(const QString& version, const QString& buildNumber,
                                   const QString& buildStartDateTime, const QString& platformBuildNumber);

  // The device's side of the options. The frame rate: 30 a second with performance mode off, more on.
  static void SetPerformanceMode(bool b);
  static void SetAlwaysOn(bool b);
  static void SetLockScreenOrientationFalse();
  static void SetLockScreenOrientationTrueByDeviceOrientation();
  static void SetBigNumberNotationOn(bool b);
  // The extra group (community, notice): for Korean systems, and in cheat mode.
  static bool EtcGroupVisible();

  // The document database's document root (a configuration value) and the notice collection's
  // postfix: empty for players, "Dev" for the developers' notices.
  static void SetBaseUrl(const QString& address);
  static QString BaseUrl();
  static void SetNoticeDbPostfix(const QString& postfix);
  static QString NoticeDbPostfix();
  // The notice collection: BaseUrl + "/notice" + the postfix.
  static QString NoticeDbUrl();
  // The service-gift collection: BaseUrl + "/service".
  static QString ServiceDbUrl();

  using engine::Component::Component;

  QPointer<Subcanvas> subcanvas;
  QPointer<PostprocessingBlur> postprocessingBlur;
  QPointer<platform::NetworkTime> networkTime;
  QPointer<platform::PlatformAfterLogin> platformAfterLogin;
  QPointer<QObject> noticeManager;
  QPointer<QObject> admin;
  QPointer<Subcanvas> logViewerSubcanvas;
  QPointer<QObject> serviceGifts;

  // The scene's board, notch groups and play log; the registry sets it. On setting, the board takes
  // every option's current state.
  void SetScene(std::shared_ptr<IConfigPopupScene> scene);

  // Starts or stops the idle blur's watchdog. A board scene without a blur logs an error; without a
  // board scene nothing is switched.
  void UpdateBlurWatchdog(bool b);

  // A toggle's state; setting a new state runs the option's change handler, the same state nothing.
  Q_INVOKABLE bool IsOn(Option option) const { return toggles[static_cast<int>(option)]; }
  Q_INVOKABLE void SetOn(Option option, bool on);
  int TogglesRevision() const { return togglesRevision; }

  // The music and effects switches and volumes are the sound's own; without a sound they read on and full.
  bool BgmOn() const;
  void SetBgmOn(bool on);
  bool SfxOn() const;
  void SetSfxOn(bool on);
  double BgmVolume() const;
  void SetBgmVolume(double volume);
  double SfxVolume() const;
  void SetSfxVolume(double volume);

  int LanguageIndex() const;
  void OnLanguageValueChanged(int index);
  QStringList LanguageNames() const;

  bool IsOpen() const { return subcanvas && subcanvas->IsOpen(); }
  Q_INVOKABLE void Open() {
    if (subcanvas) subcanvas->Open();
  }
  Q_INVOKABLE void CloseSubcanvas() {
    if (subcanvas) subcanvas->Close();
  }
  Q_INVOKABLE void PlayButtonClick() { PlayButtonClickOnlyIfTrue(true); }
  // For switches: a click only when switched on.
  Q_INVOKABLE void PlayButtonClickOnlyIfTrue(bool b);
  // The panel's messages: the switches take the sound's states and the panel springs in.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}
  Q_INVOKABLE void UpdateSoundToggleStates() { emit soundChanged(); }
  Q_INVOKABLE void UpdateLuckyDrawSlowToggleState();
  // The notice badges, shown only where the extra group is.
  Q_INVOKABLE void ActivateNoticeNewImage(bool b);

  // The buttons.
  Q_INVOKABLE void StartCloudSave();
  Q_INVOKABLE void StartCloudLoad();
  Q_INVOKABLE void OpenCommunity();
  Q_INVOKABLE void OpenPrivacyPolicy();
  Q_INVOKABLE void RequestUserReview();
  Q_INVOKABLE void OpenNotice();
  Q_INVOKABLE void ReportSaveData();
  Q_INVOKABLE void ReportPlayLog();
  Q_INVOKABLE void Logout();
  Q_INVOKABLE void ShowLeaderboard();
  Q_INVOKABLE void ShowAchievements();
  Q_INVOKABLE void OpenGatherButtonPowerDownPopup();
  Q_INVOKABLE void OpenCustomSpawnAtOncePopup();
  Q_INVOKABLE void OpenLogViewer();
  Q_INVOKABLE void CheckAndReceiveService();

  bool FastMergeRowsVisible() const { return fastMergeRowsVisible; }
  bool LuckyDrawSlowRowVisible() const { return luckyDrawSlowRowVisible; }
  bool VibrationGroupVisible() const { return vibrationGroupVisible; }
  bool MergeTabVisible() const { return mergeTabVisible; }
  bool NoticeNewImage() const { return noticeNewImage; }
  bool LogoutVisible() const { return logoutVisible; }
  bool LogoutInteractable() const { return logoutInteractable; }
  QString AppMetaInfoLine() const { return GetAppMetaInfo(); }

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
  void togglesChanged();
  void soundChanged();
  void languageChanged();
  void appear();
  void rowsChanged();
  void logoutInteractableChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyOption(Option option, bool on);
  engine::Routine CloudSaveAfterOddStateCheck();

  std::array<bool, kOptionCount> toggles{};
  int togglesRevision = 0;
  std::shared_ptr<IConfigPopupScene> scene;
  bool fastMergeRowsVisible = false;
  bool luckyDrawSlowRowVisible = false;
  bool vibrationGroupVisible = false;
  bool mergeTabVisible = false;
  bool noticeNewImage = false;
  bool logoutVisible = false;
  bool logoutInteractable = false;
};

}  // namespace shell
