/*
 * Checks the compiler from end to end: sources written to a folder are compiled, and the result is
 * read back through the game's own loader. One test follows known values from the sources to the
 * loaded tables and looks at the layout of the file, the next breaks the sources one way at a time
 * and searches the error text, and the last runs the command line and checks its exit codes and
 * output files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ContentSources.h"
#include "core/codec/MsgPackDocument.h"
#include "core/codec/Serializer.h"
#include "core/tables/Data.h"

using namespace contentc::test;

namespace {

using ContentCompilerTest = ContentTest;

}  // namespace

TEST_F(ContentCompilerTest, CompilesSourcesTheLoaderReads) {
  Write(Sources());
  const auto compiled = Compile();
  const auto set = core::Data::DeserializeDataSet(compiled.tableFile, compiled.stringFile);
  // Fatal on purpose, since each line below goes through the set.
  ASSERT_TRUE(set);
  EXPECT_EQ(set->KelmoData->size(), 121u);
  // The sprite number is one less than the level, so level 12 has 011, while its reward, 24, is
  // twice the level.
  EXPECT_EQ(set->GetKelmoData(12)->sprite.ToString(), "Sprites/kelm/kelm_00_011");
  EXPECT_EQ(set->GetKelmoData(12)->mutantRevealRewardGem.ToLong(), 24);
  EXPECT_EQ(set->ShopProductData_GatherRefillUsec->size(), 2u);
  // at() counts from 0, so this is the second row: an upgrade from 2 to 4.
  EXPECT_EQ(set->ShopProductData_GatherRefillUsec->at(1).oldValue.ToLong(), 2);
  EXPECT_EQ(set->ShopProductData_GatherRefillUsec->at(1).newValue.ToLong(), 4);
  EXPECT_EQ(set->ShopProductData_GatherRefillUsec->at(1).id.ToInt(), 101);
  EXPECT_TRUE(set->QuizData && set->QuizData->empty());  // tables without a source ship empty
  // A null table is different from an empty one: QuizData exists with no rows, this one is not
  // there at all.
  EXPECT_FALSE(set->FranchiseShopProductData);
  // The string tables are looked up by the bare key, without the backslash that marks a reference
  // in the sources.
  EXPECT_EQ(set->StrChData->at(core::QelString("확인")).str->at(0).ToString(), "确定");
  EXPECT_EQ(set->StrEnData->at(core::QelString("$켈모 121$")).str->at(0).ToString(), "Kelmo 121");
  // The message is only evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(compiled.warnings.empty()) << compiled.warnings.front().Text();

  // The file's root holds the game's 73 tables in the game's order.
  const auto doc = core::Serializer::ParseDocument(compiled.tableFile, core::Data::DefaultOptions);
  const auto root = core::MsgPackRead::Map(doc.Root());
  // Must be fatal, as the indexes below go up to 72. The first, one inner and the last key are
  // compared, so a table added, dropped or moved across these points shows up.
  ASSERT_EQ(root.size(), 73u);
  EXPECT_EQ(core::MsgPackRead::String(root[0].key), "KelmoData");
  EXPECT_EQ(core::MsgPackRead::String(root[41].key), "StrKoData");
  EXPECT_EQ(core::MsgPackRead::String(root[72].key), "LabRewardData");
}

// Each broken source fails with its file, its row and the reason.
TEST_F(ContentCompilerTest, RejectsABadRowWithFileRowAndReason) {
  struct Case {
    const char* name;
    std::function<void(Sources&)> breakIt;
    std::string where;
    std::string reason;
  };
  // The shared start of the expected place for the cases that spoil the first free product; each
  // puts the file name in front.
  const std::string free = "table 'ShopProductData_Free', row 1";
  const std::string refill = "table 'ShopProductData_GatherRefillUsec'";
  // Some numbers are chosen to fail at one exact spot. In "level + level / 60" the division drops
  // the fraction, so levels 1 to 59 keep their id and row 60 is the first to go wrong, with 61.
  // The id 5000000000 is past 4,294,967,295, the most that 32 bits can hold. A repeated string row
  // is appended as row 5, and the error falls on the repeat, not on the first.
  const std::vector<Case> cases = {
      {"unknown field", [](Sources& s) { s.shop["ShopProductData_Free"][0]["price"] = 5; }, "shop.json: " + free,
       "unknown field 'price'"},
      {"missing field", [](Sources& s) { s.shop["ShopProductData_Free"][0].erase("cooltime"); }, "shop.json: " + free,
       "the field 'cooltime' is missing"},
      {"wrong type", [](Sources& s) { s.shop["ShopProductData_Free"][0]["gemPrice"] = "ten"; }, "shop.json: " + free,
       "field 'gemPrice': expected an integer"},
      {"too wide", [](Sources& s) { s.shop["ShopProductData_Free"][0]["id"] = 5000000000; }, "shop.json: " + free,
       "field 'id': the number 5000000000 does not fit 32 bits"},
      {"unknown text", [](Sources& s) { s.shop["ShopProductData_Free"][0]["desc"] = "\\없는 글"; },
       "shop.json: " + free, "the text reference '\\없는 글' names no string row"},
      {"missing variant", [](Sources& s) { s.shop["ShopProductData_Free"][0]["desc"] = "\\확인#2"; },
       "shop.json: " + free, "has no variant 2 in ko"},
      {"shared oldValue",
       [](Sources& s) {
         // Each newValue equals the next oldValue, so the ladder is unbroken and only the repeated
         // oldValue 3 is wrong.
         s.shop["ShopProductData_MaxSpawnCount"] = Json::array(
             {ShopRow(1, "maxSpawnCount", 3, 4), ShopRow(2, "maxSpawnCount", 4, 3), ShopRow(3, "maxSpawnCount", 3, 9)});
       },
       "shop.json: table 'ShopProductData_MaxSpawnCount', row 3", "oldValue 3 is used already by row 1"},
      {"broken ladder",
       [](Sources& s) {
         // The opposite case: the oldValues 3 and 4 differ, but row 1 leads to 5 while row 2
         // starts from 4. The error is placed on the row that leads nowhere.
         s.shop["ShopProductData_MaxSpawnCount"] =
             Json::array({ShopRow(1, "maxSpawnCount", 3, 5), ShopRow(2, "maxSpawnCount", 4, 6)});
       },
       "shop.json: table 'ShopProductData_MaxSpawnCount', row 1", "newValue 5 is not the next row's oldValue 4"},
      {"missing upgrade", [](Sources& s) { s.shop.erase("ShopProductData_SpawnAtOnceCount3"); },
       "table 'ShopProductData_SpawnAtOnceCount3'", "the upgrade table is missing or has no rows"},
      {"empty upgrade", [](Sources& s) { s.shop["ShopProductData_SpawnAtOnceCount3"] = Json::array(); },
       "table 'ShopProductData_SpawnAtOnceCount3'", "the upgrade table is missing or has no rows"},
      {"no free product", [](Sources& s) { s.shop["ShopProductData_Free"] = Json::array(); },
       "table 'ShopProductData_Free'", "needs at least one row"},
      {"id skips a level", [](Sources& s) { s.items["KelmoData"]["row"]["id"] = "level + level / 60"; },
       "items.json: table 'KelmoData', row 60", "id 61 should be 60"},
      {"too few levels", [](Sources& s) { s.items["KelmoData"]["range"]["to"] = 120; }, "table 'KelmoData'",
       "needs exactly 121 rows"},
      {"bad formula", [](Sources& s) { s.items["KelmoData"]["row"]["mutantRevealRewardGem"] = "2 * levle"; },
       "items.json: table 'KelmoData', row 1", "unknown name 'levle'"},
      {"unknown table", [](Sources& s) { s.shop["ShopProductData_Everything"] = Json::array(); },
       "shop.json: table 'ShopProductData_Everything'", "is not a table of the game"},
      {"string table in tables", [](Sources& s) { s.shop["StrKoData"] = Json::array(); },
       "shop.json: table 'StrKoData'", "string tables come from the strings folder"},
      {"string row without English", [](Sources& s) { s.strings[0].erase("en"); }, "texts.json: row 1",
       "key '확인': the en text is missing"},
      {"string key twice", [](Sources& s) { s.strings.push_back(s.strings[0]); }, "texts.json: row 5",
       "the key '확인' is listed twice"},
  };
  for (const auto& c : cases) {
    // A new set for each case, so that one break cannot carry over into the next.
    Sources sources;
    c.breakIt(sources);
    Write(sources);
    try {
      Compile();
      ADD_FAILURE() << c.name << " compiled";
    } catch (const contentc::ContentError& e) {
      // The place and the reason are searched separately in the whole message, so this does not
      // prove that they belong to the same error.
      const std::string what = e.what();
      EXPECT_NE(what.find(c.where), std::string::npos) << c.name << ": " << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
    }
  }
}

TEST_F(ContentCompilerTest, CommandLineWritesBothFilesOrFailsTheBuild) {
  Write(Sources());
  const std::string out = (root_ / "out").string();
  const std::string tables = (root_ / "tables").string();
  const std::string strings = (root_ / "strings").string();
  const char* argv[] = {"kelmo-contentc", "--tables", tables.c_str(), "--strings",
                        strings.c_str(),  "--out",    out.c_str()};
  std::ostringstream errors;
  // The code, art and audio folders are not given here, and the run still succeeds with tables and
  // strings alone.
  EXPECT_EQ(contentc::RunContentCompiler(7, argv, errors), 0) << errors.str();
  EXPECT_TRUE(fs::exists(root_ / "out" / core::Data::kTableFileName));
  EXPECT_TRUE(fs::exists(root_ / "out" / core::Data::kStringTableFileName));

  // The comma after 1 makes the file invalid JSON. It is an extra file beside the good ones, so
  // one unreadable source is enough to fail the build with 1.
  WriteText("tables/broken.json", "{ \"OrderData\": [ {\"id\": 1,} ] }");
  EXPECT_EQ(contentc::RunContentCompiler(7, argv, errors), 1);
  EXPECT_NE(errors.str().find("broken.json: is not valid JSON"), std::string::npos) << errors.str();
}
