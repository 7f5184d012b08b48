// A record whose stored values would index out of bounds or cannot be used is refused whole, before
// anything of it reaches the board.
#include <gtest/gtest.h>

#include "ApplyFixture.h"
#include "save/apply/SaveApply.h"
#include "save/gather/SaveGather.h"

namespace save::test {
namespace {

class Check : public BoardScene {};

// Deduces the element type from the braces, so the result can be assigned straight to a list
// member of the record.
template <class T>
std::vector<T> ListOf(std::initializer_list<T> values) {
  return std::vector<T>(values);
}

// Each entry makes one change to a copy of a record that passes the check, so a refusal can only
// come from that change. The fault text names the entry in failure messages.
const struct {
  const char* fault;
  void (*spoil)(KelmoSaveData2&);
} kUnusableRecords[] = {
    {"not migrated", [](KelmoSaveData2& d) { d.version = 68; }},
    {"a newer version", [](KelmoSaveData2& d) { d.version = 70; }},
    {"no item list", [](KelmoSaveData2& d) { d.kelmoLevelList.reset(); }},
    {"an item below the legends",
     [](KelmoSaveData2& d) {
       // The test tables have eleven legends, so -11 is the lowest level and -12 the first beyond
       // it. The valid 3 beside it shows that one bad item is enough.
       d.kelmoLevelList = ListOf({core::QelInt(3), core::QelInt(-12)});
     }},
    {"no production lines", [](KelmoSaveData2& d) { d.coreList.reset(); }},
    {"nine production lines", [](KelmoSaveData2& d) { d.coreList->pop_back(); }},
    {"costume 0", [](KelmoSaveData2& d) { d.enabledCostumeList = ListOf({core::QelInt(0)}); }},
    {"costume past the table",
     [](KelmoSaveData2& d) {
       // The test tables hold costumes 1 to 3, so 1 is valid and 4 is the first id past the end.
       d.enabledCostumeList = ListOf({core::QelInt(1), core::QelInt(4)});
     }},
    {"an age for level 0",
     [](KelmoSaveData2& d) {
       d.kelmoMaxAge = std::map<core::QelInt, core::QelInt>{{core::QelInt(0), core::QelInt(9)}};
     }},
    {"an age for level 122",
     [](KelmoSaveData2& d) {
       d.kelmoMaxAge = std::map<core::QelInt, core::QelInt>{{core::QelInt(122), core::QelInt(9)}};
     }},
    {"upgrades of a legendary level",
     [](KelmoSaveData2& d) {
       // Level -1 is valid in the item list but not as a key here.
       d.kelmoUpgradeCount = std::map<core::QelInt, core::QelInt>{{core::QelInt(-1), core::QelInt(1)}};
     }},
    {"a merge switch of level 200",
     [](KelmoSaveData2& d) {
       d.skipManualMergeDict = std::map<int32_t, bool>{{200, true}};
     }},
    {"a machine switch of level 0",
     [](KelmoSaveData2& d) {
       d.skipAutoMergerDict = std::map<int32_t, bool>{{0, true}};
     }},
    {"music -1", [](KelmoSaveData2& d) { d.music = -1; }},
    {"fewer machine charges than machines",
     [](KelmoSaveData2& d) {
       // Two cooldowns stand for two machines, but there is a charge count for only one.
       d.autoMergerCooltimeRemainMsecList = ListOf({core::QelLong(0), core::QelLong(0)});
       d.autoMergerStackCountList = ListOf({core::QelInt(1)});
     }},
    {"fewer machine switches than machines",
     [](KelmoSaveData2& d) {
       d.autoMergerCooltimeRemainMsecList = ListOf({core::QelLong(0), core::QelLong(0)});
       d.autoMergerActivatedList = ListOf({true});
     }},
    {"machines without a cooldown list",
     [](KelmoSaveData2& d) {
       // The total decides here: the last test also drops this list, but with a total of 30'000,
       // and that record passes.
       d.autoMergerCooltimeRemainMsecList.reset();
       d.autoMergerCooltimeTotalMsec = 10;  // the upgrade's starting value
     }},
    {"a plated item of level 0", [](KelmoSaveData2& d) { d.platedKelmoLevelList = ListOf({core::QelInt(0)}); }},
    {"an order for level 122",
     [](KelmoSaveData2& d) {
       // Assigns a new order instead of editing the old one, since a copied record shares its
       // pointers with the original. The id must not be 0, because the levels of such an order are
       // not checked.
       d.currentOrderData = std::make_shared<core::OrderData2>();
       d.currentOrderData->id = 3;
       d.currentOrderData->level = ListOf({core::QelInt(2), core::QelInt(122)});
     }},
    {"no tile-game clear times", [](KelmoSaveData2& d) { d.mahjongClearTimeList.reset(); }},
    {"no achievement counters", [](KelmoSaveData2& d) { d.achievementGathered5.reset(); }},
};

// The rice and the extra item give the board a state of its own, so that anything a refused record
// changed would show.
TEST_F(Check, AnUnusableRecordIsRefusedAndTheBoardIsLeftAsItWas) {
  StartNewPlayer();
  hub->SetRice(42);
  ASSERT_TRUE(hub->SpawnKelmo(2, board::KelmoSpawnType::CreateNew, 0, 1, true));
  const KelmoSaveData2 before = GatherKelmoSaveData2(*hub, nullptr);
  ASSERT_NO_THROW(CheckKelmoSaveData2(before)) << "the unspoilt record is usable";

  for (const auto& record : kUnusableRecords) {
    KelmoSaveData2 spoilt = before;
    record.spoil(spoilt);
    try {
      // As the loader does it: nothing is applied unless the check passes.
      CheckKelmoSaveData2(spoilt);
      // Reached only when the check wrongly passes. Should this call throw the same error, the
      // comparison below still reveals what was already applied.
      ApplyKelmoSaveData2(spoilt, *hub);
      ADD_FAILURE() << record.fault << ": accepted";
    } catch (const SaveRecordError& e) {
      EXPECT_NE(std::string(e.what()), "") << record.fault;
    }
    // Runs after every record, so a change to the board is reported with the fault that caused it.
    EXPECT_EQ(DifferingMembers(before, GatherKelmoSaveData2(*hub, nullptr)), std::vector<std::string>{})
        << record.fault;
  }
}

TEST_F(Check, LevelsTheBoardDropsAndAnOrderWithoutPlatesAreNoFault) {
  StartNewPlayer();
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  // Levels 0 and 500 lie outside the tables, while -11 and 121 are the last valid levels at either
  // end.
  saved.kelmoLevelList = ListOf({core::QelInt(0), core::QelInt(500), core::QelInt(-11), core::QelInt(121)});
  saved.currentOrderData = std::make_shared<core::OrderData2>();
  saved.currentOrderData->id = 0;
  saved.currentOrderData->level = ListOf({core::QelInt(900)});  // id 0: never restored
  saved.autoMergerCooltimeRemainMsecList.reset();               // an old single machine
  saved.autoMergerActivatedList.reset();
  saved.autoMergerStackCountList.reset();
  saved.autoMergerCooltimeTotalMsec = 30'000;
  EXPECT_NO_THROW(CheckKelmoSaveData2(saved));
}

}  // namespace
}  // namespace save::test
