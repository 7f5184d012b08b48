// The board's own stain and effect templates, as the board scene places them: they load cleanly and
// their animations hand the pieces back to the pools.
#include <memory>

#include <gtest/gtest.h>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include "board/QmlTypes.h"
#include "board/effects/GatherRiceAnim.h"
#include "board/effects/GatherRicePooler.h"
#include "board/effects/PuffPool.h"
#include "board/stain/Stain.h"
#include "board/stain/StainSpawner.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "ui/QmlTypes.h"

namespace board {
namespace {

TEST(BoardTemplates, StainsAndEffectsLoadAndTheirAnimationsEndThemselves) {
  engine::Time::Reset();
  engine::Loop loop;
  // Animations then follow the stepped frames, so the waits below are measured in loop time.
  loop.InstallAnimationDriver();
  ui::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  // The types have to be registered before the component is created, or the import cannot resolve
  // StainArea and BoardEffects.
  RegisterQmlTypes();
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData(R"(
    import QtQuick
    import Kelmo
    Item {
      width: 540; height: 700
      StainArea { objectName: "stains"; x: 30; y: 200; width: 480; height: 360 }
      BoardEffects { objectName: "effects"; anchors.fill: parent }
    })",
                    QUrl("qrc:/templates.qml"));
  // Declared after the engine and the loop, the root is destroyed before both of them.
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto step = [&](double seconds) {
    // Rounding in the sum may add one frame here; the checks need a wait to be long enough, not an
    // exact frame count.
    for (double t = 0; t < seconds; t += 1.0 / 60)
      loop.Step(1.0 / 60);
  };
  step(0.05);

  auto* spawner = root->findChild<StainSpawner*>();
  ASSERT_TRUE(spawner);
  spawner->SpawnStainConditional();
  // The new stain is looked up as the first child item of the stain area, with its Stain object
  // somewhere beneath that item.
  auto* stain = root->findChild<QQuickItem*>("stains")->childItems().value(0)->findChild<Stain*>();
  ASSERT_TRUE(stain);
  // A lucky stain has pictures of its own; both kinds count their layers the same way.
  EXPECT_TRUE(stain->CurrentStainSprite().endsWith("_0.svg")) << stain->CurrentStainSprite().toStdString();
  step(0.5);
  // One cleaning moves the picture on by one layer, from the suffix _0 to _1.
  stain->CleanStain();
  EXPECT_TRUE(stain->CurrentStainSprite().endsWith("_1.svg")) << stain->CurrentStainSprite().toStdString();
  step(0.5);

  auto* puffs = root->findChild<PoofPooler*>();
  auto* lightning = root->findChild<PoofLightningPooler*>();
  auto* rice = root->findChild<GatherRicePooler*>();
  ASSERT_TRUE(puffs && lightning && rice);
  QQuickItem* puff = puffs->Spawn(QVector3D(200, 300, 0), nullptr);
  QQuickItem* bolt = lightning->Spawn(QVector3D(250, 300, 0), nullptr);
  GatherRiceAnim* text = rice->Spawn(QVector3D(300, 300, 0), nullptr);
  ASSERT_TRUE(puff && bolt && text);
  text->SetGatherRice(6);
  // No event ratio is set here, so the amount shows unmultiplied.
  EXPECT_EQ(text->Text(), "+6");
  // One second outlasts the 0.56 s life of a rice text as well as both puff animations, so nothing
  // has to be returned by hand.
  step(1);
  EXPECT_FALSE(puff->isVisible());
  EXPECT_FALSE(bolt->isVisible());
  EXPECT_EQ(puffs->IdleCount(), 1);
  EXPECT_EQ(lightning->IdleCount(), 1);
  EXPECT_EQ(rice->IdleCount(), 1);
  // Getting the same pointer back shows that the returned puff was reused rather than a second one
  // created.
  EXPECT_EQ(puffs->Spawn(QVector3D(), nullptr), puff) << "warm pools make nothing new";
}

}  // namespace
}  // namespace board
