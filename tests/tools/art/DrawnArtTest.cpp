#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include "ArtPack.h"

namespace {

using artpack::ArtPack;
using artpack::Kind;

// The real drawn art, checked once for all tests of this file.
const ArtPack& Art() {
  static const ArtPack pack = ArtPack::Build(KELMO_CONTENT_DIR "/art");
  return pack;
}

bool HasIcon(const QString& name) {
  return Art().files.contains("icons/" + name + ".svg");
}

TEST(DrawnArt, EveryPictureIsCleanAndEverySkinIsDrawn) {
  for (const std::string& error : Art().errors)
    ADD_FAILURE() << error;
  int backgrounds = 0, floors = 0, columns = 0;
  for (const auto& p : Art().pictures) {
    backgrounds += p.kind == Kind::Background;
    floors += p.kind == Kind::Floor;
    columns += p.kind == Kind::FloorColumn;
  }
  EXPECT_EQ(backgrounds, 16);
  EXPECT_EQ(floors, 15);
  EXPECT_EQ(columns, 15);
}

// Every icon a game table names is drawn: the upgrade and shop tables name theirs as "Sprites/Icons/<name>".
TEST(DrawnArt, EveryIconTheTablesNameExists) {
  const QDir tables(KELMO_CONTENT_DIR "/tables");
  // Names made from a row's number ("skin_floor_{n:D2}") are checked by the content compiler after expansion.
  static const QRegularExpression iconPath(R"(Sprites/Icons/([A-Za-z0-9_]++)(?!\{))");
  int named = 0;
  for (const QFileInfo& info : tables.entryInfoList({"*.json"}, QDir::Files)) {
    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << info.filePath().toStdString();
    for (const auto& match : iconPath.globalMatch(QString::fromUtf8(file.readAll()))) {
      ++named;
      EXPECT_TRUE(HasIcon(match.captured(1)))
          << info.fileName().toStdString() << " names " << match.captured(1).toStdString();
    }
  }
  EXPECT_GT(named, 0) << "the tables name no icons";
}

// Icons that code and scenes ask for by name, whatever the tables hold: the prizes of the lucky-draw
// shop, the recall notice's chest, the daily free coin, one row icon per upgrade, the currencies, the
// board's buttons, badges and the line looks.
TEST(DrawnArt, TheIconsCodeAndScenesAskForExist) {
  const QStringList names = {
      "shop_energy_006", "shop_item_006", "shop_item_010", "shop_item_016", "shop_item_017", "shop_item_027",
      "rice_small", "gem_small", "rice_claim", "gem_claim", "ticket_double",
      // one per upgrade id (lines 2 and 3 share the first line's icon)
      "shop_autoMergerStackCount", "shop_fastAutoMergerGatherCount", "shop_lootBox2RewardAmount",
      "shop_lootBox2CooltimeTotalMsec", "shop_spawnKelmoLevel", "shop_spawnAtOnceCount", "shop_freeGemRewardAmount",
      "shop_videoAdRewardAmount", "shop_stainCleanFinishRewardAmount", "shop_stainCleanRewardAmount",
      "shop_lootBoxRewardAmount", "shop_lootBoxCooltimeTotalMsec", "shop_autoMergerGatherCount", "shop_autoMergerCount",
      "shop_gatherRefillUsec", "shop_maxSpawnCount", "shop_maxGatherStored", "shop_autoMergerCooltimeTotalMsec",
      "shop_kelmoMergeCooltimeTotalMsec", "shop_autoMergerMoveSpeed", "shop_legendKelmo", "shop_autoCleaningMaxSpeed",
      "shop_autoSpawnCooltimeTotalMsec", "shop_autoServingMaxSpeed", "shop_autoServingNextTargetMsec",
      "shop_autoLootBox2OpeningMaxSpeed", "shop_autoFeverTouchMsec",
      // other shop rows and tabs
      "shop_free", "shop_fever_video", "shop_video", "shop_gemToRice", "shop_gatherStored", "shop_dailyReward",
      "shop_skin_floor", "shop_skin_background", "shop_skin_music", "shop_music_00", "shop_music_01", "shop_music_02",
      "shop_music_03", "shop_music_04", "shop_music_05",
      // buttons, badges, line looks
      "button_shop", "button_book", "button_achievements", "button_settings", "button_screenshot", "button_luckyDraw",
      "button_tileGame", "button_gather", "badge_new", "badge_notice", "badge_owned", "badge_sale", "lock",
      "line_locked", "line_stopped",
      // calendar rewards of the kinds no shop icon shows
      "reward_lastLevelKelmo", "reward_lastLevelMinus1Kelmo", "reward_spawnLevelBuff", "reward_halfPriceTicket",
      "reward_incomeDouble", "reward_luckyDrawFastforward", "reward_luckyDrawShake", "reward_orderGemDouble",
      "reward_luckyDrawGemDouble", "reward_stashSlot", "reward_bonusFullUpgrade"};
  for (const QString& name : names)
    EXPECT_TRUE(HasIcon(name)) << name.toStdString();
  // The scene templates' pictures: stains by wipe, puffs, loot, guides, machines, boxes, plates, lucky draw, splash.
  const QStringList templates = {
      "stain_0",          "stain_1",       "stain_2",           "stain_lucky_0",    "stain_lucky_1",
      "stain_lucky_2",    "poof",          "poof_lightning",    "sparkle",          "loot_effect",
      "guide_hand",       "guide_ring",    "guide_arrow",       "alert_ring",       "border_ring",
      "merge_machine",    "loot_box_1",    "loot_box_1_open",   "loot_box_2",       "loot_box_2_open",
      "order_plate",      "reward_plate",  "luckydraw_machine", "luckydraw_dial",   "luckydraw_face_a",
      "luckydraw_face_b", "casing_normal", "casing_special",    "balloon",          "ribbon",
      "calendar_stamp",   "splash_0",      "splash_1",          "luckydraw_roller", "luckydraw_glass"};
  for (const QString& name : templates)
    EXPECT_TRUE(Art().files.contains("ui/" + name + ".svg")) << name.toStdString();
  for (int i = 0; i < artpack::kBackgroundCount; ++i)
    EXPECT_TRUE(HasIcon("skin_" + artpack::BackgroundName(i)));
  for (int i = 0; i < artpack::kFloorCount; ++i)
    EXPECT_TRUE(HasIcon("skin_" + artpack::FloorName(i)));
}

// Copy-and-paste slips: two icons, two backgrounds or two floors that render alike at play size.
TEST(DrawnArt, NoTwoPicturesOfAKindLookAlike) {
  std::map<Kind, std::vector<std::pair<QString, QImage>>> seen;
  for (const auto& p : Art().pictures) {
    if (p.kind == Kind::Ui) continue;
    const QImage image = artpack::Render(p.text, {24, 24}).convertToFormat(QImage::Format_ARGB32);
    for (const auto& [other, otherImage] : seen[p.kind]) {
      long difference = 0;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          const QRgb a = image.pixel(x, y), b = otherImage.pixel(x, y);
          difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                        std::abs(qAlpha(a) - qAlpha(b));
        }
      EXPECT_GT(difference, 24 * 24 * 6) << p.name.toStdString() << " looks like " << other.toStdString();
    }
    seen[p.kind].emplace_back(p.name, image);
  }
}

TEST(DrawnArt, TheManifestPlacesTwoStripesOnEveryFloor) {
  const auto doc = QJsonDocument::fromJson(Art().files.at("skins.json")).object();
  const QJsonArray floors = doc["floors"].toArray(), backgrounds = doc["backgrounds"].toArray();
  ASSERT_EQ(floors.size(), 15);
  ASSERT_EQ(backgrounds.size(), 16);
  EXPECT_EQ(backgrounds[7].toObject()["type"].toString(), "Cosmos");
  const QJsonObject ice = floors[3].toObject();
  EXPECT_EQ(ice["type"].toString(), "Ice");
  EXPECT_EQ(ice["file"].toString(), "floors/floor_03.svg");
  const QJsonArray columns = ice["columns"].toArray();
  ASSERT_EQ(columns.size(), 2);
  for (int c = 0; c < 2; ++c) {
    const QJsonObject column = columns[c].toObject();
    EXPECT_TRUE(column["name"].toString().startsWith("Column Image ("));
    EXPECT_EQ(column["file"].toString(), "floors/floor_03_column.svg");
    const QJsonObject rect = column["rect"].toObject();
    EXPECT_LE(rect["x"].toInt() + rect["width"].toInt(), artpack::kFloorWidth);
    EXPECT_LE(rect["y"].toInt() + rect["height"].toInt(), artpack::kFloorHeight);
  }
  // The shop's preview of a floor carries its stripes, with their ids kept apart from the floor's.
  const QByteArray preview = Art().files.at("icons/skin_floor_03.svg");
  EXPECT_TRUE(preview.contains("id=\"c0_")) << "the stripes' gradients are renamed";
  const QImage image = artpack::Render(preview, {64, 64});
  EXPECT_GT(qAlpha(image.pixel(32, 32)), 200);
}

}  // namespace
