/*
 * Carries the player's choices from the settings window to the device, the game data, the sound
 * and the board scene, and works out which rows show and what the text lines say. An option
 * travels through SetOn, which stores the toggle, lets ApplyOption route it to its owner and then
 * signals. Sound and language have no toggle here: they are read from and written to their owners.
 * The static functions reach the window through `Instance` and fall back to plain defaults when it
 * or its scene is absent. OpenPopup takes the row states afresh before the panel appears.
 */
#include "shell/config/ConfigPopup.h"

#include <exception>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Build.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "platform/backend/Platform.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/device/AppMetaInfo.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Vibration.h"
#include "platform/login/PlatformLogin.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "platform/services/PlatformSettings.h"
#include "shell/config/IConfigPopupScene.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/sound/Sound.h"

namespace shell {

namespace {

// Data holds the language while it exists, the display settings otherwise. EnableLanguage writes
// by the same choice; if the two differed, a switch could be stored where this does not look.
core::KelmoLanguageCode CurrentLanguage() {
  if (core::Data* data = core::Data::Instance.Get()) return data->CurrentLanguageCode();
  return core::DisplaySettings::Current().CurrentLanguageCode;
}

}  // namespace

int ConfigPopup::GetLanguageIndex(core::KelmoLanguageCode code) {
  for (size_t i = 0; i < languageDropdownValueArray.size(); ++i)
    if (languageDropdownValueArray[i] == code) return static_cast<int>(i);
  return -1;
}

QString ConfigPopup::FormatAppMetaInfo(const QString& version, const QString& buildNumber,
                                       const QString& buildStartDateTime, const QString& platformBuildNumber) {
  // Without a build number the other build facts are dropped as well: version 1.2 reads "v1.2
  // [UNKNOWN]".
  if (buildNumber.isEmpty()) return QStringLiteral("v%1 [UNKNOWN]").arg(version);
  // One arg() call with all four values fills the places in a single pass, so a percent sign
  // inside a value is not taken for a place marker.
  return QStringLiteral("v%1#%2 %3 [%4]").arg(version, buildNumber, buildStartDateTime, platformBuildNumber);
}

QString ConfigPopup::FormatServiceId(int32_t userPseudoId) {
  // Pads to at least three digits: 1234567 becomes "001-234-567". The first group is not cut, so
  // an id of a thousand million or more gives it four digits.
  const auto group = [](int64_t value) { return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')); };
  const int64_t id = userPseudoId;
  return group(id / 1'000'000) + QLatin1Char('-') + group((id / 1000) % 1000) + QLatin1Char('-') + group(id % 1000);
}

QString ConfigPopup::ServiceId() {
  ConfigPopup* popup = Instance.Get();
  return FormatServiceId(popup && popup->scene ? popup->scene->UserPseudoId() : 0);
}

QString ConfigPopup::GetUserId() {
  ConfigPopup* popup = Instance.Get();
  // With no window or no scene both parts fall back to zero, and the line reads "ID:
  // 000-000-000-000".
  const int64_t gift = popup && popup->scene ? popup->scene->LastConsumedServiceIndex() : 0;
  return QStringLiteral("ID: %1-%2").arg(ServiceId()).arg(gift, 3, 10, QLatin1Char('0'));
}

QString ConfigPopup::GetAppMetaInfo() {
  const platform::AppMetaInfo& info = platform::AppMetaInfo::Load();
  // A build that no pipeline numbered carries no build facts worth showing.
  const QString buildNumber = info.IsTemporaryBuild() ? QString() : info.buildNumber;
  // A desktop build shows both phone numbers, Android's first.
  const QString platformBuild = QStringLiteral("%1,%2").arg(info.androidBundleVersionCode).arg(info.iosBuildNumber);
  QString line =
      FormatAppMetaInfo(QStringLiteral(KELMO_VERSION_TEXT), buildNumber, info.buildStartDateTime, platformBuild);
  ConfigPopup* popup = Instance.Get();
  if (popup && popup->scene && popup->scene->CheatMode()) line += QStringLiteral("/ADM");
  return line;
}

void ConfigPopup::SetPerformanceMode(bool b) {
  // The 120 Hz preference is read at each call, so a change to it has no effect here until the
  // mode is set again.
  engine::Game::SetTargetFrameRate(TargetFrameRateFor(
      b, engine::Build::editor, core::KelmoPlayerPrefs::GetInt(QStringLiteral("TargetFrameRateTo120Hz"), 0)));
}

void ConfigPopup::SetAlwaysOn(bool b) {
  platform::DeviceScreen::sleepTimeout =
      b ? platform::DeviceScreen::kNeverSleep : platform::DeviceScreen::kSystemSetting;
}

void ConfigPopup::SetLockScreenOrientationFalse() {
  platform::DeviceScreen::orientation = platform::ScreenOrientation::AutoRotation;
}

void ConfigPopup::SetLockScreenOrientationTrueByDeviceOrientation() {
  // `heldOrientation` is read at this moment, so the lock is worked out from how the device is
  // held when the option is switched on.
  platform::DeviceScreen::orientation = platform::LockedOrientationFor(platform::DeviceScreen::heldOrientation);
}

void ConfigPopup::SetBigNumberNotationOn(bool b) {
  // The flag is stored before the refresh, so that the currency texts can be redrawn in the new
  // notation.
  if (core::Data* data = core::Data::Instance.Get()) data->SetIsBigNumberNotationOn(b);
  ConfigPopup* popup = Instance.Get();
  if (popup && popup->scene) popup->scene->RefreshCurrencyTexts();
}

bool ConfigPopup::EtcGroupVisible() {
  if (core::KelmoApplication::SystemLanguage() == core::SystemLanguage::Korean) return true;
  ConfigPopup* popup = Instance.Get();
  return popup && popup->scene && popup->scene->CheatMode();
}

namespace {

// A function-local static is built on first use, so the address can be set before any window
// exists, even during static initialisation.
QString& DocumentBase() {
  static QString base;
  return base;
}

QString& NoticePostfix() {
  static QString postfix;
  return postfix;
}

// A back-end that cannot serve a button's request (the console's raises for most of them) ends it with
// the reason in the log; the settings stay open and the game goes on.
template <typename Call>
void CallPlatform(const char* what, Call call) {
  platform::IPlatformBase* active = platform::Platform::Instance();
  // With no active platform the request is dropped without a log entry.
  if (!active) return;
  try {
    call(*active);
  } catch (const std::exception& e) {
    // A failed logout, for example, is logged as "ConfigPopup.Logout: " followed by the
    // exception's text.
    engine::Log::Error(QStringLiteral("ConfigPopup.%1: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
  }
}

}  // namespace

void ConfigPopup::SetBaseUrl(const QString& address) {
  // One slash joins the root and a path, however the root was written.
  QString base = address;
  // "root//" becomes "root", from which NoticeDbUrl makes "root/notice" plus the postfix.
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  DocumentBase() = base;
}

QString ConfigPopup::BaseUrl() {
  return DocumentBase();
}

void ConfigPopup::SetNoticeDbPostfix(const QString& postfix) {
  NoticePostfix() = postfix;
}

QString ConfigPopup::NoticeDbPostfix() {
  return NoticePostfix();
}

QString ConfigPopup::NoticeDbUrl() {
  return BaseUrl() + QStringLiteral("/notice") + NoticeDbPostfix();
}

QString ConfigPopup::ServiceDbUrl() {
  return BaseUrl() + QStringLiteral("/service");
}

void ConfigPopup::SetScene(std::shared_ptr<IConfigPopupScene> newScene) {
  scene = std::move(newScene);
  // Null is accepted and detaches the scene; the toggles keep their states for the next one.
  if (!scene) return;
  // Hands over every option, including those that ApplyOption does not send this way, such as
  // Notch, so ApplyBoardOption has to accept them all. The cast relies on the enum running from 0
  // without gaps.
  for (int i = 0; i < kOptionCount; ++i)
    scene->ApplyBoardOption(static_cast<Option>(i), toggles[static_cast<size_t>(i)]);
}

void ConfigPopup::Awake() {
  // Until the save is loaded the game runs at the frame rate of performance mode off, the toggle's
  // first state, so that loading a save with the mode off needs no change.
  if (scene && scene->LoadedAtLeastOnce()) {
    // A loaded save may already have set the frame rate through its toggle, so the mode is left
    // alone here.
    engine::Log::Error(QStringLiteral("Logic error: Initialized after loaded!"));
  } else {
    SetPerformanceMode(false);
  }
  // The language list follows every switch of the language, wherever it came from.
  if (core::FontManager* fonts = core::FontManager::Instance.Get())
    connect(fonts, &core::FontManager::languageChanged, this, &ConfigPopup::languageChanged, Qt::UniqueConnection);
}

void ConfigPopup::SetOn(Option option, bool on) {
  bool& toggle = toggles[static_cast<int>(option)];
  // The toggles start out false, so loading a false value stops here and applies nothing. A
  // default that must take effect without a change has to be applied elsewhere, as Awake does for
  // the frame rate.
  if (toggle == on) return;
  // Stored before the option is applied, so code called from ApplyOption that asks IsOn gets the
  // new state. The revision is raised before `togglesChanged` for the same reason: rows bound to
  // it read the new number.
  toggle = on;
  ++togglesRevision;
  ApplyOption(option, on);
  emit optionChanged(option, on);
  emit togglesChanged();
}

void ConfigPopup::UpdateBlurWatchdog(bool b) {
  // The blur belongs to the board scene; with no board scene loaded there is nothing to switch.
  engine::Scenes* scenes = engine::Scenes::Current();
  // A missing blur is passed over quietly only while "Main" is not loaded; with "Main" loaded it
  // falls through to the error below. A blur that is set is switched without looking at the
  // scenes.
  if (!postprocessingBlur && (!scenes || !scenes->GetSceneByName(QStringLiteral("Main")))) return;
  if (!postprocessingBlur) {
    engine::Log::Error(QStringLiteral("0 'PostprocessingBlur' component(s) found. Should be one."));
    return;
  }
  if (b) {
    postprocessingBlur->ActivateWatchdog();
  } else {
    postprocessingBlur->DeactivateWatchdog();
  }
}

void ConfigPopup::ApplyOption(Option option, bool on) {
  // There is no default label, so a compiler with switch warnings on can point out a new Option
  // that has no case.
  switch (option) {
    case Option::Notch:
    case Option::BottomNotch:
      // Both notches share this call; its first argument is true for the bottom margin and false
      // for the other.
      if (scene) scene->SetNotchMarginActive(option == Option::BottomNotch, on);
      return;
    case Option::PerformanceMode:
      SetPerformanceMode(on);
      return;
    case Option::LockScreenOrientation:
      if (on) {
        SetLockScreenOrientationTrueByDeviceOrientation();
      } else {
        SetLockScreenOrientationFalse();
      }
      return;
    case Option::AlwaysOn:
      SetAlwaysOn(on);
      return;
    case Option::BigNumberNotation:
      SetBigNumberNotationOn(on);
      return;
    case Option::BigScreen:
      // The stage follows the data flag and lays the scene out again at its reference size.
      if (core::Data* data = core::Data::Instance.Get()) data->SetIsBigScreenOn(on);
      return;
    case Option::BlurWatchdog:
      UpdateBlurWatchdog(on);
      return;
    case Option::VibrateOnFeverPrologue:
      if (platform::Vibration* vibration = platform::Vibration::Instance) vibration->SetVibrateOnFeverPrologue(on);
      return;
    case Option::DisableKelmoSort:
    case Option::ShowKelmoCount:
      // Stored only; the collection book reads the count option when it fills its entries.
      return;
    case Option::HideSpawnEffect:
    case Option::RewardVideoNewImage:
    case Option::HideScreenshotButton:
    case Option::LuckyDrawSlow:
    case Option::DisableRoam:
    case Option::ShowNoMerge:
    case Option::FastAutoMergerOnlyMode:
    case Option::LowLevelKelmoRemoval:
      if (scene) scene->ApplyBoardOption(option, on);
      return;
  }
}

bool ConfigPopup::BgmOn() const {
  Sound* sound = Sound::Instance.Get();
  return !sound || sound->BgmAudioSourceActive();
}

void ConfigPopup::SetBgmOn(bool on) {
  Sound* sound = Sound::Instance.Get();
  // An unchanged state returns before the signal, so a switch bound to `bgmOn` in both directions
  // does not set off another round.
  if (!sound || sound->BgmAudioSourceActive() == on) return;
  sound->SetBgmAudioSourceActive(on);
  emit soundChanged();
}

bool ConfigPopup::SfxOn() const {
  Sound* sound = Sound::Instance.Get();
  return !sound || sound->SfxAudioSourceActive();
}

void ConfigPopup::SetSfxOn(bool on) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || sound->SfxAudioSourceActive() == on) return;
  sound->SetSfxAudioSourceActive(on);
  emit soundChanged();
}

double ConfigPopup::BgmVolume() const {
  Sound* sound = Sound::Instance.Get();
  return sound ? sound->BgmAudioSourceVolume() : 1.0;
}

void ConfigPopup::SetBgmVolume(double volume) {
  Sound* sound = Sound::Instance.Get();
  // Compared as float, the type handed to the sound. The tolerance is relative: a move from 0.5 to
  // 0.500001 is ignored, while from 0 every nonzero volume counts as a change.
  if (!sound || qFuzzyCompare(float(volume), sound->BgmAudioSourceVolume())) return;
  sound->SetBgmAudioSourceVolume(float(volume));
  emit soundChanged();
}

double ConfigPopup::SfxVolume() const {
  Sound* sound = Sound::Instance.Get();
  return sound ? sound->SfxAudioSourceVolume() : 1.0;
}

void ConfigPopup::SetSfxVolume(double volume) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || qFuzzyCompare(float(volume), sound->SfxAudioSourceVolume())) return;
  sound->SetSfxAudioSourceVolume(float(volume));
  emit soundChanged();
}

int ConfigPopup::LanguageIndex() const {
  // Gives -1 when the current language is not in the list.
  return GetLanguageIndex(CurrentLanguage());
}

void ConfigPopup::OnLanguageValueChanged(int index) {
  // Also turns away the -1 that stands for an unlisted language, so writing that index back
  // changes nothing.
  if (index < 0 || index >= static_cast<int>(languageDropdownValueArray.size())) return;
  EnableLanguage(languageDropdownValueArray[static_cast<size_t>(index)]);
}

QStringList ConfigPopup::LanguageNames() const {
  // Must keep the order of `languageDropdownValueArray`: the chosen row's index picks the code
  // there. Row 3 is Japanese here and Ja in the array; a name moved alone would switch to the
  // wrong language.
  static const char* const kNames[] = {"한국어", "중국어 (간체)", "중국어 (번체)", "일본어", "영어"};
  QStringList names;
  core::FontManager* fonts = core::FontManager::Instance.Get();
  for (const char* name : kNames) {
    const QString ref = QLatin1Char('\\') + QString::fromUtf8(name);
    // Without a font manager the entry shows the raw reference, backslash included.
    names << (fonts ? fonts->Localized(ref) : ref);
  }
  return names;
}

void ConfigPopup::PlayButtonClickOnlyIfTrue(bool b) {
  if (b) Sound::PlayButtonClick();
}

void ConfigPopup::OpenPopup() {
  // The row states are snapshots taken at opening, and without a scene these rows stay hidden. A
  // gather count of 1 hides the fast-merge rows, 2 shows them.
  fastMergeRowsVisible = scene && scene->FastAutoMergerGatherCount() > 1;
  UpdateSoundToggleStates();
  vibrationGroupVisible = scene && scene->IsFeverUnlocked();
  // May emit `rowsChanged` before the fields below are settled; the later emit makes the rows read
  // the final values.
  UpdateLuckyDrawSlowToggleState();
  // The logout row waits for an account screen; the window always opens with it hidden.
  logoutVisible = false;
  mergeTabVisible = scene && scene->AutoMergerCount() > 0;
  // Sent even when no row changed, because the player-id and version lines listen to this signal
  // too and the scene values behind them may have moved since the last opening.
  emit rowsChanged();
  emit languageChanged();
  // Comes last, so the panel appears with its rows and texts already brought up to date.
  emit appear();
}

void ConfigPopup::Update() {
  if (!IsOpen() || !logoutVisible) return;
  const bool signedIn = platform::PlatformLogin::IsAuthenticated();
  if (signedIn == logoutInteractable) return;
  logoutInteractable = signedIn;
  emit logoutInteractableChanged();
}

void ConfigPopup::UpdateLuckyDrawSlowToggleState() {
  // A time scale of exactly 1 hides the row; anything above it shows the row.
  const bool visible = scene && scene->FreeLuckyDrawTimeScale() > 1;
  if (visible == luckyDrawSlowRowVisible) return;
  luckyDrawSlowRowVisible = visible;
  emit rowsChanged();
}

void ConfigPopup::ActivateNoticeNewImage(bool b) {
  // The extra group is checked at the time of the call. A badge asked for while the group is
  // hidden is not remembered and has to be asked for again once the group shows.
  noticeNewImage = b && EtcGroupVisible();
  emit rowsChanged();
}

void ConfigPopup::StartCloudSave() {
  // Runs as a routine because the check may have to wait for an upload, so this call can return
  // before the save has begun.
  StartRoutine(CloudSaveAfterOddStateCheck());
}

engine::Routine ConfigPopup::CloudSaveAfterOddStateCheck() {
  if (scene) {
    CloudSaveReadings readings = scene->ReadCloudSaveState();
    // The clock's readings replace the three time fields filled in by the scene; without a clock
    // the scene's values stand.
    if (networkTime) {
      readings.timeDiscrepancyDetected = networkTime->TimeDiscrepancyDetected();
      readings.timeDotTimeDiffSec = networkTime->TimeDotTimeDiff();
      // The cast comes before the division to keep fractions: half of `kTicksPerSecond` ticks
      // gives 0.5, where whole-number division would give 0.
      readings.networkTimeDiffSec =
          static_cast<double>(networkTime->NetworkTimeDiff().ticks) / core::TimeSpan::kTicksPerSecond;
    }
    // No value means nothing odd was found and no upload is made. `reason` lives in the routine's
    // frame, so its tag and detail stay valid while the upload is awaited.
    if (const std::optional<PlayLogUploadReason> reason = CloudSaveOddState(readings)) {
      // The upload is for support's eyes only; whatever becomes of it, the player's save goes on.
      co_await scene->UploadPlayLog(QString::fromStdString(core::LocalizedTextUtil::Localized("\\클라우드 저장 중...")),
                                    reason->tag, reason->detail);
    }
  }
  // Reached without a scene, with nothing odd found and after a finished upload: the check can
  // delay the save but does not decide whether it happens.
  platform::Platform::CloudSave();
}

void ConfigPopup::StartCloudLoad() {
  platform::Platform::CloudLoad();
}

void ConfigPopup::OpenCommunity() {
  platform::OpenAddressWithSystem(platform::PlatformSettings::Current().communityPageUrl);
}

void ConfigPopup::OpenPrivacyPolicy() {
  platform::OpenAddressWithSystem(platform::PlatformSettings::Current().privacyPolicyUrl);
}

void ConfigPopup::RequestUserReview() {
  CallPlatform("RequestUserReview", [](platform::IPlatformBase& active) { active.RequestUserReview(); });
}

void ConfigPopup::OpenNotice() {
  // The method is found by name at run time, so "Open" must be a slot or invokable that takes no
  // arguments. A renamed method still compiles here, but Qt then only prints a warning and calls
  // nothing.
  if (noticeManager) QMetaObject::invokeMethod(noticeManager, "Open");
}

void ConfigPopup::ReportSaveData() {
  if (admin) QMetaObject::invokeMethod(admin, "ReportSaveData");
}

void ConfigPopup::ReportPlayLog() {
  if (admin) QMetaObject::invokeMethod(admin, "ReportPlayLog");
}

void ConfigPopup::Logout() {
  CallPlatform("Logout", [](platform::IPlatformBase& active) { active.Logout(); });
}

void ConfigPopup::ShowLeaderboard() {
  if (platform::PlatformAfterLogin* afterLogin = platformAfterLogin.data()) afterLogin->ShowLeaderboard();
}

void ConfigPopup::ShowAchievements() {
  if (platform::PlatformAfterLogin* afterLogin = platformAfterLogin.data()) afterLogin->ShowAchievements();
}

void ConfigPopup::OpenGatherButtonPowerDownPopup() {
  // With no confirm dialog published the button does nothing.
  if (platform::IPlatformConfirmPopup* dialog = ConfirmPopup::Instance.Get()) dialog->OpenGatherButtonPowerDownPopup();
}

void ConfigPopup::OpenCustomSpawnAtOncePopup() {
  if (platform::IPlatformConfirmPopup* dialog = ConfirmPopup::Instance.Get()) dialog->OpenCustomSpawnAtOncePopup();
}

void ConfigPopup::OpenLogViewer() {
  if (logViewerSubcanvas) logViewerSubcanvas->Open();
}

void ConfigPopup::CheckAndReceiveService() {
  if (serviceGifts) QMetaObject::invokeMethod(serviceGifts, "CheckAndReceiveService");
}

void ConfigPopup::EnableLanguage(core::KelmoLanguageCode code) {
  // Choosing the current language again stores nothing and notifies no one.
  if (code == CurrentLanguage()) return;
  if (core::Data* data = core::Data::Instance.Get()) {
    data->SetCurrentLanguageCode(code);
  } else {
    core::DisplaySettings::Current().CurrentLanguageCode = code;
  }
  // Told only after the new code is stored, so listeners that ask for the current language get the
  // new one.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
  // Needed when there is no font manager to pass the change on. With one, the connection made in
  // Awake may already have forwarded this signal, so listeners must cope with hearing it twice for
  // one switch.
  emit languageChanged();
}

}  // namespace shell
