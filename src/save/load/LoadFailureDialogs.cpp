// When no file of the ring could be loaded: the update dialog, and the critical-error dialogs that
// lead to the incident upload and the recovery code. The game is not played behind them.
#include <QQuickItem>

#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/backend/Platform.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/services/PlatformSettings.h"
#include "save/load/SaveLoadManager.h"
#include "shell/dialog/ConfirmPopup.h"

namespace save {

namespace {

// {0} takes the save file's version and {1} the newest version this program reads, in the order
// ProcessUpdateNeededError lists them. The doubled backslashes put a backslash and an n into the
// string, not a line break.
constexpr const char* kUpdateNeeded =
    "\\켈모나라 업데이트가 필요합니다.\\n\\n확인을 눌러 업데이트하세요!\\n\\n저장 파일 버전: {0}\\n클라이언트 지원 "
    "버전: {1}";
constexpr const char* kCriticalTitle = "\\중대한 오류 발생";
constexpr const char* kCriticalMessage =
    "\\켈모나라 저장 파일을 불러오는 중 오류가 발생했습니다.\\n더 심각한 데이터 유실을 막기 위해 게임 플레이는 "
    "중단됐습니다.\\n문제 해결을 위해서는 게임 진행 상황이 모두 담긴 파일을 업로드해야 합니다.\\n문제 분석 및 수정이 "
    "되면 게임을 재개할 수 있습니다.\\n업로드를 진행하시겠습니까?\\n\\n(인터넷 연결이 필요합니다.)";
constexpr const char* kAskAgainMessage =
    "\\진행 상황을 업로드하지 않으면 더이상 게임을 진행할 수 없습니다.\\n\\n업로드가 불가한 증상의 경우 공식 카페로 "
    "이동하여 해결 방법에 대해 문의해 주시기 바랍니다.";
constexpr const char* kYes = "\\예";
constexpr const char* kNo = "\\아니요";
constexpr const char* kGoToCommunity = "\\공식 카페 이동";
constexpr const char* kEnterRecoveryCode = "\\복구 코드 입력";
constexpr const char* kRecoveryCodeMessage = "\\안내 받은 복구 코드를 입력해 주십시오.";
constexpr const char* kRecoveryCodeTitle = "\\복구 코드";

// The text is looked up at each call, not once at start-up, so a caller can set the language first
// and then open its dialog.
QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// May be null when the scene has no dialog, so each caller tests it. The button actions ask for it
// again when pressed instead of keeping a pointer that could be stale by then.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

// The two-button form every critical dialog shares: centred, no close button, nothing behind it
// takes touches.
void OpenCriticalDialog(const char* message, platform::Action onButton1, const char* button1,
                        platform::Action onButton2, const char* button2) {
  // Without a dialog neither action ever runs; the log line is the only trace of the message.
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) {
    engine::Log::Error(QStringLiteral("SaveLoadManager: no dialog to show: %1").arg(Localized(message)));
    return;
  }
  // This function takes each action next to its label, but the popup wants both actions first and
  // both labels later. Keep the pairs matched when changing either order.
  dialog->OpenTwoButtonPopup(Localized(message), std::move(onButton1), std::move(onButton2), Localized(kCriticalTitle),
                             Localized(button1), Localized(button2), platform::Header::Normal,
                             platform::ShowPosition::Center, {}, false);
}

void OpenCommunity() {
  platform::OpenAddressWithSystem(platform::PlatformSettings::Current().communityPageUrl);
}

}  // namespace

// The language is set before the message is built, since no save could supply the player's own
// choice.
void SaveLoadManager::ProcessUpdateNeededError(int saveFileVersion) {
  ChangeLanguageBySystemLanguage();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  const QString message = QString::fromStdString(
      core::LocalizedTextUtil::Localized(kUpdateNeeded, {saveFileVersion, static_cast<int>(LatestVersion)}));
  // The store page opens and the dialog stays: this game cannot go on with that save.
  dialog->Open(message, [] {
    // The platform is looked up at the press; without one the press does nothing.
    if (platform::IPlatformBase* platform = platform::Platform::Instance()) platform->RequestUserReview();
  });
}

// Runs once per failed load, before the first dialog; the dialogs then pass its result among
// themselves. An empty list logs "(none)" as the first failure and returns an empty string.
QString SaveLoadManager::ProcessCriticalLoadErrorPrelude(const online::LoadExceptionList& exceptionList) {
  const QString first =
      exceptionList.empty() ? QStringLiteral("(none)") : online::DescribeLoadException(exceptionList.front());
  engine::Log::Error(QStringLiteral("Load: Unknown exception thrown: %1").arg(first));
  // What support reads instead of a stack: every failure of the walk, newest file first.
  QStringList lines;
  // Each stored exception adds one description, in list order, so three failed attempts give three
  // descriptions joined by line breaks.
  for (const std::exception_ptr& failure : exceptionList)
    lines << online::DescribeLoadException(failure);
  const QString st = lines.join(QLatin1Char('\n'));
  engine::Log::Error(QStringLiteral("Load: failures of every attempt:\n%1").arg(st));
  if (board::IKelmoSpawner* spawner = board::KelmoSpawner::Instance.Get()) {
    // Hiding the canvases keeps the unloaded board out of sight behind the dialogs; null entries
    // in the list are skipped.
    for (QQuickItem* canvas : spawner->CriticalErrorHiddenCanvasList()) {
      if (canvas) canvas->setVisible(false);
    }
  }
  return st;
}

// The prelude is an argument of the call, so it has finished logging and hiding before the dialog
// opens.
void SaveLoadManager::ProcessWtfError(const online::LoadExceptionList& exceptionList) {
  ProcessCriticalLoadError(exceptionList, ProcessCriticalLoadErrorPrelude(exceptionList));
}

// The other dialogs come back here directly and skip the prelude. Each return adds another
// GameCriticalError entry to the play log.
void SaveLoadManager::ProcessCriticalLoadError(const online::LoadExceptionList& exceptionList, const QString& st) {
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GameCriticalError, 0, 0);
  ChangeLanguageBySystemLanguage();
  // The actions run long after this function has returned, so they hold their own copies of the
  // failures and the text. The false marks the upload as part of a critical error, which decides
  // where a failure leads.
  OpenCriticalDialog(
      kCriticalMessage, [exceptionList, st] { UploadSaveFileAsync(exceptionList, st, false); }, kYes,
      [exceptionList, st] { AskAgainToReportSaveData(exceptionList, st); }, kNo);
}

// Reached by answering no to the upload. Neither button leads back to the game: one opens the
// community page, the other asks for a recovery code.
void SaveLoadManager::AskAgainToReportSaveData(const online::LoadExceptionList& exceptionList, const QString& st) {
  OpenCriticalDialog(
      kAskAgainMessage,
      [exceptionList, st] {
        OpenCommunity();
        // The critical dialog is opened again right away, so a player who returns from the
        // community page finds it waiting.
        ProcessCriticalLoadError(exceptionList, st);
      },
      kGoToCommunity, [exceptionList, st] { EnterRecoveryCode(exceptionList, st, false); }, kEnterRecoveryCode);
}

// notCriticalError decides where cancelling leads: false returns to the critical dialog, true just
// closes this one.
void SaveLoadManager::EnterRecoveryCode(const online::LoadExceptionList& exceptionList, const QString& st,
                                        bool notCriticalError) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenInputFieldPopup(
      Localized(kRecoveryCodeMessage),
      [exceptionList, st, notCriticalError] {
        platform::IPlatformConfirmPopup* open = Dialog();
        // The text is read before the dialog is closed. If the dialog has gone by now, the code is
        // an empty string and is still handed on.
        const QString code = open ? open->InputFieldText() : QString();
        if (open) open->Close();
        if (online::ErrorReporter* reporter = online::ErrorReporter::Instance.data()) {
          reporter->ProcessRecoveryCode(exceptionList, st, code, notCriticalError);
        } else if (!notCriticalError) {
          // With no reporter to check the code, a critical error returns to its dialog; otherwise
          // the input simply stays closed.
          ProcessCriticalLoadError(exceptionList, st);
        }
      },
      [exceptionList, st, notCriticalError] {
        if (!notCriticalError) {
          ProcessCriticalLoadError(exceptionList, st);
        } else if (platform::IPlatformConfirmPopup* open = Dialog()) {
          open->Close();
        }
      },
      Localized(kRecoveryCodeTitle), platform::Header::Normal, QString(), QString(),
      platform::CharacterValidation::None);
}

void SaveLoadManager::UploadSaveFileAsync(const online::LoadExceptionList& exceptionList, const QString& st,
                                          bool notCriticalError) {
  // The question is closed first, whether or not the upload can start. The branch below reopens it
  // when there is no reporter and the error is critical.
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
  online::ErrorReporter* reporter = online::ErrorReporter::Instance.data();
  if (!reporter) {
    // A scene without the support desk cannot upload; the player is not left without a dialog.
    if (!notCriticalError) ProcessCriticalLoadError(exceptionList, st);
    return;
  }
  // The reporter both makes the routine and runs it; nothing here uses its result, so what follows
  // the upload is up to the reporter.
  reporter->StartRoutine(reporter->UploadSaveFileIncidentAsync(exceptionList, st, notCriticalError));
}

}  // namespace save
