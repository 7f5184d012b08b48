#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "devtools/tester/KelmoTesterFinger.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace devtools {

// The automatic tester: a scene of its own beside the splash and the board, playing the board by one
// fixed, endless script. It wipes the saves through the admin panel, answers the welcome, makes the
// first merges, fast-forwards to fill the production line, buys an upgrade, and then for ever gathers,
// merges whatever pairs up, buys capacity when the board is full, wipes the stains and fast-forwards
// again. Every touch is a real mouse event on the window where the finger shows it. It checks nothing:
// it is a soak for watching, and a target that never appears holds it at that step.
class KelmoTester : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(devtools::KelmoTesterFinger* finger MEMBER finger)

 public:
  using engine::Component::Component;

  static inline const QString SceneName = QStringLiteral("Kelmo Tester");
  static inline const QString GATHER_BUTTON_SINGLE_NAME = QStringLiteral("Gather Button Group (Single Core)");

  QPointer<KelmoTesterFinger> finger;

  // Unloads the board and loads the splash beside this scene, which loads the board again under it.
  // The save system calls it instead of returning to the splash while this scene is loaded.
  Q_INVOKABLE void UnloadMainSceneAndAddSplashScene();

  // Every named item under the board scene, by name; a later one of a name replaces an earlier one.
  static QHash<QString, QPointer<QQuickItem>> GatherAllButtons();
  // The item at a path of object names from the board scene's root, each name found anywhere below
  // the one before it; null when a name is missing.
  static QQuickItem* FindPath(const QString& path);
  // Two items at least share the lowest level that has two: the pair to merge, first onto second.
  struct Pair {
    QQuickItem* from = nullptr;
    QQuickItem* to = nullptr;
  };
  static Pair LowestLevelPair();
  static Pair FirstTwo();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void StartTest();
  engine::Routine StartTestCoro();
  engine::Routine StartSimpleLoopCoro();
  engine::Routine ReloadBoardCoro();
  // Loads the board beside this scene when it is not there, waits for it and takes the splash away.
  engine::Routine WaitForBoardCoro();

  // The building blocks.
  engine::Routine PointerClickAtAndWaitCoro(QPointer<QQuickItem> target, double waitTimeSec);
  engine::Routine ClickAndWaitCoro(QString name, double waitTimeSec);
  engine::Routine PointerDragAndWaitCoro(QPointer<QQuickItem> from, QPointer<QQuickItem> to, double waitTimeSec);
  engine::Routine DragOneKelmoToAnotherCoro();
  engine::Routine DragLowestLevelKelmoToTheSameLevelCoro();
  engine::Routine DragLowestLevelKelmoToTheSameLevelAllCoro();
  engine::Routine OpenAdminMenuAndDeleteAllAndReloadSceneCoro(QString adminButtonName);
  engine::Routine OpenAdminMenuAndClickMenuAndNoWaitCoro(QString adminButtonName);
  engine::Routine FastForwardUntilGatherFullCoro();
  engine::Routine OpenShopPopupAndBuyNonpurchaseProductAtIndexCoro(int shopProductEntryIndex);
  engine::Routine WaitCoro(double seconds);

  QHash<QString, QPointer<QQuickItem>> buttons;
};

}  // namespace devtools
