#pragma once

#include <memory>

#include <QPointer>
#include <QString>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "platform/login/PlatformLogin.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "shell/popup/Subcanvas.h"

namespace devtools {

// The admin panel of the board scene: support uploads of the save and the play log, a few switches
// for developers, and the three actions the automatic tester presses (delete every save and reload
// the board, fast forward, normal time). Opening the panel marks the saved game as a cheat game for
// good. The settings window reaches the two uploads through `Instance`.
class Admin : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(platform::PlatformAfterLogin* platformAfterLogin MEMBER platformAfterLogin)
  Q_PROPERTY(bool fastForwarding READ FastForwarding NOTIFY timeScaleChanged)

 public:
  using engine::Component::Component;

  static inline engine::Published<Admin> Instance;

  static constexpr const char* TargetFrameRateTo120HzKey = "TargetFrameRateTo120Hz";
  // Game time under "Fast Forwarding": as fast as the loop's fixed steps keep up with at 60 frames.
  static constexpr double kFastTimeScale = 10;
  static constexpr double kDummyProgressDelaySec = 5;
  static constexpr double kDummyProgressOpenSec = 10;
  // The idle blur's watchdog after the shortcut.
  static constexpr double kShortBlurWatchdogSec = 1;
  // What a play-log upload answers when it ended without saying how (it raised on the way).
  static constexpr const char* kUploadEndedWithoutAnswer = "The upload ended without an answer.";

  // Nobody is an administrator: the panel is a developer's tool of the editor.
  static bool IsAdmin() { return false; }
  // "Dev": the notices come from the developers' document.
  static void SetNoticeDbPostfixToDev();

  QPointer<save::SaveLoadManager> saveLoadManager;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<platform::NetworkTime> networkTime;
  QPointer<platform::PlatformAfterLogin> platformAfterLogin;

  bool FastForwarding() const;

  // The panel.
  Q_INVOKABLE void OpenAdminMenu();
  Q_INVOKABLE void CloseAdminMenu();
  // The panel's canvas opened: the game becomes a cheat game when there is a board.
  Q_INVOKABLE void OpenPopup();
  static void MarkCheatGame();

  // Support uploads.
  Q_INVOKABLE void ReportSaveData();
  Q_INVOKABLE void ReportPlayLog();
  // Asks for a user save code and has support's saved game for it fetched.
  Q_INVOKABLE void EnterUserSaveCode();

  // Developer switches.
  Q_INVOKABLE void Toggle120HzFrameRate();
  Q_INVOKABLE void ShowSavedGameSelectUI();
  Q_INVOKABLE void ResetTimeServerListQueryStartIndex();
  Q_INVOKABLE void SetNoticeDbPostfix() { SetNoticeDbPostfixToDev(); }
  Q_INVOKABLE void ReduceBlurWatchdogTime();
  Q_INVOKABLE void ShowDummyProgressMessage();
  Q_INVOKABLE void ResetLuckyDrawShop();

  // The automatic tester's actions.
  Q_INVOKABLE void DeleteSaveFileAndReloadScene();
  Q_INVOKABLE void FastForward();
  Q_INVOKABLE void NormalTimeScale();

 signals:
  void timeScaleChanged();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Saves the board as it stands; false when refused or failed (the save shows its own dialog).
  bool SaveNow();
  engine::Routine ReportPlayLogCoro();
  engine::Routine DummyProgressMessageCoro();
};

}  // namespace devtools
