#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QPointF>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QVector3D>

#include "board/features/INewKelmoPopup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoPooler.h"
#include "engine/Game.h"
#include "platform/services/IPlatformShortMessage.h"

namespace board::test {

// Remembers the toasts it was asked to show.
class FakeToast : public QObject, public platform::IPlatformShortMessage {
  Q_OBJECT

 public:
  void Show(const QString& msg, bool isError) override {
    shown.push_back(msg);
    lastIsError = isError;
  }
  std::vector<QString> shown;
  bool lastIsError = false;
};

// Remembers the levels it was opened for.
class FakeNewKelmoPopup : public QObject, public INewKelmoPopup {
  Q_OBJECT

 public:
  void Open(int level, bool, int, progression::CostumeEntry*, progression::LegendKelmoEntry*,
            progression::KelmoBookEntry*) override {
    opened.push_back(level);
  }
  bool IsOpen() const override { return !opened.empty(); }
  int Level() const override { return opened.empty() ? 0 : opened.back(); }
  void UpdateMaxAge() override {}
  void UpdateToggleMergeGroup() override {}
  progression::CostumeEntry* CurrentCostumeEntry() const override { return nullptr; }
  progression::LegendKelmoEntry* CurrentLegendKelmoEntry() const override { return nullptr; }
  void SetToggleCostumeOrLegendKelmoIsOn(bool) override {}
  std::vector<int> opened;
};

// A board scene on the stepped clock with game tables made for the test: levels 1..121 with a name and
// two talk lines each, two mutant looks. The hub, the camera and a toast are published as the scene
// registry would; the capacity is 1,000 unless a test sets another.
class BoardFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  void Frames(int count);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  KelmoSpawner& Hub() const { return *hub; }
  KelmoPooler& Pool() const { return *pooler; }
  QQuickItem& Surface() const { return *surface; }
  QQuickItem& SceneRoot() const { return *root; }
  // One item of a level at a board position, as a merge would make it (no puff, no sound).
  Kelmo* Spawn(int level, QVector3D at, KelmoSpawnType type = KelmoSpawnType::CreateNew);
  // The window point of an item's centre, or of a board position.
  QPointF ScreenPointOf(const Kelmo* kelmo) const;
  QPointF ScreenPointOf(QVector3D boardPosition) const;
  std::vector<Kelmo*> ActiveOfLevel(int level) const;
  // The capacity counter, "3/3".
  QString CountText() const { return hub->property("spawnCountText").toString(); }

  // The finger, through the window as a player's mouse: one event a frame.
  void Press(QPointF at);
  void MoveTo(QPointF to);
  void Release(QPointF at);
  // Press on `from`, move there in `steps` frames, release.
  void DragAlong(QPointF from, QPointF to, int steps = 12);

  std::unique_ptr<engine::Game> game;
  QTemporaryDir storage;
  QQuickItem* root = nullptr;
  KelmoSpawner* hub = nullptr;
  KelmoPooler* pooler = nullptr;
  QQuickItem* surface = nullptr;
  FakeToast toast;
  FakeNewKelmoPopup newKelmoPopup;
};

}  // namespace board::test
