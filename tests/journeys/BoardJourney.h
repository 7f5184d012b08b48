#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "driver/ItemTree.h"
#include "support/JourneyTest.h"

namespace kelmo::test {

// The shipped tables with the starting values of the production lines pinned, so that the board's
// journeys count what they count whatever the designers do to the upgrade ladders. Everything else,
// texts and item pictures included, is the game's own.
class PinnedBoardTables {
 public:
  struct Pin {
    const char* upgrade;
    int64_t start;
    int64_t next;
  };
  static constexpr int64_t kLine1RefillUsec = 20'000'000;
  static constexpr int64_t kLine2Capacity = 4;
  static constexpr int64_t kLine2RefillUsec = 5'000'000;
  static constexpr Pin kPins[] = {
      {"maxSpawnCount", 3, 4},
      {"maxGatherStored", 3, 4},
      {"gatherRefillUsec", kLine1RefillUsec, 16'000'000},
      {"spawnAtOnceCount", 1, 2},
      {"spawnKelmoLevel", 1, 2},
      {"maxGatherStored2", 0, kLine2Capacity},
      {"gatherRefillUsec2", kLine2RefillUsec, 4'000'000},
      {"spawnAtOnceCount2", 1, 2},
      {"spawnKelmoLevel2", 1, 2},
  };

  PinnedBoardTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
    for (const Pin& pin : kPins) {
      for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
        if (std::string_view(upgrade.id) != pin.upgrade) continue;
        auto& steps = (*tables).*upgrade.table;
        // One step from the pinned start keeps the row's own pictures and texts.
        core::ShopProductData step = steps && !steps->empty() ? steps->front() : core::ShopProductData{};
        step.oldValue = core::QelLong(pin.start);
        step.newValue = core::QelLong(pin.next);
        steps = std::vector<core::ShopProductData>{step};
      }
    }
    core::Data::AssignDataSet(std::move(tables));
  }
  ~PinnedBoardTables() { core::Data::ResetSharedDataSetForTests(); }
  PinnedBoardTables(const PinnedBoardTables&) = delete;
  PinnedBoardTables& operator=(const PinnedBoardTables&) = delete;
};

// A finger on the game's window that reports once a frame, as a touch screen does; for gestures the
// driver has no word for, such as a shake.
class Finger {
 public:
  explicit Finger(driver::Driver& driver) : driver_(driver) {}

  void Press(QPointF at) {
    QTest::mousePress(&driver_.Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint(), kFrameMs);
    position_ = at;
    driver_.Frame();
  }
  void MoveTo(QPointF to) {
    QTest::mouseMove(&driver_.Window(), to.toPoint(), kFrameMs);
    position_ = to;
    driver_.Frame();
  }
  void Release() {
    QTest::mouseRelease(&driver_.Window(), Qt::LeftButton, Qt::NoModifier, position_.toPoint(), kFrameMs);
    driver_.Frame();
  }
  QPointF Position() const { return position_; }

 private:
  static constexpr int kFrameMs = 17;
  driver::Driver& driver_;
  QPointF position_;
};

// The real game on a new board with the pinned tables, and what a player sees of its items.
class BoardJourney : public PinnedBoardTables, public JourneyTest {
 protected:
  BoardJourney() = default;
  // On a game saved earlier instead of a new one.
  explicit BoardJourney(const PreparedSave& save) : JourneyTest(save) {}

  static inline const QString kSingleLine = QStringLiteral("Gather Button Group (Single Core)");
  static inline const QString kTripleLine = QStringLiteral("Gather Button Group (Triple Core)");

  // Up to the board, past the two welcome dialogs.
  void StartNewGame() {
    ReachBoard();
    DismissWelcome();
  }

  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }

  // The items standing on the board as shown, of one level or (0) of any.
  std::vector<board::Kelmo*> ItemsOnBoard(int level = 0) const {
    std::vector<board::Kelmo*> items;
    for (QQuickItem* item : driver.FindAll([](QQuickItem* i) {
           const QString type = driver::TypeName(i);
           return type == "KelmoFull" || type == "KelmoLightweight";
         })) {
      board::Kelmo* kelmo = board::Kelmo::Of(item);
      if (kelmo && kelmo->Activated() && kelmo->Level() > 0 && (level == 0 || kelmo->Level() == level))
        items.push_back(kelmo);
    }
    return items;
  }
  static QPointF ScreenCentre(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }
  static QPointF ScreenCentre(const board::Kelmo* kelmo) { return ScreenCentre(kelmo->Rt()); }
  static double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

  // Shown items of that object name.
  int CountShown(const QString& name) const {
    return static_cast<int>(driver.FindAll([&](QQuickItem* i) { return i->objectName() == name; }).size());
  }
  // Some shown text reads exactly this.
  bool ShowsExactly(const QString& text) const {
    for (const driver::ShownText& shown : driver.VisibleTexts()) {
      if (shown.text == text) return true;
    }
    return false;
  }
  static QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
    return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
  }

  // The item popup of a new level is up; the close button takes it away.
  void CloseItemPopup() {
    driver.Tap(QStringLiteral("newKelmoPopupClose"));
    driver.Advance(0.2);
  }
  // A tap on the lines that brings a new level, then the popup closed.
  void TapNewLevel(const QString& lines = kSingleLine) {
    driver.Tap(lines);
    driver.WaitFor(QStringLiteral("newKelmoPopup"), 30);
    CloseItemPopup();
  }
  // A drag of one item's centre onto another's; answers where it let go.
  QPointF DragOnto(const board::Kelmo* from, const board::Kelmo* to) {
    const QPointF drop = ScreenCentre(to);
    driver.DragAt(ScreenCentre(from), drop, 0.3);
    return drop;
  }
};

}  // namespace kelmo::test
