/*
 * Draws a board of full and lightweight items, waits for one to talk, grabs the window and
 * compares the pixel at four item centres with bare wood.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include "BoardFixture.h"

namespace board::test {
namespace {

using PictureTest = BoardFixture;

// The board as a player sees it: full and lightweight items drawn from their pictures, facing both
// ways, one talking. KELMO_SCREENSHOT_DIR keeps the picture.
TEST_F(PictureTest, ItemsAreDrawnFromTheirPictures) {
  // Roaming is off so that the items stay spread out in their two rows.
  Hub().SetDisableUpdateRoam(true);
  std::vector<Kelmo*> full;
  for (int level = 1; level <= 6; ++level)
    full.push_back(Spawn(level, {-150.0f + 60 * (level - 1), 60.0f - 25 * (level % 2), 0}));
  // A count of 40 makes the second row lightweight, while the first six items stay full.
  Hub().SetSpawnCount(40);
  std::vector<Kelmo*> light;
  for (int level = 7; level <= 12; ++level) {
    Kelmo* kelmo = Hub().SpawnKelmoAtLocalPos(
        level, KelmoSpawnType::CreateNew, {-150.0f + 60 * (level - 7), -70.0f + 20 * (level % 2), 0}, 0, 1, true, true);
    light.push_back(kelmo);
  }
  ASSERT_FALSE(full.front()->IsLightweight());
  ASSERT_TRUE(light.front()->IsLightweight());
  // Until one of them speaks.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    if (std::any_of(full.begin(), full.end(), [](const Kelmo* k) { return k->TalkBalloonShown(); })) break;
  }
  Frames(20);

  const QImage picture = game->Grab();
  ASSERT_FALSE(picture.isNull());
  const QImage boardOnly = picture.copy(QRect(32, 262, 8, 8));
  // The bare wood sample is the picture's pixel (36, 266), from the corner (32, 262) plus 4.
  const QColor wood = boardOnly.pixelColor(4, 4);
  int drawn = 0;
  for (const Kelmo* kelmo : {full[0], full[3], light[0], light[4]}) {
    // Screen points count in a window 540 wide. If the grab is 1080 wide, the factor 2 leads to
    // the matching pixel.
    const QPoint centre = ScreenPointOf(kelmo).toPoint() * (picture.width() / 540.0);
    drawn += picture.pixelColor(centre) != wood;
  }
  EXPECT_EQ(drawn, 4) << "every item covers the wood at its centre";
  if (const QByteArray dir = qgetenv("KELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    picture.save(QString::fromLocal8Bit(dir) + QStringLiteral("/board-items.png"));
  }
}

}  // namespace
}  // namespace board::test
