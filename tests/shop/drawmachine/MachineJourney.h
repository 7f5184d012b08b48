#pragma once

// The lucky-draw scene as a player meets it: the machine's own controls tapped with real pointer
// events, the machine read through its controller and the save it writes.
#include <gtest/gtest.h>
#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/stain/StainSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "driver/Driver.h"
#include "engine/Loop.h"
#include "engine/Scenes.h"
#include "save/load/SaveLoadManager.h"
#include "shell/scene/KelmoScene.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/LuckyDrawMachine.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"
#include "support/PreparedSave.h"

namespace kelmo::test {

inline QString Localized(const char* strRef, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef, args));
}

// A board at level 8 with the coins, reset coins and double tickets a journey asks for.
inline PreparedSave MachineSave(int coins, int resetCoins = 1, int doubleTickets = 0) {
  PreparedSave save;
  save.Items(8, 1, 30).Items(3, 2, 30);
  save.record.maxSpawnCount = core::QelLong(10);
  save.record.freeLuckyDrawTicket = core::QelLong(coins);
  save.record.freeLuckyDrawRefillTicket = core::QelLong(resetCoins);
  save.record.freeLuckyDrawDoubleTicket = core::QelLong(doubleTickets);
  return save;
}

// What the player owns that a prize can change: the plates waiting on the board and the tickets.
struct Holdings {
  size_t items = 0, rice = 0, gems = 0;
  int64_t coins = 0, resetCoins = 0, doubleTickets = 0;

  static Holdings Of(const save::KelmoSaveData2& r) {
    Holdings h;
    h.items = r.platedKelmoLevelList ? r.platedKelmoLevelList->size() : 0;
    h.rice = r.platedRiceQelUInt128List ? r.platedRiceQelUInt128List->size() : 0;
    h.gems = r.platedGemQelUInt128List ? r.platedGemQelUInt128List->size() : 0;
    h.coins = r.freeLuckyDrawTicket.ToLong();
    h.resetCoins = r.freeLuckyDrawRefillTicket.ToLong();
    h.doubleTickets = r.freeLuckyDrawDoubleTicket.ToLong();
    return h;
  }
  size_t Plates() const { return items + rice + gems; }
  bool operator==(const Holdings&) const = default;
};

// The drive of one visit to the machine, for a fixture that owns the driver.
class MachineVisit {
 public:
  explicit MachineVisit(driver::Driver& d) : driver(d) {}

  // The board's lucky-draw entry saves and loads the scene; here the journey changes scene itself.
  void Enter() {
    shell::KelmoScene::Load(QStringLiteral("Lucky Draw"), engine::LoadSceneMode::Single);
    driver.WaitFor(QStringLiteral("luckyDrawExitButton"), 600);
    driver.WaitUntil([this] { return !Machine().InitInProgress(); }, QStringLiteral("the machine's start-up"), 120);
  }
  // The player's way in: the board's lucky-draw button and its entry dialog, on a board wiped clean of
  // stains (the entry waits for one).
  void EnterThroughBoard() {
    if (board::StainSpawner* stains = board::StainSpawner::Instance.Get()) {
      for (int tap = 0; tap < 60 && stains->SpawnedStainCount() > 0; ++tap) {
        driver.Tap(QStringLiteral("StainTap"));
        driver.Advance(0.2);
      }
    }
    driver.Tap(QStringLiteral("luckyDrawButton"));
    Answer("dialogButton1");
    driver.WaitFor(QStringLiteral("luckyDrawExitButton"), 600);
    driver.WaitUntil([this] { return !Machine().InitInProgress(); }, QStringLiteral("the machine's start-up"), 120);
  }
  // Takes every prize waiting on a plate of the board; returns how many there were.
  size_t CollectPlates() {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    if (!hub) throw std::runtime_error("no board");
    const size_t plates = hub->GetPlatedRewardList().size();
    for (int tap = 0; tap < 8 && !hub->GetPlatedRewardList().empty(); ++tap) {
      driver.Tap(QStringLiteral("platedRewardButton"));
      driver.Advance(1.5);
    }
    return plates;
  }
  shop::LuckyDrawMachine& Machine() const {
    QQuickItem* scene = driver.Find(QStringLiteral("luckyDrawScene"));
    auto* machine = scene ? scene->findChild<shop::LuckyDrawMachine*>() : nullptr;
    if (!machine) throw std::runtime_error("no lucky-draw machine");
    return *machine;
  }
  int64_t Coins() const { return Machine().Record().freeLuckyDrawTicket.ToLong(); }
  Holdings Held() const { return Holdings::Of(Machine().Record()); }

  void Answer(const char* button) {
    driver.WaitFor(QString::fromLatin1(button), 240);
    driver.Advance(0.4);
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.2);
  }
  // An empty machine: the dial, the free start, and the fill of 4.8 s.
  void StartNewMachine() {
    driver.Tap(QStringLiteral("luckyDrawDial"));
    Answer("dialogButton1");
    driver.WaitUntil(
        [this] { return Machine().BallCount() == shop::DrawBallSpawnCount && !Machine().SpawnInProgress(); },
        QStringLiteral("a full machine"), 60 * 8);
    driver.WaitFor(QStringLiteral("luckyDrawArrowClockwise"), 60);
    driver.Advance(0.3);
  }
  // Turns the roller and waits until a ball has fallen out and been paid for.
  void DrawOne(const char* arrow = "luckyDrawArrowClockwise") {
    const int64_t before = Coins();
    driver.Tap(QString::fromLatin1(arrow));
    driver.WaitUntil([&] { return Coins() != before || !Machine().DrawInProgress(); }, QStringLiteral("a ball to fall"),
                     60 * 34);
    ASSERT_TRUE(Machine().DrawInProgress()) << "the roller gave up without a ball";
  }
  // The result dialog's OK, then the double-ticket question.
  void ConfirmResult() {
    driver.WaitUntil([this] { return !Machine().DrawInProgress(); }, QStringLiteral("the presentation"), 60 * 8);
    Answer("dialogButton1");
  }
  void Leave() {
    driver.Tap(QStringLiteral("luckyDrawExitButton"));
    driver.WaitFor(QStringLiteral("mainScene"), 1200);
    driver.Advance(0.5);
  }

  // The balls of the machine as the newest save keeps them.
  static std::shared_ptr<shop::LuckyDrawMachineSaveData> SavedMachine() {
    return save::SaveLoadManager::LoadKelmoSaveData2().luckyDrawMachineSaveData;
  }
  static size_t SavedBallCount() {
    auto saved = SavedMachine();
    return saved && saved->drawBallPositionList ? saved->drawBallPositionList->size() : 0;
  }

  driver::Driver& driver;
};

}  // namespace kelmo::test
