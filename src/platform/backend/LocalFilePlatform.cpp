/*
 * Implements the back-end for desktop and editor, with a local file in the place of the cloud.
 * Saving stores the game locally, serialises it and writes the blob to that file; peeking and
 * loading read the same file, and loading hands the bytes on to be applied. Sign-in is refused,
 * yet the cloud steps do not depend on it. Mail and notifications are only shown or logged, while
 * screenshots are written to disk.
 */
#include "platform/backend/LocalFilePlatform.h"

#include <cstring>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "core/text/CompositeFormat.h"
#include "engine/Log.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/backend/UserReviewPage.h"

namespace platform {

QString LocalFilePlatform::RemoteSaveFileForEditor() {
  return PlatformSaveUtil::RemoteSaveFileForEditor();
}

const char* LocalFilePlatform::Name() const {
  // PlatformDesktop or PlatformEditor, without the namespace.
  const char* name = metaObject()->className();
  // className() includes the namespace: in "platform::PlatformEditor" the last colon is found and
  // the text after it, "PlatformEditor", is returned. A name without a colon is returned whole.
  const char* bare = std::strrchr(name, ':');
  return bare ? bare + 1 : name;
}

// The callback runs before Login() returns, so a caller must have its own state ready beforehand.
void LocalFilePlatform::Login(AuthCallback onAuthResult) {
  if (onAuthResult) onAuthResult(false, QStringLiteral("Not supported platform"));
}

void LocalFilePlatform::Logout() {
  PlatformInterface::LogLine(QString::fromLatin1(Name()) + ".Logout()");
}

// Neither action is ever run, because this check cannot fail. The progress message it opens stays
// open for the step that follows.
bool LocalFilePlatform::CheckLoadSavePrecondition(const QString& progressMessage, Action, Action) {
  if (IPlatformProgressMessage* progress = PlatformInterface::Progress(); progress && !progressMessage.isEmpty()) {
    progress->Open(progressMessage);
  }
  return true;
}

void LocalFilePlatform::GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) {
  PlatformSaveUtil::ShowPeekProgressPopup();
  // Starts as Empty, so a file that does not exist counts as an empty cloud, as does one of zero
  // bytes. Only a FileError gives Failed, which keeps a read problem from passing for an empty
  // cloud.
  CloudPeek peek;
  const QString path = RemoteSaveFileForEditor();
  try {
    if (core::KelmoFile::Exists(path)) peek = CloudPeek::Of(core::KelmoFile::ReadAllBytes(path));
  } catch (const core::FileError& e) {
    engine::Log::Error(QString::fromUtf8(e.what()));
    peek = CloudPeek::Failed(QString::fromUtf8(e.what()));
  }
  if (onPeekResult) onPeekResult(peek);
}

void LocalFilePlatform::ExecuteCloudLoad() {
  PlatformSaveUtil::ShowLoadProgressPopup();
  QByteArray blob;
  try {
    blob = core::KelmoFile::ReadAllBytes(RemoteSaveFileForEditor());
  } catch (const core::FileError& e) {
    return PlatformSaveUtil::ShowLoadErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_load_fail")) +
                                                QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
  }
  // Outside the try block, so an error raised while applying the blob is not reported as a failed
  // read.
  PlatformSaveUtil::ApplyLoadedBlob(blob);
}

void LocalFilePlatform::ExecuteCloudSave() {
  // The local save comes first so that the blob is made from current progress; if it fails, the
  // stored file is left untouched.
  if (!PlatformSaveUtil::SaveBeforeCloudSave()) return;
  PlatformSaveUtil::ShowSaveProgressPopup();
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformSaveUtil* codec = table ? table->saveUtil.get() : nullptr;
  const QString path = RemoteSaveFileForEditor();
  try {
    // Thrown into the handler below, so a missing codec ends in the same error popup as a failed
    // write.
    if (!codec) throw std::runtime_error("the scene has no cloud blob codec");
    const QByteArray blob = codec->SerializeSaveData();
    core::KelmoFile::WriteAllBytesAtomically(path, blob);
    // The blob is decoded again only to describe it in the result popup. If that gives nothing,
    // the popup gets an empty list; the file has already been written by then.
    const auto entries = codec->DeserializeSaveData(blob);
    if (IPlatformProgressMessage* progress = PlatformInterface::Progress()) progress->Close();
    if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog())
      dialog->Open(codec->GetEditorSaveResultText(blob, entries.value_or(IPlatformSaveUtil::Entries{}), path));
  } catch (const std::exception& e) {
    PlatformSaveUtil::ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")) +
                                         QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
  }
}

void LocalFilePlatform::Report(const QString&, const QString& mailTo, const QString& subject, const QString& text,
                               const QByteArray& saveData) {
  // No mail leaves the machine: the popup shows what would be sent, and of the save data only its
  // size.
  const std::string message = core::CompositeFormat(
      "버그 메일을 보냅니다. 수신자: {0}, 제목: {1}, 본문: {2}, 세이브데이터크기: {3} bytes",
      {mailTo.toStdString(), subject.toStdString(), text.toStdString(), static_cast<int64_t>(saveData.size())});
  if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog()) dialog->Open(QString::fromStdString(message));
}

void LocalFilePlatform::ShareScreenshot(const QByteArray& pngData) {
  PlatformInterface::LogFormat(QStringLiteral("ShareScreenshot: pngData length {0} bytes"), {pngData.size()});
  // Three digits is a minimum width: index 7 gives screenshot007.png and index 1000 gives
  // screenshot1000.png. The index advances before the write, so a failed write leaves a gap in the
  // numbers.
  const QString name = NumbersScreenshots()
                           ? QStringLiteral("screenshot%1.png").arg(screenshotIndex++, 3, 10, QLatin1Char('0'))
                           : QStringLiteral("screenshot.png");
  core::KelmoFile::WriteAllBytes(name, pngData);
  PlatformInterface::LogLine(QStringLiteral("ShareScreenshot: successfully written to ") + name);
}

void LocalFilePlatform::RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                                 int localHours) {
  PlatformInterface::LogFormat(
      QStringLiteral("RegisterAllNotifications: title={0}, body={1}, largeIcon={2}, localHours={3}"),
      {title, body, largeIcon, localHours});
}

void LocalFilePlatform::RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                                   const QString&) {
  PlatformInterface::LogFormat(QStringLiteral("RegisterSingleNotification: title={0}, body={1}, afterMs={2}"),
                               {title, body, afterMs});
}

void LocalFilePlatform::ClearAllNotifications() {
  PlatformInterface::LogLine(QStringLiteral("ClearAllNotifications"));
}

void LocalFilePlatform::OnCloudSaveResult(const QString&) {
  // Saving and loading finish within their own calls here, so no later answer from native code is
  // expected.
  ThrowNotImplemented(Name(), "OnCloudSaveResult");
}

void LocalFilePlatform::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotImplemented(Name(), "OnCloudLoadResult");
}

void LocalFilePlatform::RequestUserReview() {
  OpenUserReviewPage();
}

QString LocalFilePlatform::GetAccountTypeText() {
  return PlatformInterface::Text(QStringLiteral("platform_account_editor"));
}

}  // namespace platform
