// The live loot box in the real game: a box on the board's scene cools down, opens with a tap, pays
// its gems with a flying icon and sends a burst of Kelmo that fills the production line, above its
// capacity if the draw says so. The bar that holds the boxes joins the board separately; until then
// the journey places the box where the bar will stand.
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "automation/lootbox/LootBox.h"
#include "automation/lootbox/LootBox2.h"
#include "engine/Instantiate.h"
#include "journeys/BoardJourney.h"

namespace {

using kelmo::test::PreparedSave;

PreparedSave LineOfTen() {
  PreparedSave save;
  // One line of capacity 10, empty, a full refill period from its next item.
  (*save.record.coreList)[0] = board::KelmoCoreData{0, 10, 20'000'000, 20'000'000, 1, 1, false};
  save.record.freeGemQelUInt128 = core::QelUInt128(100);
  return save.Items(3, 2);
}

class LootBoxJourney : public kelmo::test::BoardJourney {
 protected:
  LootBoxJourney() : BoardJourney(LineOfTen()) {}

  // A live box in the scene, above the board.
  automation::LootBox2* PlaceLiveBox() {
    QQuickItem* area = driver.Find(QStringLiteral("orderArea"));
    if (!area) throw std::runtime_error("no order area");
    QQmlComponent view(qmlEngine(area), QUrl(QStringLiteral("qrc:/kelmo/automation/lootbox/LootBox2View.qml")));
    QQuickItem* widget = engine::Instantiate(&view, area->parentItem());
    if (!widget) throw std::runtime_error(view.errorString().toStdString());
    widget->setPosition(area->position() + QPointF(12, 0));
    widget->setZ(60);
    return widget->findChild<automation::LootBox2*>();
  }
};

TEST_F(LootBoxJourney, OpeningAReadyBoxPaysItsGemsAndFillsTheLine) {
  ReachSavedBoard();
  automation::LootBox2* box = PlaceLiveBox();
  ASSERT_TRUE(box);
  box->SetRewardGem(core::QelLong(5));
  box->SetCooltimeRemainMsec(core::QelLong(1'000));
  driver.Advance(0.3);
  EXPECT_TRUE(ShowsExactly("00:00")) << "under a second left";
  EXPECT_FALSE(box->ReadyToOpen());
  EXPECT_FALSE(driver.IsShown(QStringLiteral("lootBox2Ready")));
  driver.Tap(QStringLiteral("lootBox2OpenButton"));
  EXPECT_EQ(Hub().FreeGem(), core::UInt128(100)) << "a box that is not ready does not open";

  driver.Advance(1.0);
  ASSERT_TRUE(box->ReadyToOpen());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("lootBox2Ready")));
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 0);
  driver.Tap(QStringLiteral("lootBox2OpenButton"));
  EXPECT_EQ(Hub().PendingFreeGem(), core::UInt128(5)) << "on its way";
  EXPECT_TRUE(driver.IsShown(QStringLiteral("lootBox2FlyingGem")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("lootParticle")));
  EXPECT_FALSE(box->ReadyToOpen());

  driver.Advance(3.0);
  EXPECT_EQ(Hub().FreeGem(), core::UInt128(105));
  EXPECT_EQ(Hub().PendingFreeGem(), core::UInt128(0));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("lootBox2FlyingGem")));
  const int64_t stock = Hub().GetGatherButtonGatherStored(0);
  EXPECT_GE(stock, 5);
  EXPECT_LE(stock, 50);
  EXPECT_EQ(Hub().AchievementGathered()->LootBox2OpenCount(), core::UInt128(1));
  const QString countdown = box->property("cooltimeText").toString();
  EXPECT_TRUE(countdown == "00:27" || countdown == "00:26") << countdown.toStdString();
  EXPECT_TRUE(ShowsExactly(countdown)) << "the full cooldown counts down again";
  driver.Advance(2.0);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("lootParticle"))) << "the burst is gone once its sparkle ends";
}

}  // namespace

namespace {

// Pictures of both boxes and the recall notice for a person to look at (run by hand, under a display):
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb kelmo_automation_lootbox_tests --gtest_also_run_disabled_tests
//     --gtest_filter='*LootBoxPictures*'
// which writes lootbox-<language>-*.png into the working folder.
class LootBoxPictures : public kelmo::test::BoardJourney,
                        public ::testing::WithParamInterface<core::KelmoLanguageCode> {
 protected:
  LootBoxPictures() : BoardJourney(Save(GetParam())) {}
  static PreparedSave Save(core::KelmoLanguageCode language) {
    PreparedSave save = LineOfTen();
    save.record.languageCode = language;
    return save;
  }
  template <class Box>
  Box* Place(const char* view, QPointF offset) {
    QQuickItem* area = driver.Find(QStringLiteral("orderArea"));
    QQmlComponent component(qmlEngine(area), QUrl(QStringLiteral("qrc:/kelmo/automation/lootbox/") + view));
    QQuickItem* widget = engine::Instantiate(&component, area->parentItem());
    if (!widget) throw std::runtime_error(component.errorString().toStdString());
    widget->setPosition(area->position() + offset);
    widget->setZ(60);
    return widget->findChild<Box*>();
  }
};

TEST_P(LootBoxPictures, DISABLED_BothBoxesAndTheRecallNotice) {
  ReachSavedBoard();
  const QString language = GetParam() == core::KelmoLanguageCode::Ja ? "ja" : "en";
  auto* cooling = Place<automation::LootBox2>("LootBox2View.qml", {12, 0});
  auto* ready = Place<automation::LootBox2>("LootBox2View.qml", {120, 0});
  Place<automation::LootBox>("LootBoxView.qml", {228, 0});
  cooling->SetCooltimeRemainMsec(core::QelLong(754'000));
  cooling->SetCooltimeTotalMsec(core::QelLong(900'000));
  ready->SetCooltimeRemainMsec(core::QelLong(-1));
  driver.Advance(1.2);
  driver.Screenshot(QStringLiteral("lootbox-%1-bar.png").arg(language));
  driver.Tap(QStringLiteral("lootBoxOpenButton"));
  driver.Advance(0.8);
  driver.Screenshot(QStringLiteral("lootbox-%1-recall.png").arg(language));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.8);
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.8);
  driver.Screenshot(QStringLiteral("lootbox-%1-claim.png").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Languages, LootBoxPictures,
                         ::testing::Values(core::KelmoLanguageCode::En, core::KelmoLanguageCode::Ja));

}  // namespace
