#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"

namespace platform {

// Signs the player in when its scene starts, unless an earlier failure or a sign-out switched that
// off (Platform::DisableLoginOnStart), and shows the player's name and id. On iPhone it waits 5
// seconds of game time first. A player found signed out at a pause, after an attempt, stays signed out
// at the next starts.
class PlatformLogin : public engine::Component {
  Q_OBJECT
  // Text labels (anything with a "text" property) for the signed-in player's name and id.
  Q_PROPERTY(QObject* userName MEMBER userName)
  Q_PROPERTY(QObject* userId MEMBER userId)
  // Made interactable (its "interactable" property) once the start-up sign-in has answered.
  Q_PROPERTY(QObject* rootCanvasGroup MEMBER rootCanvasGroup)
  Q_PROPERTY(bool atLeastTriedOnce READ AtLeastTriedOnce NOTIFY atLeastTriedOnceChanged)

 public:
  static constexpr double kIPhoneStartDelaySec = 5.0;

  using engine::Component::Component;

  // The games service knows a local player and that player is signed in.
  static bool IsAuthenticated();

  void StartLogin();
  bool AtLeastTriedOnce() const { return atLeastTriedOnce; }

  QPointer<QObject> userName;
  QPointer<QObject> userId;
  QPointer<QObject> rootCanvasGroup;
  bool atLeastTriedOnce = false;

 signals:
  void atLeastTriedOnceChanged();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine StartLoginLater();
  void OnAnswer(bool success);
  void MakeInteractable();
  void SetTried();
};

// The leaderboard, achievements and saved-game buttons: each asks the back-end whether the player is
// signed in and online, signs in first when the player agrees, then opens the games service's screen.
class PlatformAfterLogin : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void ShowLeaderboard();
  Q_INVOKABLE void ShowAchievements();
  // A developer action: the games service's saved-game picker, on Android only.
  Q_INVOKABLE void ShowSavedGameSelectUI();

  // The one-button dialog after a declined or failed sign-in.
  static void ShowLoginFailed();

 private:
  enum class Screen { Leaderboard, Achievements };
  static void Show(Screen screen);
  static void Execute(Screen screen);
};

}  // namespace platform
