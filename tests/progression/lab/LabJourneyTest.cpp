// A player in the recipe lab: splitting an item to make what the oven wants, filling the plates,
// running a step and leaving with the used items gone; finishing the recipe so that the legend waits
// on a board plate; and a lab that could not read the save, which leaves without writing anything.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/tables/Data.h"
#include "progression/lab/Lab.h"
#include "save/load/SaveLoadManager.h"
#include "shell/scene/KelmoScene.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::JourneyTest;
using kelmo::test::PreparedSave;

// The first legend's recipe cut down to two small steps, so that the journeys count what they count
// whatever the designers do to the recipes: two level-4 items to 50 %, a level 5 and a level 3 to 100 %.
class PinnedLabTables {
 public:
  PinnedLabTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
    std::vector<core::LabData> rows;
    for (const core::LabData& row : tables->LabData.value_or(std::vector<core::LabData>{})) {
      if (row.targetKelmoLevel.ToInt() != -1) rows.push_back(row);
    }
    rows.push_back({core::QelInt(101), core::QelInt(-1), std::vector<core::QelInt>{4, 4}, core::QelInt(50)});
    rows.push_back({core::QelInt(102), core::QelInt(-1), std::vector<core::QelInt>{5, 3}, core::QelInt(100)});
    tables->LabData = std::move(rows);
    // The first recipe opens at once, so that a small board may research it.
    for (core::LegendKelmoData& legend : *tables->LegendKelmoData) {
      if (legend.id.ToInt() == -1) legend.openKelmoLevel = core::QelInt(0);
    }
    core::Data::AssignDataSet(std::move(tables));
  }
  ~PinnedLabTables() { core::Data::ResetSharedDataSetForTests(); }
  PinnedLabTables(const PinnedLabTables&) = delete;
  PinnedLabTables& operator=(const PinnedLabTables&) = delete;
};

// A board of a level-6, a level-5 and a level-3 item with room for ten, the first recipe chosen.
PreparedSave LabSave(std::optional<int> progress = std::nullopt) {
  PreparedSave save;
  save.Items(6, 1, 40).Items(5, 1, 30).Items(3, 1, 20);
  save.record.maxSpawnCount = core::QelLong(10);
  save.record.targetLegendKelmoLevel = core::QelInt(-1);
  save.record.labProgressDict.emplace();
  if (progress) (*save.record.labProgressDict)[core::QelInt(-1)] = core::QelInt(*progress);
  return save;
}

std::multiset<int> BoardLevels() {
  std::multiset<int> levels;
  for (board::Kelmo* kelmo : board::KelmoSpawner::Instance.Get()->GetKelmoList())
    levels.insert(kelmo->Level());
  return levels;
}

class LabJourney : public PinnedLabTables, public JourneyTest {
 protected:
  explicit LabJourney(std::optional<int> progress = std::nullopt) : JourneyTest(LabSave(progress)) {}
  explicit LabJourney(const PreparedSave& save) : JourneyTest(save) {}

  // The board's lab entry saves the chosen target and loads the lab; here the test changes scene.
  void EnterLab() {
    ReachSavedBoard();
    shell::KelmoScene::Load(QStringLiteral("Lab"), engine::LoadSceneMode::Single);
    driver.WaitFor(QStringLiteral("labExitButton"));
    driver.Advance(0.5);
  }
  progression::Lab& TheLab() {
    auto* lab = driver.Find(QStringLiteral("labScene"))->findChild<progression::Lab*>();
    if (!lab) throw std::runtime_error("no lab");
    return *lab;
  }
  progression::LabMachinePlate& Plate(int i) {
    return *driver.Find(QStringLiteral("labMachinePlate%1").arg(i))->findChild<progression::LabMachinePlate*>();
  }
  void AnswerDialog(const char* button) {
    driver.WaitFor(QString::fromLatin1(button), 120);
    driver.Advance(0.4);
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.4);
  }
  void LeaveToBoard() {
    driver.WaitFor(QStringLiteral("mainScene"), 1200);
    driver.Advance(1.0);
  }
  static save::KelmoSaveData2 NewestSave() { return save::SaveLoadManager::LoadKelmoSaveData2(); }
};

TEST_F(LabJourney, SplitFillRunAStepAndLeaveWithTheUsedItemsGone) {
  EnterLab();
  progression::Lab& lab = TheLab();
  EXPECT_EQ(lab.ProgressText(), QStringLiteral("Recipe 1: 0% done"));
  EXPECT_EQ(Plate(0).PlaceholderLevel(), 4);
  EXPECT_EQ(Plate(1).PlaceholderLevel(), 4);
  EXPECT_EQ(Plate(2).PlaceholderLevel(), 0);

  // No plate wants the level 5: the question offers a split, done once into two level-4 items.
  driver.Tap(QStringLiteral("labInventoryEntry5"));
  AnswerDialog("dialogButton1");
  AnswerDialog("dialogButton2");
  EXPECT_EQ(lab.CountOf(5), 0);
  EXPECT_EQ(lab.CountOf(4), 2);

  driver.Tap(QStringLiteral("labInventoryEntry4"));
  EXPECT_FALSE(lab.ExperimentReady()) << "one plate still waits";
  driver.Tap(QStringLiteral("labInventoryEntry4"));
  EXPECT_TRUE(lab.ExperimentReady()) << "every plate holds what it wants: the button turns white";
  EXPECT_EQ(lab.PlatedCountText(), QStringLiteral("2"));
  EXPECT_EQ(lab.CountOf(4), 0);

  driver.Tap(QStringLiteral("labExperimentButton"));
  AnswerDialog("dialogButton1");  // start the research
  EXPECT_EQ(lab.ProgressText(), QStringLiteral("Recipe 1: 50% done"));
  AnswerDialog("dialogButton1");  // the success message
  EXPECT_EQ(Plate(0).PlaceholderLevel(), 5);
  EXPECT_EQ(Plate(1).PlaceholderLevel(), 3);
  EXPECT_FALSE(lab.ExperimentReady());

  driver.Tap(QStringLiteral("labExitButton"));
  AnswerDialog("dialogButton1");
  LeaveToBoard();
  EXPECT_EQ(BoardLevels(), (std::multiset<int>{6, 3})) << "the two level-4 items went into the research";
  const save::KelmoSaveData2 saved = NewestSave();
  EXPECT_EQ(saved.labProgressDict->at(core::QelInt(-1)).ToInt(), 50);
}

TEST_F(LabJourney, ItemsLeftOnThePlatesGoBackToTheBoard) {
  EnterLab();
  driver.Tap(QStringLiteral("labInventoryEntry5"));
  AnswerDialog("dialogButton1");
  AnswerDialog("dialogButton2");
  driver.Tap(QStringLiteral("labInventoryEntry4"));
  // A tap on the filled plate takes its item back out; the other stays on when the lab is left.
  driver.Tap(QStringLiteral("labMachinePlate0"));
  EXPECT_EQ(TheLab().CountOf(4), 2);
  driver.Tap(QStringLiteral("labInventoryEntry4"));
  driver.Key(Qt::Key_Escape);  // the back key asks the same question as the exit button
  AnswerDialog("dialogButton1");
  LeaveToBoard();
  EXPECT_EQ(BoardLevels(), (std::multiset<int>{6, 4, 4, 3}));
}

// The saved order's loaded plates hold items that come back to the board, so they count against its
// room: three items and one loaded plate fill a board of four, and no split is allowed.
class FullBoardLabJourney : public PinnedLabTables, public JourneyTest {
 protected:
  FullBoardLabJourney() : JourneyTest(FullSave(), LabFirst()) {}
  static PreparedSave FullSave() {
    PreparedSave save = LabSave();
    save.record.maxSpawnCount = core::QelLong(4);
    save.record.currentOrderLoaded = std::vector<bool>{true, false};
    return save;
  }
  static driver::Driver::Options LabFirst() {
    driver::Driver::Options options = JourneyOptions();
    options.firstScene = QStringLiteral("Lab");
    return options;
  }
};

TEST_F(FullBoardLabJourney, ASavedOrdersLoadedPlatesCountAgainstTheRoom) {
  driver.WaitFor(QStringLiteral("labExitButton"));
  driver.Advance(0.5);
  auto* lab = driver.Find(QStringLiteral("labScene"))->findChild<progression::Lab*>();
  ASSERT_TRUE(lab);
  EXPECT_EQ(lab->InventoryAndPlateKelmoCount(), 4);
  driver.Tap(QStringLiteral("labInventoryEntry5"));
  driver.WaitFor(QStringLiteral("dialogButton1"), 120);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("No room for more Kelmo!")));
  EXPECT_EQ(lab->CountOf(5), 1);
  EXPECT_EQ(lab->CountOf(4), 0);
}

class FinishedLabJourney : public LabJourney {
 protected:
  FinishedLabJourney() : LabJourney(50) {}
};

TEST_F(FinishedLabJourney, TheLastStepPutsTheLegendOnABoardPlate) {
  EnterLab();
  progression::Lab& lab = TheLab();
  EXPECT_EQ(lab.ProgressText(), QStringLiteral("Recipe 1: 50% done"));
  driver.Tap(QStringLiteral("labInventoryEntry5"));
  driver.Tap(QStringLiteral("labInventoryEntry3"));
  ASSERT_TRUE(lab.ExperimentReady());
  driver.Tap(QStringLiteral("labExperimentButton"));
  AnswerDialog("dialogButton1");  // start the research
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("50% → 100%")));
  AnswerDialog("dialogButton1");  // the success message
  AnswerDialog("dialogButton1");  // the recipe is found: back to the board
  LeaveToBoard();

  board::IKelmoSpawner& hub = *board::KelmoSpawner::Instance.Get();
  EXPECT_EQ(BoardLevels(), (std::multiset<int>{6}));
  const auto plates = hub.GetPlatedRewardList();
  ASSERT_EQ(plates.size(), 1u) << "the legend waits on a plate";
  EXPECT_EQ(NewestSave().labProgressDict->at(core::QelInt(-1)).ToInt(), 100);

  QQuickItem* plate = nullptr;
  for (QQuickItem* item : driver.FindAll([](QQuickItem* i) { return i->objectName() == "platedReward"; }))
    plate = item;
  ASSERT_TRUE(plate);
  driver.TapAt(plate->mapToScene(QPointF(plate->width() / 2, plate->height() / 2)));
  driver.Advance(0.5);
  EXPECT_EQ(hub.GetKelmoListByLevel(-1).Count(), 1) << "collected: the legend walks the board";

  // A first legend presents itself; then its cell in the book puts it into the stash and brings it
  // out again.
  AnswerDialog("newKelmoPopupConfirm");
  driver.Tap(QStringLiteral("bookButton"));
  driver.Advance(0.6);
  driver.Tap(QStringLiteral("legendKelmoBookTab"));
  driver.Advance(0.4);
  QQuickItem* cell = driver.Find(QStringLiteral("legendKelmoEntry1"));
  ASSERT_TRUE(cell);
  auto* toggle = cell->findChild<QQuickItem*>(QStringLiteral("legendKelmoToggle"));
  ASSERT_TRUE(toggle);
  const auto tapToggle = [&] {
    driver.TapAt(toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)));
    driver.Advance(0.5);
  };
  tapToggle();
  EXPECT_EQ(hub.GetKelmoListByLevel(-1).Count(), 0);
  EXPECT_EQ(hub.StashedLegendKelmoList().size(), 1u) << "stashed";
  tapToggle();
  EXPECT_EQ(hub.GetKelmoListByLevel(-1).Count(), 1) << "fetched";
  EXPECT_TRUE(hub.StashedLegendKelmoList().empty());
}

// The whole way through the book: the recipe cell opens the lab and shows the percentage afterwards.
// Another legend seen once opens the book's legend tab on this small board.
class BookLabJourney : public LabJourney {
 protected:
  BookLabJourney() : LabJourney(SeenALegend()) {}
  static PreparedSave SeenALegend() {
    PreparedSave save = LabSave();
    save.record.targetLegendKelmoLevel = core::QelInt(0);
    save.record.atLeastOnceSpawnedLegendKelmoSet = std::set<core::QelInt>{core::QelInt(-5)};
    return save;
  }
  void OpenLegendTab() {
    driver.Tap(QStringLiteral("bookButton"));
    driver.Advance(0.6);
    driver.Tap(QStringLiteral("legendKelmoBookTab"));
    driver.Advance(0.4);
  }
};

TEST_F(BookLabJourney, ThroughTheBookToTheLabAndBackToTheLegendCell) {
  ReachSavedBoard();
  OpenLegendTab();
  driver.Tap(QStringLiteral("legendKelmoEntry1"));
  AnswerDialog("dialogButton1");  // into the lab
  driver.WaitFor(QStringLiteral("labExitButton"), 1200);
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("labInventoryEntry5"));
  AnswerDialog("dialogButton1");  // split
  AnswerDialog("dialogButton2");  // just once
  driver.Tap(QStringLiteral("labInventoryEntry4"));
  driver.Tap(QStringLiteral("labInventoryEntry4"));
  driver.Tap(QStringLiteral("labExperimentButton"));
  AnswerDialog("dialogButton1");  // start the research
  AnswerDialog("dialogButton1");  // the success message
  driver.Tap(QStringLiteral("labExitButton"));
  AnswerDialog("dialogButton1");
  LeaveToBoard();
  OpenLegendTab();
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("50%")));
}

// A save the lab cannot read: it says so, writes nothing and hands over to the splash.
class UnreadableLabJourney : public JourneyTest {
 protected:
  UnreadableLabJourney() : JourneyTest(NewerSave(), LabFirst()) {}
  static PreparedSave NewerSave() {
    PreparedSave save = LabSave();
    save.record.version = core::QelInt(save::KelmoSaveData2::LatestVersion + 1);
    return save;
  }
  static driver::Driver::Options LabFirst() {
    kelmo::test::ExpectLog(QStringLiteral("Lab: the save could not be loaded"));
    driver::Driver::Options options = JourneyOptions();
    options.firstScene = QStringLiteral("Lab");
    return options;
  }
};

TEST_F(UnreadableLabJourney, NeverSavesAndGoesToTheSplash) {
  const QDir folder(preparedFolder.filePath(QStringLiteral("data")));
  QFile file(folder.filePath(QStringLiteral("save.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  driver.WaitUntil([&] { return driver.Find(QStringLiteral("labScene")) == nullptr; },
                   QStringLiteral("leaving the lab"));
  EXPECT_FALSE(folder.exists(QStringLiteral("save1.dat"))) << "nothing was written";
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

}  // namespace
