#include "platform/backend/Platform.h"

#include <stdexcept>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/RuntimePlatform.h"
#include "core/text/CompositeFormat.h"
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

void Platform::StartAuthAsync(IPlatformBase::AuthCallback onAuthResult) {
  IPlatformBase* backend = Instance();
  if (!backend) throw std::logic_error("Platform.StartAuthAsync: no back-end is active");
  backend->PreAuthenticate();
  backend->Login([onAuthResult = std::move(onAuthResult)](bool success, const QString& reason) {
    if (onAuthResult) onAuthResult(success, reason);
    SetDisableLoginOnStart(!success);
  });
}

QString Platform::GetText(const QString& id) {
  IPlatformBase* backend = Instance();
  const QString text = PlatformInterface::Text(id);
  const QString account = backend ? backend->GetAccountTypeText() : QString();
  try {
    return QString::fromStdString(core::CompositeFormat(text.toStdString(), {account.toStdString()}));
  } catch (const core::FormatError& e) {
    engine::Log::Error(QStringLiteral("Platform.GetText(%1): %2").arg(id, QString::fromUtf8(e.what())));
    return text;
  }
}

}  // namespace platform
