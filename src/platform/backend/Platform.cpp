#include "platform/backend/Platform.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/services/ServiceRef.h"

namespace platform {

namespace {

ServiceRef<IPlatformBase>& Active() {
  static ServiceRef<IPlatformBase> active;
  return active;
}

template <class Backend>
ServiceRef<IPlatformBase> Watched(const QPointer<Backend>& backend) {
  return ServiceRef<IPlatformBase>(backend.data());
}

// Only "{0}" is an argument in sign-in texts; doubled braces stand for one.
QString FormatWithAccount(const QString& pattern, const QString& account) {
  QString out;
  out.reserve(pattern.size() + account.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if ((c == u'{' || c == u'}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
    } else if (pattern.mid(i, 3) == QLatin1String("{0}")) {
      out += account;
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

IPlatformBase* Platform::Instance() {
  return Active().get();
}

void Platform::Awake() {
  const int code = core::KelmoApplication::RuntimePlatform();
  std::optional<BackendKind> kind = ChooseBackend(core::KelmoApplication::IsEditor(), code);
  if (!kind) {
    engine::Log::Error(QStringLiteral("Platform: Unknown/not supported platform detected: %1")
                           .arg(core::runtime_platform::Name(code)));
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

QString Platform::GetText(const QString& id) const {
  IPlatformBase* backend = Instance();
  return FormatWithAccount(PlatformInterface::Text(id), backend ? backend->GetAccountTypeText() : QString());
}

}  // namespace platform
