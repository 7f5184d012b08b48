// The level-1 particle of the loot box: it credits the production lines once, on arrival, and only
// the lines it carries amounts for.
#include <map>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "board/effects/BoardSpace.h"
#include "board/effects/ParticleKelmoLevel1.h"
#include "board/hub/KelmoSpawnerBase.h"

namespace board {
namespace {

// A hub whose production lines only remember their stock.
class LinesHub : public KelmoSpawnerBase {
 public:
  int64_t GetGatherButtonGatherStored(int line) override { return stored[line]; }
  void SetGatherButtonGatherStored(int line, int64_t value) override {
    stored[line] = value;
    ++writes;
  }
  std::map<int, int64_t> stored;
  int writes = 0;
};

TEST(ParticleKelmoLevel1, CreditsTheLinesItCarriesOnceOnArrival) {
  test::EffectsScene scene;
  LinesHub lines;
  lines.stored = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};  // four lines now; the burst left when there were two
  KelmoSpawner::Instance = &lines;

  QQmlComponent component(&scene.qml);
  component.setData(R"(
    import QtQuick
    import Kelmo
    Item {
      width: 12; height: 12
      ParticleKelmoLevel1 { objectName: "particle"; effectPrefab: Component { Item { objectName: "effect" } } }
    })",
                    QUrl("qrc:/particle.qml"));
  QPointer<QQuickItem> burst = qobject_cast<QQuickItem*>(component.create());
  ASSERT_TRUE(burst) << component.errorString().toStdString();
  burst->setParentItem(scene.board);
  burst->setParent(scene.board);
  BoardSpace::SetLocalPosition(burst, QVector3D(-200, -150, 0));
  auto* particle = burst->findChild<ParticleKelmoLevel1*>();
  QQuickItem* line = scene.MakeIcon({300, 60});
  particle->SetTarget(line);
  particle->SetAdditionalKelmoSpawner({10, 20});
  scene.Run(1.0 / 60);
  const int idleBefore = scene.poofPooler->IdleCount();

  scene.Run(0.1);
  EXPECT_FALSE(particle->HasArrived());
  EXPECT_EQ(lines.writes, 0);
  scene.Run(2);
  ASSERT_TRUE(burst) << "it waits for its effect to end";
  EXPECT_TRUE(particle->HasArrived());
  EXPECT_EQ(lines.stored, (std::map<int, int64_t>{{0, 11}, {1, 22}, {2, 3}, {3, 4}}));
  EXPECT_EQ(lines.writes, 2);
  EXPECT_EQ(scene.poofPooler->IdleCount(), std::max(idleBefore - 1, 0)) << "a puff at the line";
  EXPECT_TRUE(scene.board->findChild<QQuickItem*>("effect"));
  scene.Run(2.1);
  EXPECT_FALSE(burst);
  EXPECT_FALSE(scene.board->findChild<QQuickItem*>("effect"));
  EXPECT_EQ(lines.writes, 2);
  KelmoSpawner::Instance = nullptr;
}

}  // namespace
}  // namespace board
