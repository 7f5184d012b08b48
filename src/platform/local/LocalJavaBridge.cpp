/*
 * Takes calls by class and method name, checks their arguments as they arrive, and turns the two
 * it knows into files. Everything runs before CallStatic returns, and failures of either kind,
 * wrong arguments or file errors, reach the caller as JavaBridgeError. The banner comes last and
 * is optional: without a screen the file is still written.
 */
#include "platform/local/LocalJavaBridge.h"

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "core/text/LocalizedTextUtil.h"
#include "platform/local/LocalServicesScreen.h"
#include "platform/local/LocalStore.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

QString Text(const QVariantList& args, qsizetype i) {
  // The type must match exactly. QVariant would convert a number or byte array to a string, which
  // would hide a wrong argument list.
  if (i >= args.size() || args[i].typeId() != QMetaType::QString)
    throw JavaBridgeError("Argument " + std::to_string(i) + " must be a string");
  return args[i].toString();
}

QByteArray Bytes(const QVariantList& args, qsizetype i) {
  if (i >= args.size() || args[i].typeId() != QMetaType::QByteArray)
    throw JavaBridgeError("Argument " + std::to_string(i) + " must be a byte array");
  return args[i].toByteArray();
}

// Base64 in lines of 76 characters, as mail wants it.
QByteArray MailBase64(const QByteArray& bytes) {
  const QByteArray encoded = bytes.toBase64();
  QByteArray lines;
  // 100 bytes encode to 136 characters, giving one line of 76 and one of 60. Empty input gives no
  // lines at all.
  for (qsizetype at = 0; at < encoded.size(); at += 76)
    lines += encoded.mid(at, 76) + "\r\n";
  return lines;
}

// Mail headers are limited to ASCII, so the text is wrapped as an encoded word that names its
// charset and Base64 encoding.
QByteArray EncodedWord(const QString& text) {
  return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

void WriteLocalFile(const char* name, const QByteArray& bytes) {
  try {
    core::KelmoFile::WriteAllBytesAtomically(LocalServicesFile(QString::fromLatin1(name)), bytes);
  } catch (const core::FileError& e) {
    // Translated so that callers of the bridge have a single exception type to catch.
    throw JavaBridgeError(e.what());
  }
}

}  // namespace

LocalJavaBridge& LocalJavaBridge::Instance() {
  static LocalJavaBridge bridge;
  return bridge;
}

void LocalJavaBridge::CallStatic(const QString& className, const QString& method, const QVariantList& args) {
  switch (PlatformSettings::Current().localJavaBridge) {
    case LocalOutcome::Stall:
      return;
    case LocalOutcome::Fail:
      throw JavaBridgeError("The local Java bridge was told to fail: " + method.toStdString());
    case LocalOutcome::Succeed:
      break;
  }
  // The class name comes from the settings. A known class with an unknown method falls through to
  // the same error as an unknown class.
  if (className == PlatformSettings::Current().javaReportClass) {
    if (method == QLatin1String("ReportBugByMailSaveFileOnUiThread")) return SendMail(args);
    if (method == QLatin1String("SharePngByteArrayOnUiThread")) return SharePicture(args);
  }
  throw JavaBridgeError("java.lang.NoSuchMethodError: no static method " + method.toStdString() + " in class " +
                        className.toStdString());
}

QByteArray LocalJavaBridge::ComposeMail(const QString& mailTo, const QString& subject, const QString& text,
                                        const QByteArray& attachment) {
  QByteArray mail;
  mail += "To: " + mailTo.toUtf8() + "\r\n";
  mail += "Subject: " + EncodedWord(subject) + "\r\n";
  mail += "MIME-Version: 1.0\r\n";
  // The empty line ends the headers. The boundary can't turn up inside a part, because both bodies
  // are Base64, which has no hyphen.
  mail += "Content-Type: multipart/mixed; boundary=\"kelmo-report\"\r\n\r\n";
  mail += "--kelmo-report\r\n";
  mail += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  mail += MailBase64(text.toUtf8());
  mail += "--kelmo-report\r\n";
  mail += "Content-Type: application/octet-stream; name=\"save-data\"\r\n";
  mail += "Content-Disposition: attachment; filename=\"save-data\"\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  mail += MailBase64(attachment);
  // The two trailing hyphens mark the end of the last part; without them a mail reader would
  // expect another.
  mail += "--kelmo-report--\r\n";
  return mail;
}

void LocalJavaBridge::SendMail(const QVariantList& args) {
  // All five arguments are read before anything is written, so a bad one leaves the previous mail
  // file in place.
  const QString title = Text(args, 0);
  const QString mailTo = Text(args, 1);
  const QString subject = Text(args, 2);
  const QString text = Text(args, 3);
  const QByteArray saveData = Bytes(args, 4);
  WriteLocalFile(kMailFile, ComposeMail(mailTo, subject, text, saveData));
  if (LocalServicesScreen* screen = LocalServicesScreen::Current()) {
    screen->ShowBanner(title, QString::fromStdString(core::LocalizedTextUtil::Localized("\\받는 사람: {0}\\n제목: {1}",
                                                                                        {mailTo, subject})));
  }
}

void LocalJavaBridge::SharePicture(const QVariantList& args) {
  const QByteArray png = Bytes(args, 0);
  WriteLocalFile(kSharedPictureFile, png);
  if (LocalServicesScreen* screen = LocalServicesScreen::Current()) {
    // The size is rounded up to whole KB: 1 byte shows as 1 KB and 1025 bytes as 2 KB.
    screen->ShowBanner(QString::fromStdString(core::LocalizedTextUtil::Localized("\\사진을 공유했어요")),
                       QStringLiteral("%1 KB").arg((png.size() + 1023) / 1024));
  }
}

}  // namespace platform
