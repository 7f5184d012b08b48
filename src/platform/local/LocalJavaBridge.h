#pragma once

#include "platform/sdk/IJavaBridge.h"

namespace platform {

// The bridge to the game's own Java classes, on this computer. It knows the report class's two
// methods: the support mail is written as a mail file with the save data attached, the shared
// picture as a file, both in the local services' folder, and the scene's LocalServicesScreen shows a
// banner. Any other call fails as a missing method would; localJavaBridge "fail" fails every call and
// "stall" lets every call do nothing.
class LocalJavaBridge final : public IJavaBridge {
 public:
  static constexpr const char* kMailFile = "support-mail.eml";
  static constexpr const char* kSharedPictureFile = "shared-picture.png";

  static LocalJavaBridge& Instance();

  void CallStatic(const QString& className, const QString& method, const QVariantList& args) override;

  // The mail file of a support report.
  static QByteArray ComposeMail(const QString& mailTo, const QString& subject, const QString& text,
                                const QByteArray& attachment);

 private:
  static void SendMail(const QVariantList& args);
  static void SharePicture(const QVariantList& args);
};

}  // namespace platform
