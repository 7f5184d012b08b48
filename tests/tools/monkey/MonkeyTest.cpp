#include <gtest/gtest.h>

#include "monkey/SaveDiff.h"
#include "monkey/StageSave.h"
#include "save/codec/SaveCodec.h"
#include "save/load/SaveSteps.h"

namespace {

using monkey::Stage;

// Every stage's save passes the loader's own check after a trip through the file format, and each
// stage holds more of the game than the one before.
TEST(MonkeyStageSave, EachStageIsASaveTheGameAcceptsAndGrowsWithTheStage) {
  int previousLines = 0;
  size_t previousItems = 0;
  for (const Stage stage : {Stage::Early, Stage::Middle, Stage::Late}) {
    SCOPED_TRACE(monkey::NameOf(stage).toStdString());
    const save::KelmoSaveData2 record =
        save::DeserializeKelmoSaveData2(save::SerializeKelmoSaveData2(monkey::StageRecord(stage)));
    EXPECT_NO_THROW(save::SaveSteps::Game().check(record));
    int lines = 0;
    for (const board::KelmoCoreData& line : *record.coreList)
      lines += line.maxGatherStored.ToLong() > 0 ? 1 : 0;
    EXPECT_GT(lines, previousLines);
    EXPECT_GT(record.kelmoLevelList->size(), previousItems);
    EXPECT_EQ(record.kelmoLevelList->size(), record.kelmoAgeList->size());
    previousLines = lines;
    previousItems = record.kelmoLevelList->size();
  }
  EXPECT_EQ(monkey::StageRecord(Stage::Late).atLeastOnceSpawnedLegendKelmoSet->size(), 11u);
}

TEST(MonkeyStageSave, NamesReadBack) {
  for (const Stage stage : {Stage::Early, Stage::Middle, Stage::Late})
    EXPECT_EQ(monkey::StageNamed(monkey::NameOf(stage)), stage);
  EXPECT_EQ(monkey::StageNamed(QStringLiteral("Late")), std::nullopt);
}

// The restart check: a change anywhere in the record is found, nested ones too, and only there.
TEST(MonkeyRestartCheck, FindsEachChangedMemberAndNothingElse) {
  const save::KelmoSaveData2 base = monkey::StageRecord(Stage::Middle);
  struct Case {
    const char* name;
    void (*change)(save::KelmoSaveData2&);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"unchanged", [](save::KelmoSaveData2&) {}, {}},
      {"a balance", [](save::KelmoSaveData2& r) { r.freeGemQelUInt128 = core::QelUInt128(1); }, {"freeGemQelUInt128"}},
      {"an item dropped",
       [](save::KelmoSaveData2& r) {
         r.kelmoLevelList->pop_back();
         r.kelmoAgeList->pop_back();
       },
       {"kelmoLevelList", "kelmoAgeList"}},
      {"inside a line",
       [](save::KelmoSaveData2& r) { (*r.coreList)[2].spawnKelmoLevel = core::QelInt(9); },
       {"coreList"}},
      {"inside a shared record",
       [](save::KelmoSaveData2& r) {
         r.achievementGathered5 = std::make_shared<board::AchievementRecord5>(*r.achievementGathered5);
         r.achievementGathered5->SetFeverTouchCount(core::UInt128(42));
       },
       {"achievementGathered5"}},
      {"a flag", [](save::KelmoSaveData2& r) { r.muteBgmAudioSource = true; }, {"muteBgmAudioSource"}},
      {"an ignored member", [](save::KelmoSaveData2& r) { r.playTimeSec = core::QelInt(5); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save::KelmoSaveData2 changed = base;
    c.change(changed);
    EXPECT_EQ(monkey::DifferingMembers(base, changed, {"playTimeSec"}), c.expected);
  }
}

// A load credits pending earnings and keeps its own order of items: the same state to the player.
TEST(MonkeyRestartCheck, PendingEarningsAndItemOrderAreTheSameState) {
  save::KelmoSaveData2 saved = monkey::StageRecord(Stage::Middle);
  saved.pendingFreeGemQelUInt128 = core::QelUInt128(3);
  save::KelmoSaveData2 loaded = saved;
  loaded.freeGemQelUInt128 = loaded.freeGemQelUInt128 + core::QelUInt128(3);
  loaded.pendingFreeGemQelUInt128 = core::QelUInt128(0);
  std::reverse(loaded.kelmoLevelList->begin(), loaded.kelmoLevelList->end());
  std::reverse(loaded.kelmoAgeList->begin(), loaded.kelmoAgeList->end());
  EXPECT_TRUE(monkey::DifferingMembers(monkey::AsPlayerState(saved), monkey::AsPlayerState(loaded)).empty());

  // But an item whose age moved to another level is a different board.
  std::swap((*loaded.kelmoAgeList)[0], (*loaded.kelmoAgeList)[1]);
  EXPECT_EQ(monkey::DifferingMembers(monkey::AsPlayerState(saved), monkey::AsPlayerState(loaded)),
            std::vector<std::string>{"kelmoAgeList"});
}

// A countdown may run down by the time the restart took, never more, and never up.
TEST(MonkeyRestartCheck, ForgivesCountdownsOnlyForTheTimeAway) {
  save::KelmoSaveData2 saved = monkey::StageRecord(Stage::Middle);
  (*saved.coreList)[0].gatherRefillRemainUsec = core::QelLong(10'000'000);
  struct Case {
    int64_t heldUsec;
    bool forgiven;
  };
  for (const Case c : {Case{9'000'000, true}, Case{7'000'000, false}, Case{10'500'000, false}}) {
    SCOPED_TRACE(c.heldUsec);
    save::KelmoSaveData2 held = saved;
    (*held.coreList)[0].gatherRefillRemainUsec = core::QelLong(c.heldUsec);
    monkey::ForgiveTimeAway(saved, held, 1'500'000);
    EXPECT_EQ(monkey::DifferingMembers(saved, held).empty(), c.forgiven);
  }
}

}  // namespace
