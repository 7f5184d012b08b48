// The puff and rice-text pools: reuse once warm, where spawned pieces go, and how each piece
// returns exactly once.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "board/effects/BoardSpace.h"
#include "board/effects/GatherRiceAnim.h"
#include "board/effects/Poof.h"
#include "core/text/LocalizedTextUtil.h"

namespace board {
namespace {

using test::EffectsScene;

bool Near(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6;
}

TEST(PuffPool, PuffsAreReusedAndLandWhereAsked) {
  EffectsScene scene;
  scene.Run(1.0 / 60);
  QQuickItem* leftover = scene.Find("leftover");
  EXPECT_FALSE(leftover->isVisible()) << "the pool's own children start idle";
  EXPECT_EQ(scene.poofPooler->IdleCount(), 1);

  // Without a parent a puff stays under its pool; the idle one is taken first.
  const QPointF here(200, 300);
  EXPECT_EQ(scene.poofPooler->Spawn(QVector3D(here), nullptr), leftover);
  EXPECT_TRUE(leftover->isVisible());
  EXPECT_EQ(leftover->parentItem(), scene.puffs);
  EXPECT_TRUE(Near(BoardSpace::WorldCentre(leftover), here));

  // With none idle a new one is made, under the given parent at the given scene point.
  const QPointF there(400, 500);
  QQuickItem* made = scene.poofPooler->Spawn(QVector3D(there), scene.board);
  ASSERT_TRUE(made);
  EXPECT_NE(made, leftover);
  EXPECT_EQ(made->parentItem(), scene.board);
  EXPECT_TRUE(Near(BoardSpace::WorldCentre(made), there));

  // Its animation ends: back to the pool, once, however often it ends; the next spawn reuses it.
  auto* poof = made->findChild<Poof*>();
  ASSERT_TRUE(poof);
  poof->Finish();
  poof->Finish();
  EXPECT_FALSE(made->isVisible());
  EXPECT_EQ(scene.poofPooler->IdleCount(), 1);
  EXPECT_EQ(scene.poofPooler->Spawn(QVector3D(here), nullptr), made);
  EXPECT_EQ(made->parentItem(), scene.puffs);
  EXPECT_EQ(made->scale(), 1.0);

  // An idle puff destroyed elsewhere is skipped.
  scene.poofPooler->Despawn(leftover);
  delete leftover;
  QQuickItem* fresh = scene.poofPooler->Spawn(QVector3D(here), nullptr);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, made);
}

TEST(PuffPool, APuffWhosePoolIsGoneRemovesItself) {
  EffectsScene scene;
  scene.Run(1.0 / 60);
  scene.poofPooler->Spawn(QVector3D(), nullptr);  // takes the idle one, which has no animation
  QPointer<QQuickItem> puff = scene.poofPooler->Spawn(QVector3D(100, 100, 0), scene.board);
  ASSERT_TRUE(puff);
  engine::Destroy(scene.poofPooler);
  scene.Run(1.0 / 60);
  EXPECT_FALSE(PoofPooler::Instance);
  ASSERT_TRUE(puff->findChild<Poof*>());
  puff->findChild<Poof*>()->Finish();
  scene.Run(1.0 / 60);
  EXPECT_FALSE(puff);
}

TEST(GatherRicePool, ATextLivesItsTimeReturnsOnceAndIsReused) {
  EffectsScene scene;
  scene.Run(1.0 / 60);
  GatherRiceAnim* text = scene.ricePooler->Spawn(QVector3D(250, 400, 0), scene.board);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Item()->parentItem(), scene.board);
  EXPECT_EQ(text->Alpha(), 1.0);
  EXPECT_DOUBLE_EQ(text->TimeToLive(), 0.56);
  text->SetGatherRice(12);
  EXPECT_EQ(text->Text(), "+12");

  scene.Run(0.5);
  EXPECT_EQ(text->Alpha(), 1.0);
  scene.Run(0.1);
  EXPECT_EQ(text->Alpha(), 0.0) << "hidden by its alpha once 0.56 s are over";
  EXPECT_TRUE(text->Item()->isVisible()) << "idle texts stay switched on";
  EXPECT_EQ(scene.ricePooler->IdleCount(), 1);
  text->AnimationFinished();  // the animation ending late does not return it twice
  EXPECT_EQ(scene.ricePooler->IdleCount(), 1);

  EXPECT_EQ(scene.ricePooler->Spawn(QVector3D(), nullptr), text);
  EXPECT_EQ(scene.ricePooler->IdleCount(), 0);
  EXPECT_EQ(text->Item()->parentItem(), scene.Find("riceTexts"));
  // The animation may end first; then the life time running out later changes nothing.
  text->AnimationFinished();
  scene.Run(1);
  EXPECT_EQ(scene.ricePooler->IdleCount(), 1);
}

TEST(GatherRicePool, TheTextShowsTheEventRatioAndSaturates) {
  EffectsScene scene;
  scene.hub.SetEventRiceRateRatio(3);
  scene.hub.SetEventRiceRateRatioBegin(core::DateTime::MinValue());
  scene.hub.SetEventRiceRateRatioEnd(core::DateTime::MaxValue());
  scene.Run(1.0 / 60);
  GatherRiceAnim* text = scene.ricePooler->Spawn(QVector3D(), nullptr);
  text->SetGatherRice(12);
  EXPECT_EQ(text->Text(), "+36");
  text->SetGatherRice(core::UInt128::MaxValue());
  EXPECT_EQ(text->Text(), QStringLiteral("+") +
                              QString::fromStdString(core::LocalizedTextUtil::Postfixed(core::UInt128::MaxValue())));
}

}  // namespace
}  // namespace board
