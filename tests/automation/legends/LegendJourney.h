#pragma once

#include <QVariant>

#include "LegendFakes.h"
#include "board/pool/KelmoOrderedSet.h"
#include "journeys/BoardJourney.h"
#include "shell/behaviours/FeverStatus.h"

namespace automation::test {

// The real game on a prepared board with legendary items on it, and stand-ins for the order plates,
// the fever and the special-features bar plugged into its hub, so that a journey can start an order,
// a fever or ready a loot box and watch the legends answer.
class LegendJourney : public kelmo::test::BoardJourney {
 protected:
  explicit LegendJourney(const kelmo::test::PreparedSave& save) : BoardJourney(save) {}

  // A roomy board: the prepared items and `legends` (one of each level given).
  static kelmo::test::PreparedSave Board(std::initializer_list<int> legends, int capacity = 20) {
    kelmo::test::PreparedSave save;
    save.record.maxSpawnCount = core::QelLong(capacity);
    // The new game's walking speed of merges, from which the serving item's pace derives.
    save.record.autoMergerMoveSpeed = core::QelInt(1000);
    for (int level : legends)
      save.Items(level, 1);
    return save;
  }

  void ReachBoardWithFakes() {
    ReachSavedBoard();
    Hub().setProperty("orderPlateRect", QVariant::fromValue<QObject*>(&order));
    Hub().setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
    shell::FeverStatus::Instance = &fever;
  }

  // The first item of a legendary level on the board, as its own kind.
  template <class Legend>
  Legend* OnBoard() {
    for (board::Kelmo* kelmo : Hub().GetKelmoListByLevel(Legend::Id)) {
      if (auto* legend = qobject_cast<Legend*>(kelmo)) return legend;
    }
    return nullptr;
  }

  // Window points along the order area, one for each of up to three plates.
  QPointF PlatePoint(int index) const {
    const QQuickItem* area = driver.Find(QStringLiteral("orderArea"));
    const QPointF centre = area ? ScreenCentre(area) : QPointF(270, 130);
    return centre + QPointF((index - 1) * 140.0, 0);
  }

  // Frames until `done` holds, at most `seconds` of game time; true when it came.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      driver.Frame();
    }
    return done();
  }

  // Declared after the driver, so they go first and the hub sees them absent.
  FakeOrder order;
  FakeBar bar;
  FakeFever fever;
};

}  // namespace automation::test
