/*
 * Sends the newest save files and the load failure to the support database, and fetches a save
 * back by a code the player enters. The upload and the two lookups are routines: each shows the
 * progress message, waits for an answer, closes the message and ends in a toast, a dialog or a
 * call to the save incident flow, which replaces saves and restarts. The error device id ties
 * upload and recovery together, as the upload is stored under it and a recovery entry must name
 * it. The exception list, `st` and `notCriticalError` are handed along so that a failed step can
 * return to the critical load-error dialog.
 */
#include "online/support/ErrorReporter.h"

#include <cxxabi.h>
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/services/PlatformSettings.h"

namespace online {

namespace {

// Holds neither 0 nor O, neither 1 nor I, so an id copied by hand from a screenshot cannot mix
// these up.
constexpr const char* kErrorIdAlphabet = "ACEFGHJKMNQRTUVWXY346";
// The texts that begin with a backslash go through Localized before they are shown;
// kUploadFailedText has none and only gets its {0} replaced.
constexpr const char* kUploadingText = "\\저장 파일 문제 업로드 중...";
// {0} is the error device id, which serves as the upload code, {1} the length of the JSON sent
// rather than of the saves in it, and {2} the upload time.
constexpr const char* kUploadDoneText =
    "\\업로드가 성공적으로 완료됐습니다.\\n\\n업로드 코드: {0}\\n용량: {1:n0}바이트\\nTS: {2}\\n\\n<color=brown>본 "
    "화면의 스크린샷을 찍어 공식 카페에 버그 신고를 부탁 드립니다.</color>\\n\\n업로드된 데이터를 분석 후, 카페를 "
    "통해 이후 진행을 안내드리겠습니다.\\n\\n공식 카페로 이동하거나, 안내 받은 복구 코드를 입력하세요.";
constexpr const char* kUploadDoneTitle = "\\업로드 완료";
constexpr const char* kClose = "\\닫기";
constexpr const char* kGoToCommunity = "\\공식 카페 이동";
constexpr const char* kEnterRecoveryCode = "\\복구 코드 입력";
constexpr const char* kUploadFailedText = "SAVE FILE UPLOAD FAILED: {0}";
constexpr const char* kCheckingRecoveryCodeText = "\\복구 코드 확인중...";
constexpr const char* kRecoveryFetchFailedText = "\\복구 정보 수신에 실패했습니다.";
constexpr const char* kRecoveryFailedText =
    "\\복구 코드가 잘못됐거나, 복구 데이터가 존재하지 않습니다.\\n\\n확인을 눌러 처음 화면으로 돌아갑니다.";
constexpr const char* kCheckingUserSaveCodeText = "\\유저 세이브 코드 확인중...";
constexpr const char* kUserSaveFailedText =
    "\\유저 세이브 코드가 잘못됐거나, 복구 데이터가 존재하지 않습니다.\\n\\n확인을 눌러 처음 화면으로 돌아갑니다.";
constexpr const char* kRecoveryCodeTitle = "\\복구 코드";
constexpr const char* kOk = "\\확인";
constexpr const char* kIncidentCollection = "save";
constexpr const char* kRecoveryCollection = "recovery";
constexpr const char* kFieldSeparator = "///";

QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// The helpers below ask for the table at each call and do nothing when it, or the part of it they
// need, is null.
platform::PlatformInterface* Table() {
  return platform::PlatformInterface::Instance.data();
}

void OpenProgress(const QString& text) {
  if (platform::PlatformInterface* table = Table(); table && table->progressMessage) table->progressMessage->Open(text);
}

void CloseProgress() {
  if (platform::PlatformInterface* table = Table(); table && table->progressMessage) table->progressMessage->Close();
}

// Closes the progress message however the routine that opened it ends: finished, failed, or ended
// with its scene.
struct ProgressGuard {
  explicit ProgressGuard(const QString& text) : table(Table()) { OpenProgress(text); }
  // The table of the scene that opened it: a routine's frame may go after its scene, and another
  // scene's progress message is not this one's to close.
  ~ProgressGuard() {
    if (table && table->progressMessage) table->progressMessage->Close();
  }
  // A QPointer turns null when its object is destroyed, so a guard that outlives the scene finds
  // nothing to close.
  QPointer<platform::PlatformInterface> table;
  // A copy would close the message at its own end, while the first guard's routine was still
  // running.
  ProgressGuard(const ProgressGuard&) = delete;
  ProgressGuard& operator=(const ProgressGuard&) = delete;
};

void ShowToast(const QString& text, bool isError) {
  if (platform::PlatformInterface* table = Table(); table && table->shortMessage)
    table->shortMessage->Show(text, isError);
}

platform::IPlatformConfirmPopup* Dialog() {
  platform::PlatformInterface* table = Table();
  return table ? table->confirmPopup.get() : nullptr;
}

// Finds the dialog at the moment of the call, so a button handler that uses it need not hold a
// pointer that may be gone when the button is pressed.
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}

ISaveIncidentFlow* Flow() {
  return ISaveIncidentFlow::Instance.Get();
}

// A one-button dialog whose button closes it after a non-critical upload and otherwise returns to the
// critical load-error dialog, so that a broken game is never left without one.
void OpenFailureDialog(const QString& message, const LoadExceptionList& exceptionList, const QString& st,
                       bool notCriticalError) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) {
    engine::Log::Error(QStringLiteral("ErrorReporter: no dialog to show: %1").arg(message));
    return;
  }
  // The handler runs long after the calling routine has ended, so it captures copies of the list
  // and `st`, not references into the routine's frame.
  dialog->OpenOneButtonPopup(
      message,
      [exceptionList, st, notCriticalError] {
        if (notCriticalError) {
          CloseDialog();
        } else if (ISaveIncidentFlow* flow = Flow()) {
          flow->ReturnToCriticalLoadError(exceptionList, st);
        }
      },
      Localized(kRecoveryCodeTitle), Localized(kOk), platform::Header::Normal);
}

// The setter and the getter below share this one word; as a local static it is made on first use,
// whichever of them comes first.
QString& DeleteAllWord() {
  static QString word = QString::fromLatin1(ErrorReporter::kDefaultDeleteAllCommand);
  return word;
}

QString DocumentBase() {
  return SupportIdentity::Read(SupportIdentity::Current().documentDatabaseBase);
}

// The ring's eight newest files, read by slot; a file that cannot be read is sent as no bytes.
std::array<QByteArray, SaveIncidentContents::kSaveCount> ReadNewestSaves(const ISaveIncidentFlow* flow) {
  std::array<QByteArray, SaveIncidentContents::kSaveCount> saves;
  if (!flow) return saves;
  for (int k = 0; k < SaveIncidentContents::kSaveCount; ++k) {
    const QString path = flow->SaveFileOlderBy(k);
    try {
      // A file that is missing or fails to read leaves its own slot empty instead of moving the
      // others up, so the number in a field such as saveData3 still tells how far back that save
      // lies.
      if (core::KelmoFile::Exists(path)) saves[static_cast<size_t>(k)] = core::KelmoFile::ReadAllBytes(path);
    } catch (const std::exception& e) {
      engine::Log::Warning(
          QStringLiteral("ErrorReporter: %1 is sent empty: %2").arg(path, QString::fromUtf8(e.what())));
    }
  }
  return saves;
}

QString TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter. When demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace

SupportIdentity& SupportIdentity::Current() {
  static SupportIdentity identity;
  return identity;
}

// An exception_ptr cannot be looked into directly, so the failure is thrown again and caught here.
// Nothing leaves this function for a null pointer or for a thrown value that is no std::exception;
// both get a fixed text.
QString DescribeLoadException(const std::exception_ptr& exception) {
  if (!exception) return QStringLiteral("(none)");
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    // typeid of a reference gives the type that was really thrown, so a std::runtime_error("bad
    // header") reads "std::runtime_error: bad header" and not "std::exception: ...".
    return TypeName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown failure");
  }
}

QString StackTraceMessage(const LoadExceptionList& exceptionList) {
  QStringList texts;
  for (const std::exception_ptr& failure : exceptionList)
    texts << DescribeLoadException(failure);
  // Two failures A and B become "A///B"; an empty list gives an empty text.
  return texts.join(QLatin1String(kFieldSeparator));
}

QString SaveIncidentJson(const SaveIncidentContents& contents) {
  DocumentWriter writer;
  for (int k = 0; k < SaveIncidentContents::kSaveCount; ++k) {
    // Slot 0 is plain "saveData" and slot 1 is "saveData1". FindUserSave relies on the shared
    // prefix when it looks for saves.
    const QString name = k == 0 ? QStringLiteral("saveData") : QStringLiteral("saveData%1").arg(k);
    writer.Bytes(name, contents.saves[static_cast<size_t>(k)]);
  }
  if (contents.uploadDate.isValid()) {
    writer.Timestamp(QStringLiteral("uploadDate"), contents.uploadDate);
  } else {
    // An upload time that could not be had still gets its field, with an empty value, so the set
    // of fields in the document does not vary.
    writer.Raw(QStringLiteral("uploadDate"), "timestampValue", QString());
  }
  writer.String(QStringLiteral("stackTraceMessage"), contents.stackTraceMessage);
  writer.String(QStringLiteral("appMetaInfo"), contents.appMetaInfo);
  writer.String(QStringLiteral("userId"), contents.userId);
  return writer.ToJson();
}

// One recovery document can serve several devices: each numbered field is a map that names a
// device and carries its save. The first entry that names `deviceId` and has a non-empty save
// wins; a matching entry without a save does not end the search.
std::optional<QByteArray> FindRecoverySave(const DocumentJson& root, const QString& deviceId) {
  for (const auto& [name, entry] : DocumentFields(root).items()) {
    if (!EntryNumber(name)) continue;
    bool forThisDevice = false;
    QByteArray save;
    // Both keys are collected before anything is decided, because the save may come before or
    // after the device id in the map.
    for (const auto& [key, value] : MapFields(entry).items()) {
      if (key == "errorDeviceId") {
        if (StringValue(value) == deviceId) forThisDevice = true;
      } else if (key == "saveData") {
        save = DecodeBase64Strict(StringValue(value));
      }
    }
    if (forThisDevice && !save.isEmpty()) return save;
  }
  return std::nullopt;
}

// Takes the first non-empty save among the fields whose names begin with "saveData", and gives
// nothing when there is none. No device id is compared here, unlike in FindRecoverySave.
std::optional<QByteArray> FindUserSave(const DocumentJson& root) {
  const DocumentJson& fields = DocumentFields(root);
  std::vector<std::string> names;
  for (const auto& [name, value] : fields.items()) {
    if (name.starts_with("saveData")) names.push_back(name);
  }
  // The order is that of text, so "saveData" comes before "saveData1", and "saveData10" would come
  // before "saveData2".
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const DocumentJson& value = fields.at(name);
    // A field that is no object ends the whole search with an error, even if a later field holds a
    // usable save; an empty object is merely passed over.
    if (!value.is_object()) throw DocumentError("'" + name + "' is not a value");
    if (value.empty()) continue;
    // The save may be stored as a bytes value or as a string holding base64; both give the same
    // bytes.
    const QByteArray save = value.contains("bytesValue") ? BytesValue(value) : DecodeBase64Strict(StringValue(value));
    if (!save.isEmpty()) return save;
  }
  return std::nullopt;
}

// The word is compared exactly, case included, with a code whose outer blanks are already trimmed,
// so a word with blanks around it would not match. An empty word does not match either, since a
// blank code is taken for the device's own id first.
void ErrorReporter::SetDeleteAllCommand(const QString& word) {
  DeleteAllWord() = word;
}

QString ErrorReporter::DeleteAllCommand() {
  return DeleteAllWord();
}

QString ErrorReporter::RandomString(int length) {
  const QString alphabet = QString::fromLatin1(kErrorIdAlphabet);
  QString text;
  // bounded(n) gives 0 to n - 1, so the index stays inside the alphabet; a length of 0 or less
  // gives an empty text.
  for (int i = 0; i < length; ++i)
    text += alphabet[QRandomGenerator::global()->bounded(static_cast<int>(alphabet.size()))];
  return text;
}

// Gives ids such as "E4KT-W3M". Six characters drawn from 21 make about 85.8 million different
// ids, so two devices could draw the same one.
QString ErrorReporter::NewErrorPseudoId() {
  return QStringLiteral("E%1-%2").arg(RandomString(3), RandomString(3));
}

QString ErrorReporter::GetOrCreateErrorDeviceId() {
  const QString key = QString::fromLatin1(ERROR_DEVICE_ID_KEY);
  // A fresh id is drawn at each call but serves only as the default when none is stored. Writing
  // the result back and saving it makes the first id stick, which matters because support
  // addresses a recovery entry to the id the upload went out under.
  const QString id = core::KelmoPlayerPrefs::GetString(key, NewErrorPseudoId());
  core::KelmoPlayerPrefs::SetString(key, id);
  core::KelmoPlayerPrefs::Save();
  return id;
}

// The parameters are taken by value because the routine goes on after its caller has returned.
// Preparation comes first, and a failure there sends nothing and ends in a dialog; after the wait,
// a failed request and a finished one each have their own ending.
engine::Routine ErrorReporter::UploadSaveFileIncidentAsync(LoadExceptionList exceptionList, QString st,
                                                           bool notCriticalError) {
  const ProgressGuard progress(Localized(kUploadingText));
  QString deviceId;
  QString address;
  QString json;
  SaveIncidentContents contents;
  try {
    // The id and the address are not optional like the fields below: without them there is nowhere
    // to send the document, so a failure goes to the outer handler.
    deviceId = GetOrCreateErrorDeviceId();
    address = DocumentAddress(DocumentBase(), QString::fromLatin1(kIncidentCollection), deviceId);
    // Each of these is taken on its own: one that cannot be had stays empty and the upload goes on.
    try {
      contents.uploadDate = QDateTime::currentDateTimeUtc();
    } catch (...) {
    }
    try {
      contents.stackTraceMessage = StackTraceMessage(exceptionList);
    } catch (...) {
    }
    try {
      contents.appMetaInfo = SupportIdentity::Read(SupportIdentity::Current().appMetaInfo);
    } catch (...) {
    }
    try {
      contents.userId = SupportIdentity::Read(SupportIdentity::Current().userIdText);
    } catch (...) {
    }
    // Needs no try of its own, as a file that cannot be read is handled slot by slot inside.
    contents.saves = ReadNewestSaves(Flow());
    json = SaveIncidentJson(contents);
  } catch (const std::exception& e) {
    // Closed by hand so that the progress message is gone before the dialog opens; the guard would
    // close it only when the routine's frame goes.
    CloseProgress();
    OpenFailureDialog(QString::fromLatin1(kUploadFailedText).replace(QLatin1String("{0}"), QString::fromUtf8(e.what())),
                      exceptionList, st, notCriticalError);
    co_return;
  }

  auto answer = std::make_shared<DocumentAnswer>();
  co_await PatchWithin(address, json, answer);
  CloseProgress();

  if (answer->result != platform::HttpResult::Success) {
    const QString result = platform::HttpResultName(answer->result);
    engine::Log::Warning(QStringLiteral("ErrorReporter: the incident upload ended with %1 (HTTP %2) %3")
                             .arg(result)
                             .arg(answer->status)
                             .arg(answer->errorText));
    ShowToast(result, false);
    // After a non-critical upload a plain message is enough. Otherwise the game has no usable
    // save, and the player is put back before the critical load error.
    if (notCriticalError) {
      if (platform::IPlatformConfirmPopup* dialog = Dialog())
        dialog->Open(QString::fromLatin1(kUploadFailedText).replace(QLatin1String("{0}"), result));
    } else if (ISaveIncidentFlow* flow = Flow()) {
      flow->ReturnToCriticalLoadError(exceptionList, st);
    }
    co_return;
  }

  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) co_return;
  const QString message = QString::fromStdString(core::LocalizedTextUtil::Localized(
      kUploadDoneText, {deviceId, static_cast<int64_t>(json.size()), FormatTimestamp(contents.uploadDate)}));
  // The list and `st` are copied in, and the flow is looked up when the button is pressed, since
  // the routine is over by then.
  const auto enterCode = [exceptionList, st, notCriticalError] {
    if (ISaveIncidentFlow* flow = Flow()) flow->AskForRecoveryCode(exceptionList, st, notCriticalError);
  };
  platform::Action first;
  if (notCriticalError) {
    first = [] { CloseDialog(); };
  } else {
    // The dialog stays: the player comes back from the community page with a code to enter.
    first = [] { platform::OpenAddressWithSystem(platform::PlatformSettings::Current().communityPageUrl); };
  }
  dialog->OpenTwoButtonPopup(message, std::move(first), enterCode, Localized(kUploadDoneTitle),
                             Localized(notCriticalError ? kClose : kGoToCommunity), Localized(kEnterRecoveryCode),
                             platform::Header::Normal, platform::ShowPosition::Center, {}, false);
}

// Sends the document and waits until it is answered or the time limit is reached, whichever comes
// first. `out` is written once, at the very end, so the caller sees a settled answer there.
engine::Routine ErrorReporter::PatchWithin(QString address, QString json, std::shared_ptr<DocumentAnswer> out) {
  // The request writes into this answer of its own. A fresh one has to read InProgress, because
  // any other result counts as settled at once.
  auto answer = std::make_shared<DocumentAnswer>();
  const engine::RoutineId request = StartRoutine(PatchDocument(std::move(address), std::move(json), answer));
  const double deadline = engine::Time::realtimeSinceStartup + kAnswerTimeoutSec;
  const auto settled = [answer, deadline] {
    return answer->result != platform::HttpResult::InProgress || engine::Time::realtimeSinceStartup >= deadline;
  };
  co_await engine::Until(settled);
  // The result is looked at again, not the clock, so an answer that arrives just as the deadline
  // passes still counts.
  if (answer->result == platform::HttpResult::InProgress) {
    // Ending the request's routine drops the request, which aborts it.
    StopRoutine(request);
    // A timeout is reported as a lost connection, so the caller needs no separate case for it.
    answer->result = platform::HttpResult::ConnectionError;
    answer->errorText = QStringLiteral("no answer within %1 s").arg(kAnswerTimeoutSec);
  }
  *out = *answer;
}

// An entry point for code that cannot await: it hands its arguments over to the routine, which
// reports the outcome through dialogs, toasts and the flow, not through a return value.
void ErrorReporter::ProcessRecoveryCode(LoadExceptionList exceptionList, QString st, QString recoveryCode,
                                        bool notCriticalError) {
  StartRoutine(
      ProcessRecoveryCodeCoro(std::move(exceptionList), std::move(st), std::move(recoveryCode), notCriticalError));
}

engine::Routine ErrorReporter::ProcessRecoveryCodeCoro(LoadExceptionList exceptionList, QString st,
                                                       QString recoveryCode, bool notCriticalError) {
  const ProgressGuard progress(Localized(kCheckingRecoveryCodeText));
  const QString deviceId = GetOrCreateErrorDeviceId();
  QString code = recoveryCode.trimmed();
  if (code.isEmpty()) {
    // With a blank code the device's own id names the document, so a player can confirm an empty
    // field when the recovery is stored under that id.
    code = deviceId;
  } else if (code == DeleteAllCommand()) {
    // The delete command is settled on the device: no request is sent and the saves go at once.
    CloseProgress();
    if (ISaveIncidentFlow* flow = Flow()) flow->DeleteSavesAndRestart();
    co_return;
  }

  auto answer = std::make_shared<DocumentAnswer>();
  co_await GetDocument(DocumentAddress(DocumentBase(), QString::fromLatin1(kRecoveryCollection), code),
                       kAnswerTimeoutSec, answer);
  CloseProgress();
  // Only a connection failure stops here. An answer with an HTTP error goes on to be parsed, and
  // ends in the failure dialog when no save is found in it.
  if (answer->result == platform::HttpResult::ConnectionError) {
    ShowToast(Localized(kRecoveryFetchFailedText), true);
    // The critical dialog was closed when the code was entered: a broken game gets it back.
    if (!notCriticalError) {
      if (ISaveIncidentFlow* flow = Flow()) flow->ReturnToCriticalLoadError(exceptionList, st);
    }
    co_return;
  }

  try {
    const std::optional<DocumentJson> root = ParseDocumentObject(answer->body);
    if (!root) throw DocumentError("the recovery answer is not a JSON object");
    // Knowing the code is not enough: the entry must also name this device's id, even when the
    // document was found under another code.
    if (const std::optional<QByteArray> save = FindRecoverySave(*root, deviceId)) {
      if (ISaveIncidentFlow* flow = Flow()) {
        // On success the flow takes over and no dialog follows. Without a flow, or if restoring
        // raises a std::exception, control falls through to the failure dialog.
        flow->RestoreSaveAndRestart(*save);
        co_return;
      }
    }
  } catch (const std::exception& e) {
    // The reason goes to the log alone; the player gets the same dialog for a malformed answer as
    // for one without an entry for this device.
    engine::Log::Warning(
        QStringLiteral("ErrorReporter: recovery code '%1': %2").arg(code, QString::fromUtf8(e.what())));
  }
  OpenFailureDialog(Localized(kRecoveryFailedText), exceptionList, st, notCriticalError);
}

void ErrorReporter::ProcessUserSaveCode(QString userSaveCode, QString domain) {
  StartRoutine(ProcessUserSaveCodeCoro(std::move(userSaveCode), std::move(domain)));
}

// Looks the code up in the collection named by `domain` and takes the save it finds for whichever
// device asks. A blank code is not replaced by the device id here, as it is for a recovery code.
engine::Routine ErrorReporter::ProcessUserSaveCodeCoro(QString userSaveCode, QString domain) {
  const ProgressGuard progress(Localized(kCheckingUserSaveCodeText));
  const QString code = userSaveCode.trimmed();
  auto answer = std::make_shared<DocumentAnswer>();
  co_await GetDocument(DocumentAddress(DocumentBase(), domain, code), kAnswerTimeoutSec, answer);
  CloseProgress();
  // No load error is carried through this routine, so a lost connection ends with the toast and
  // there is no critical dialog to return to.
  if (answer->result == platform::HttpResult::ConnectionError) {
    ShowToast(Localized(kRecoveryFetchFailedText), true);
    co_return;
  }

  try {
    const std::optional<DocumentJson> root = ParseDocumentObject(answer->body);
    if (!root) throw DocumentError("the user save answer is not a JSON object");
    if (const std::optional<QByteArray> save = FindUserSave(*root)) {
      if (ISaveIncidentFlow* flow = Flow()) {
        // Reached only with a non-empty save, since FindUserSave passes over empty ones; existing
        // saves are therefore not replaced by nothing.
        flow->ReplaceSavesAndRestart(*save);
        co_return;
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(
        QStringLiteral("ErrorReporter: user save code '%1/%2': %3").arg(domain, code, QString::fromUtf8(e.what())));
  }
  // Reached when the answer could not be parsed, held no save, or there was no flow to take it.
  if (platform::IPlatformConfirmPopup* dialog = Dialog())
    dialog->OpenOneButtonPopup(
        Localized(kUserSaveFailedText), [] { CloseDialog(); }, Localized(kRecoveryCodeTitle), Localized(kOk),
        platform::Header::Normal);
}

}  // namespace online
