#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/Component.h"
#include "save/load/SaveLoadManager.h"

namespace save {

// The board's side buttons: the contest and the separate board scene. Both save the game first, and
// a save that fails keeps the player on the board with its dialog, so that no later scene starts
// from an older file. Objects for Android only or iPhone only are shown on their build's platform.
class SideButtonGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  Q_PROPERTY(QQmlListProperty<QQuickItem> androidActiveObjects READ AndroidActiveObjects)
  Q_PROPERTY(QQmlListProperty<QQuickItem> iosActiveObjects READ IosActiveObjects)

 public:
  using engine::Component::Component;

  QPointer<SaveLoadManager> saveLoadManager;
  QList<QQuickItem*> androidActiveObjects;
  QList<QQuickItem*> iosActiveObjects;

  QQmlListProperty<QQuickItem> AndroidActiveObjects() { return {this, &androidActiveObjects}; }
  QQmlListProperty<QQuickItem> IosActiveObjects() { return {this, &iosActiveObjects}; }

  // Saves, then goes to the contest's splash, whose own guard skips a load already running.
  Q_INVOKABLE void OpenNewContest();
  // Outside a running scene load: saves, then goes to the separate board scene.
  Q_INVOKABLE void OpenBoard();

  // Shows the objects of one build platform and hides the other's.
  static void ShowForPlatform(int platform, const QList<QQuickItem*>& android, const QList<QQuickItem*>& ios);

 protected:
  void Awake() override;

 private:
  // False when there is nothing to save with or the save failed; the failure has shown its dialog.
  bool SaveGame();
};

}  // namespace save
