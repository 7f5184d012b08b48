#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "platform/backend/BackendChoice.h"
#include "platform/backend/IPlatformBase.h"
#include "platform/backend/PlatformAndroid.h"
#include "platform/backend/PlatformDesktop.h"
#include "platform/backend/PlatformEditor.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/PlatformIos.h"
#include "platform/backend/PlatformSwitch.h"

namespace platform {

// The platform facade of a scene: on creation it picks the back-end for the platform the game runs
// on among the five wired ones, and publishes it as Platform::Instance() for the whole game.
class Platform : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(platform::PlatformEditor* platformEditor READ GetPlatformEditor WRITE SetPlatformEditor)
  Q_PROPERTY(platform::PlatformAndroid* platformAndroid READ GetPlatformAndroid WRITE SetPlatformAndroid)
  Q_PROPERTY(platform::PlatformIos* platformIos READ GetPlatformIos WRITE SetPlatformIos)
  Q_PROPERTY(platform::PlatformSwitch* platformSwitch READ GetPlatformSwitch WRITE SetPlatformSwitch)
  Q_PROPERTY(platform::PlatformDesktop* platformDesktop READ GetPlatformDesktop WRITE SetPlatformDesktop)
  Q_PROPERTY(platform::PlatformInterface* platformInterface READ GetPlatformInterface WRITE SetPlatformInterface)

 public:
  using engine::Component::Component;

  static constexpr const char* DISABLE_LOGIN_ON_START_KEY = "DISABLE_LOGIN_ON_START";

  // The active back-end; null before any scene chose one or once its scene is gone.
  static IPlatformBase* Instance();

  // Whether the game skips signing in at start: the preference equals 1. Setting it saves the store.
  static bool DisableLoginOnStart();
  static void SetDisableLoginOnStart(bool disable);

  // Signs in through the active back-end (PreAuthenticate, then Login) and reports the answer. Every
  // answer then switches the sign-in at start: off after a failure, on after a success.
  static void StartAuthAsync(IPlatformBase::AuthCallback onAuthResult);

  // The text of a sign-in text id, composite-formatted with the account's name as {0}. A text that does
  // not format is logged and shown as it is.
  static QString GetText(const QString& id);

  // The cloud flows of the settings popup: check sign-in and network, look at the cloud, ask the player
  // (twice when the step would lose progress), then let the active back-end carry the step out. Each
  // writes its begin entry to the play log first.
  static void CloudLoad();
  static void CloudSave();

  QPointer<PlatformEditor> platformEditor;
  QPointer<PlatformAndroid> platformAndroid;
  QPointer<PlatformIos> platformIos;
  QPointer<PlatformSwitch> platformSwitch;
  QPointer<PlatformDesktop> platformDesktop;
  QPointer<PlatformInterface> platformInterface;

  // Scene wiring.
  PlatformEditor* GetPlatformEditor() const { return platformEditor; }
  void SetPlatformEditor(PlatformEditor* v) { platformEditor = v; }
  PlatformAndroid* GetPlatformAndroid() const { return platformAndroid; }
  void SetPlatformAndroid(PlatformAndroid* v) { platformAndroid = v; }
  PlatformIos* GetPlatformIos() const { return platformIos; }
  void SetPlatformIos(PlatformIos* v) { platformIos = v; }
  PlatformSwitch* GetPlatformSwitch() const { return platformSwitch; }
  void SetPlatformSwitch(PlatformSwitch* v) { platformSwitch = v; }
  PlatformDesktop* GetPlatformDesktop() const { return platformDesktop; }
  void SetPlatformDesktop(PlatformDesktop* v) { platformDesktop = v; }
  PlatformInterface* GetPlatformInterface() const { return platformInterface; }
  void SetPlatformInterface(PlatformInterface* v) { platformInterface = v; }

 protected:
  void Awake() override;
};

}  // namespace platform
