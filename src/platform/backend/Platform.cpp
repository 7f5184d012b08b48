/*
 * Keeps one shared reference to the back-end that Awake picks for the running platform, and sends
 * sign-in, account texts and the cloud flows through it. Both cloud flows share one path:
 * RunCloudFlow logs the start, checks the preconditions and looks at the cloud, then
 * AskThenExecute puts the question and runs the back-end's step. Awake has to run first: until
 * then Instance() is null, the cloud flows log an error and stop, and StartAuthAsync throws.
 */
#include "platform/backend/Platform.h"

#include <functional>
#include <stdexcept>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/RuntimePlatform.h"
#include "core/text/CompositeFormat.h"
#include "engine/Log.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/services/ServiceRef.h"

namespace platform {

namespace {

// The static is built on the first call, so code that asks early gets an empty reference and not
// an unbuilt one.
ServiceRef<IPlatformBase>& Active() {
  static ServiceRef<IPlatformBase> active;
  return active;
}

// A back-end that is unwired or already destroyed arrives here as a null pointer, which Awake then
// reports.
template <class Backend>
ServiceRef<IPlatformBase> Watched(const QPointer<Backend>& backend) {
  return ServiceRef<IPlatformBase>(backend.data());
}

// What tells the two cloud flows apart.
struct CloudFlow {
  // Member pointers describe a flow without naming an object; the table and the back-end are
  // looked up only when the pointer is called.
  int (IPlatformLogEntryType::*beginEntry)() const;
  const char* progressTextId;
  const char* rollbackAlertId;
  Action signIn;
  // Runs on a "no" to either question, and is also handed to the precondition check as its abort
  // action.
  Action cancel;
  QString (IPlatformSaveLoadManager::*question)(const QByteArray&);
  bool (IPlatformSaveLoadManager::*rollback)(const QByteArray&);
  void (IPlatformBase::*execute)();
  bool isSave;
};

void AskThenExecute(const CloudFlow& flow, const QByteArray& blob) {
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformSaveLoadManager* saves = table ? table->saveLoadManager.get() : nullptr;
  IPlatformConfirmPopup* dialog = PlatformInterface::Dialog();
  if (!saves || !dialog) {
    engine::Log::Error(QStringLiteral("Platform: the scene has no save manager or dialog for the cloud question"));
    return;
  }
  const QString question = (saves->*flow.question)(blob);
  const bool rollback = (saves->*flow.rollback)(blob);
  // Holds the member pointer and not the back-end: the player may answer after the scene has
  // changed, so the active back-end is looked up again at that moment.
  auto execute = [execute = flow.execute] {
    if (IPlatformBase* backend = Platform::Instance()) (backend->*execute)();
  };
  Action onYes = execute;
  // For a rollback the first "yes" only opens the warning, and the step runs after a second "yes".
  if (rollback) {
    // The dialog shows the warning's colour tags as colours.
    const QString warning =
        PlatformInterface::Text(QString::fromLatin1(flow.rollbackAlertId)) + QStringLiteral("\n\n") + question;
    onYes = [warning, execute, cancel = flow.cancel] {
      if (IPlatformConfirmPopup* second = PlatformInterface::Dialog()) second->OpenYesNoPopup(warning, execute, cancel);
    };
  }
  dialog->OpenYesNoPopup(question, onYes, flow.cancel);
}

void RunCloudFlow(const CloudFlow& flow) {
  PlatformInterface::AddPlayLog(flow.beginEntry, 0);
  IPlatformBase* backend = Platform::Instance();
  if (!backend) {
    engine::Log::Error(QStringLiteral("Platform: no back-end is active for the cloud"));
    return;
  }
  // On false the flow ends here. Going on is left to the actions handed over, such as signIn after
  // a "yes" to the Android back-end's question.
  if (!backend->CheckLoadSavePrecondition(PlatformInterface::Text(QString::fromLatin1(flow.progressTextId)),
                                          flow.signIn, flow.cancel))
    return;
  // The flow is captured by value because the answer may come after CloudLoad or CloudSave has
  // returned and its temporary CloudFlow is gone.
  backend->GetCloudLastSavedMetadataAsync([flow](const CloudPeek& peek) {
    // Closed ahead of the branches, so that no outcome leaves the popup of the precondition check
    // standing behind a dialog.
    if (IPlatformProgressMessage* progress = PlatformInterface::Progress()) progress->Close();
    PlatformInterface* table = PlatformInterface::Instance;
    IPlatformSaveUtil* codec = table ? table->saveUtil.get() : nullptr;
    if (peek.IsFailed()) {
      // A look that failed says nothing about what the cloud holds: overwriting it unasked could lose
      // further progress kept there.
      if (flow.isSave)
        return PlatformSaveUtil::ShowSaveErrorPopup(
            PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")) + QStringLiteral("\n\n") + peek.error);
      PlatformSaveUtil::LogCloudLoadSaveError(peek.error);
      return PlatformSaveUtil::NoDataToLoad();
    }
    if (codec) codec->DebugPrintCloudMetadata(peek.blob);
    // The look itself succeeded here, so data that does not validate counts as an empty cloud: a
    // load has nothing to fetch, and a save goes ahead without a question.
    if (!codec || !codec->IsValidCloudMetadata(peek.blob)) {
      if (!flow.isSave) return PlatformSaveUtil::NoDataToLoad();
      if (IPlatformBase* active = Platform::Instance()) active->ExecuteCloudSave();
      return;
    }
    AskThenExecute(flow, peek.blob);
  });
}

// The flows start from buttons. A back-end that cannot serve the cloud at all (the console's raises
// everywhere) ends the flow there with its reason in the log, and the game goes on.
void Guarded(const char* flow, const std::function<void()>& step) {
  // The try covers what is thrown before step returns; a callback that the back-end runs later is
  // outside it.
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Platform.%1: %2").arg(QLatin1String(flow), QString::fromUtf8(e.what())));
  }
}

}  // namespace

void Platform::CloudLoad() {
  Guarded("CloudLoad", [] {
    // The values fill CloudFlow by position, so a field added or moved there must be matched here
    // and in CloudSave.
    RunCloudFlow({&IPlatformLogEntryType::GameCloudLoadBegin, "platform_loading",
                  "platform_load_confirm_popup_rollback_alert", &PlatformSaveUtil::StartLoginAndLoad,
                  &PlatformSaveUtil::CancelStartLoginForLoad, &IPlatformSaveLoadManager::GetLoadOverwriteConfirmMessage,
                  &IPlatformSaveLoadManager::IsLoadRollback, &IPlatformBase::ExecuteCloudLoad, false});
  });
}

void Platform::CloudSave() {
  Guarded("CloudSave", [] {
    RunCloudFlow({&IPlatformLogEntryType::GameCloudSaveBegin, "platform_saving",
                  "platform_save_confirm_popup_rollback_alert", &PlatformSaveUtil::StartLoginAndSave,
                  &PlatformSaveUtil::CancelStartLoginForSave, &IPlatformSaveLoadManager::GetSaveOverwriteConfirmMessage,
                  &IPlatformSaveLoadManager::IsSaveRollback, &IPlatformBase::ExecuteCloudSave, true});
  });
}

IPlatformBase* Platform::Instance() {
  return Active().get();
}

void Platform::Awake() {
  const int code = core::KelmoApplication::RuntimePlatform();
  std::optional<BackendKind> kind = ChooseBackend(core::KelmoApplication::IsEditor(), code);
  if (!kind) {
    engine::Log::Error(QStringLiteral("Platform: Unknown/not supported platform detected: %1")
                           .arg(core::runtime_platform::Name(code)));
    // An unknown platform is served by the editor's back-end after the log line, so the switch
    // below has a value to work on.
    kind = BackendKind::Editor;
  }
  switch (*kind) {
    case BackendKind::Editor:
      Active() = Watched(platformEditor);
      break;
    case BackendKind::Android:
      Active() = Watched(platformAndroid);
      break;
    case BackendKind::Ios:
      Active() = Watched(platformIos);
      break;
    case BackendKind::Switch:
      Active() = Watched(platformSwitch);
      break;
    case BackendKind::Desktop:
      Active() = Watched(platformDesktop);
      break;
  }
  // The choice is stored even when it is null, so a scene without the wiring also replaces the
  // back-end of an earlier scene.
  if (!Active()) engine::Log::Error(QStringLiteral("Platform: the scene wires no back-end for this platform."));
}

bool Platform::DisableLoginOnStart() {
  return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(DISABLE_LOGIN_ON_START_KEY), 0) == 1;
}

void Platform::SetDisableLoginOnStart(bool disable) {
  PlatformInterface::LogFormat(QStringLiteral("Platform.DisableLoginOnStart set to {0}"), {disable});
  core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(DISABLE_LOGIN_ON_START_KEY), disable ? 1 : 0);
  core::KelmoPlayerPrefs::Save();
}

void Platform::StartAuthAsync(IPlatformBase::AuthCallback onAuthResult) {
  IPlatformBase* backend = Instance();
  if (!backend) throw std::logic_error("Platform.StartAuthAsync: no back-end is active");
  backend->PreAuthenticate();
  // The caller hears the answer first and the preference is written after it, so a value the
  // caller's callback sets for it is overwritten. A back-end that answers (false, ...) leaves 1 in
  // the store.
  backend->Login([onAuthResult = std::move(onAuthResult)](bool success, const QString& reason) {
    if (onAuthResult) onAuthResult(success, reason);
    SetDisableLoginOnStart(!success);
  });
}

QString Platform::GetText(const QString& id) {
  IPlatformBase* backend = Instance();
  const QString text = PlatformInterface::Text(id);
  // Without a back-end the account name is empty, and {0} is replaced by nothing.
  const QString account = backend ? backend->GetAccountTypeText() : QString();
  try {
    return QString::fromStdString(core::CompositeFormat(text.toStdString(), {account.toStdString()}));
  } catch (const core::FormatError& e) {
    engine::Log::Error(QStringLiteral("Platform.GetText(%1): %2").arg(id, QString::fromUtf8(e.what())));
    return text;
  }
}

}  // namespace platform
