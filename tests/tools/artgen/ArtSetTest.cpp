/*
 * Checks the real creature set by its names, its rendered pixels and the files it writes. Art()
 * builds the set once and holds it for the whole run, File() looks up a path in it and Whole()
 * gives the path of a level's full sprite. The picture tests render the SVG text at 64 or 128
 * pixels and compare silhouettes or mean colours with fixed thresholds. The last test builds the
 * set again and writes it to a temporary folder.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "ArtSet.h"
#include "ContactSheet.h"

namespace {

using artgen::ArtSet;

// The real creature set, composed once for all tests of this file.
const ArtSet& Art() {
  static const ArtSet art = ArtSet::Build(KELMO_ART_SOURCE);
  return art;
}

// A path that is not in the set gives an empty string. It is static because the function returns a
// reference.
const std::string& File(const std::string& path) {
  static const std::string missing;
  auto it = Art().files.find(path);
  return it == Art().files.end() ? missing : it->second;
}

std::string Whole(int level) {
  return "kelm/" + artgen::SpriteName(level) + ".svg";
}

// Opaque pixels of a picture rendered at play size, as the board shows it.
std::vector<bool> Mask(const QImage& image) {
  // One entry per pixel, row by row: pixel (x, y) is at y * width + x. Two masks compare only when
  // rendered at the same size.
  std::vector<bool> mask(image.width() * image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      mask[y * image.width() + x] = qAlpha(image.pixel(x, y)) > 127;
  return mask;
}

// How much two silhouettes differ: pixels in one but not the other, over pixels in either.
double Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  // Two shapes of 100 pixels that share 90 cover 110 together and differ in 20, which gives 20 /
  // 110 = 0.18.
  int either = 0, one = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  // Two empty masks count as equal instead of dividing by zero.
  return either ? double(one) / either : 0;
}

TEST(ArtSet, EveryRowComposesAndEverySpriteTheTablesUseExists) {
  const ArtSet& art = Art();
  ASSERT_TRUE(art.errors.empty()) << art.errors.front();
  std::vector<std::string> wanted;
  for (int level = 1; level <= 121; ++level)
    wanted.push_back(Whole(level));
  for (int legend = -1; legend >= -11; --legend)
    wanted.push_back(Whole(legend));
  // Sprite numbers are one less than the level: 1 gives 000, 121 gives 120, and the legend -1
  // gives -02.
  EXPECT_EQ(Whole(1), "kelm/kelm_00_000.svg");
  EXPECT_EQ(Whole(121), "kelm/kelm_00_120.svg");
  EXPECT_EQ(Whole(-1), "kelm/kelm_-02.svg");
  EXPECT_EQ(Whole(-11), "kelm/kelm_-12.svg");
  EXPECT_EQ(artgen::TemplateName(1), "kelm_00");
  EXPECT_EQ(artgen::TemplateName(-9), "kelm_-10");
  for (int level = -11; level <= 121; ++level) {
    // Legends are negative and ordinary levels positive; there is no level 0.
    if (level == 0) continue;
    for (const char* layer : artgen::kLayerNames)
      wanted.push_back("kelm_parts/" + artgen::SpriteName(level) + "_" + layer + ".svg");
  }
  for (int id = 1; id <= 11; ++id)
    wanted.push_back("kelm_parts/" + artgen::MutantName(id) + ".svg");
  ASSERT_GE(art.table.costumes.size(), 74u);
  for (const auto& costume : art.table.costumes) {
    wanted.push_back("kelm/" + artgen::CostumeName(costume.id) + ".svg");
    wanted.push_back("kelm_parts/" + artgen::CostumeName(costume.id) + "_topping.svg");
  }
  for (const auto& path : wanted)
    EXPECT_TRUE(art.files.count(path)) << "missing " << path;

  // The manifest names the same sprites the way the game tables address them.
  auto manifest = QJsonDocument::fromJson(QByteArray::fromStdString(File("creatures.json"))).object();
  auto levels = manifest["levels"].toArray();
  ASSERT_EQ(levels.size(), 121);
  EXPECT_EQ(levels[0].toObject()["sprite"].toString(), "Sprites/kelm/kelm_00_000");
  EXPECT_EQ(levels[120].toObject()["layers"].toObject()["face_b"].toString(), "Sprites/kelm_parts/kelm_00_120_face_b");
  // Legends count down from -1, so index 8 is legend -9, whose template is kelm_-10.
  EXPECT_EQ(manifest["legends"].toArray()[8].toObject()["template"].toString(), "kelm_-10");
  EXPECT_EQ(manifest["mutants"].toArray().size(), 11);
  EXPECT_EQ(manifest["costumes"].toArray()[32].toObject()["id"].toInt(), 33);
}

TEST(ArtSet, EveryPictureRendersWhollyInsideItsCanvas) {
  for (const auto& [path, svg] : Art().files) {
    // Only whole sprites and mutant bodies are checked; the other layers of a creature are
    // skipped.
    if (path.rfind("kelm/", 0) != 0 && path.find("mutant") == std::string::npos) continue;
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid()) << path;
    QImage image = artgen::RenderSvg(svg, 128);
    int opaque = 0, edge = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        bool on = qAlpha(image.pixel(x, y)) > 16;
        opaque += on;
        // Counts drawn pixels in the outermost ring of the canvas, where x or y is 0 or 127.
        if (on && (x < 1 || y < 1 || x > 126 || y > 126)) ++edge;
      }
    // The limit is 1365 of the 16384 pixels.
    EXPECT_GT(opaque, 128 * 128 / 12) << path << " is nearly empty";
    EXPECT_EQ(edge, 0) << path << " touches the edge of its canvas, so part of it is cut off";
  }
}

TEST(ArtSet, LevelsDifferInSilhouetteFromTheirNeighboursAndFromEveryOther) {
  std::vector<std::vector<bool>> masks;
  for (int level = 1; level <= 121; ++level)
    masks.push_back(Mask(artgen::RenderSvg(File(Whole(level)), 64)));
  // Level N is at index N - 1. Neighbours must differ by more than 0.15, while the loop over all
  // pairs below asks for only 0.05.
  for (int level = 2; level <= 121; ++level)
    EXPECT_GT(Difference(masks[level - 2], masks[level - 1]), 0.15)
        << "levels " << level - 1 << " and " << level << " have nearly the same outline";
  for (int a = 1; a <= 121; ++a)
    for (int b = a + 1; b <= 121; ++b)
      EXPECT_GT(Difference(masks[a - 1], masks[b - 1]), 0.05)
          << "levels " << a << " and " << b << " share an outline; one would read as a recolouring of the other";
}

TEST(ArtSet, LevelsDifferInColourFromTheirNeighbours) {
  auto meanColour = [](const QImage& image) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QRgb p = image.pixel(x, y);
        // Leaves out the background and the half-transparent rim, which would blur the mean.
        if (qAlpha(p) < 250) continue;
        r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
      }
    return std::array<double, 3>{r / n, g / n, b / n};
  };
  auto previous = meanColour(artgen::RenderSvg(File(Whole(1)), 64));
  for (int level = 2; level <= 121; ++level) {
    auto current = meanColour(artgen::RenderSvg(File(Whole(level)), 64));
    // Straight distance between the mean colours: a change of 5 in red and 6 in green is about 7.8
    // and fails the limit of 8.
    double distance = std::hypot(current[0] - previous[0], current[1] - previous[1], current[2] - previous[2]);
    EXPECT_GT(distance, 8) << "levels " << level - 1 << " and " << level << " have nearly the same colours";
    previous = current;
  }
}

// The magic pot swaps in a mutant body under a level's own face: the face must land on that body.
TEST(ArtSet, EveryMutantBodyLiesUnderEveryLevelsFace) {
  const auto& table = Art().table;
  constexpr int kPx = 64;
  for (const auto& mutant : table.mutants) {
    QSvgRenderer body(QByteArray::fromStdString(File("kelm_parts/" + artgen::MutantName(mutant.id) + ".svg")));
    for (const auto& row : table.levels) {
      QImage under(kPx, kPx, QImage::Format_ARGB32_Premultiplied);
      under.fill(Qt::transparent);
      {
        // The painter must end with this block, before the image is read by Mask().
        QPainter painter(&under);
        // Pixels per canvas unit, which turns the ground point into image coordinates.
        double k = double(kPx) / artgen::Composer::kCanvas;
        painter.translate(artgen::Composer::kGroundX * k, artgen::Composer::kGroundY * k);
        // Scaling between the two translations keeps the ground point in place: at size 0.8 a spot
        // 10 pixels above the ground ends up 8 above it.
        painter.scale(row.size, row.size);
        painter.translate(-artgen::Composer::kGroundX * k, -artgen::Composer::kGroundY * k);
        body.render(&painter, QRectF(0, 0, kPx, kPx));
      }
      auto face = Mask(artgen::RenderSvg(File("kelm_parts/" + artgen::SpriteName(row.level) + "_face_a.svg"), kPx));
      auto bodyMask = Mask(under);
      int facePixels = 0, covered = 0;
      for (size_t i = 0; i < face.size(); ++i)
        if (face[i]) ++facePixels, covered += bodyMask[i];
      // Also keeps the division below from having a zero divisor.
      ASSERT_GT(facePixels, 0) << "level " << row.level << " has no face";
      // A face of 50 pixels needs at least 45 of them over the body.
      EXPECT_GE(double(covered) / facePixels, 0.9)
          << "mutant " << mutant.id << " leaves the face of level " << row.level << " in the air";
    }
  }
}

TEST(ArtSet, ComposingIsDeterministicAndWritingKeepsOnlyWhatItMade) {
  // A second build from the same source must match the first in every path and every byte.
  auto again = ArtSet::Build(KELMO_ART_SOURCE);
  ASSERT_TRUE(again.files == Art().files);

  QTemporaryDir dir;
  QDir(dir.path()).mkpath("kelm");
  // A leftover that the set does not contain; Write() has to remove it.
  QFile stale(dir.filePath("kelm/kelm_00_999.svg"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  std::string failure;
  ASSERT_TRUE(again.Write(dir.path().toStdString(), failure)) << failure;
  EXPECT_FALSE(QFile::exists(dir.filePath("kelm/kelm_00_999.svg")));
  QFile written(dir.filePath("kelm/kelm_00_000.svg"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), File("kelm/kelm_00_000.svg"));
}

}  // namespace
