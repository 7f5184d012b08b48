/*
 * Breaks one thing at a time in a set of valid sources, compiles them and looks for the diagnostic
 * that names the right place and reason. A case edits a default Sources in memory, Fresh writes it
 * to an emptied folder, and CompileContent either throws a ContentError with its list of errors or
 * returns warnings. The tests go through texts, references, art and audio, table rules, the
 * pending list and the text limit, and end with the command line and its exit codes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ContentSources.h"
#include "core/tables/Data.h"

using namespace contentc::test;
using contentc::CompileOptions;
using contentc::ContentError;
using contentc::Diagnostic;

namespace {

struct Case {
  const char* name;
  // Receives a default Sources to edit in place, before anything is written to disk.
  std::function<void(Sources&)> breakIt;
  std::string where;   // part of the error's place: file and row or line
  std::string reason;  // part of its reason
};

// Both parts are plain substring searches within one diagnostic, so a case may give only the
// telling piece of a message. An empty string would match anything.
bool Matches(const Diagnostic& d, const std::string& where, const std::string& reason) {
  return d.place.find(where) != std::string::npos && d.reason.find(reason) != std::string::npos;
}

// Puts each diagnostic on a line of its own for a failure message; an empty list reads " nothing",
// so that the message still makes sense.
std::string Listed(const std::vector<Diagnostic>& list) {
  std::string out;
  for (const auto& d : list)
    out += "\n  " + d.Text();
  return out.empty() ? " nothing" : out;
}

// The costume rows written out, so that a case can change one of them.
Json CostumeRows() {
  // Gives 74 rows, the fewest that CostumeData accepts, each with its own id and level. Row n sits
  // at index n - 1, so a case that changes index 32 expects its error at row 33.
  Json rows = Json::array();
  for (int n = 1; n <= 74; ++n) {
    // The longest result, such as "Sprites/kelm/kelm_costume_074", takes 29 characters and the
    // terminator, so 40 bytes are enough.
    char sprite[40];
    std::snprintf(sprite, sizeof sprite, "Sprites/kelm/kelm_costume_%03d", n);
    rows.push_back({{"id", n},
                    {"sprite", sprite},
                    {"name", "\\확인"},
                    {"desc", "\\확인"},
                    {"talk", {"\\확인", "\\예"}},
                    {"mutantRevealRewardGem", 0},
                    {"level", n},
                    {"ricePriceBase", 1000},
                    {"ricePriceMultiplier", 1},
                    {"ricePriceMultiplier2", 1},
                    {"hidden", false},
                    {"unlockLevel", 0}});
  }
  return rows;
}

// An order that keeps the rules tested below: level 3 lies under minKelmoLevel 5, the reward is
// above 0 and 60 seconds is within 1 to 3599. A case can then spoil a single field.
Json Order() {
  return {{"id", 1},        {"level", {3}},       {"minKelmoLevel", 5}, {"maxKelmoLevel", 121},
          {"rewardGem", 3}, {"timeLimitSec", 60}, {"weight", 1},        {"blink", false}};
}

// Starts from the defaults of the riceRate achievement, so the condition fits that table and only
// the two bounds matter. It lets a case write tiers as separate rows instead of a ladder.
Json Tier(int64_t oldArg, int64_t newArg) {
  Json tier = AchievementTiers("riceRate")["defaults"];
  tier["id"] = 1;
  tier["conditionOldArg"] = oldArg;
  tier["conditionNewArg"] = newArg;
  return tier;
}

class ContentChecksTest : public ContentTest {
 protected:
  // Deletes the whole folder first, since a file left by an earlier case, such as an added
  // picture, could change the next result. SetUp has to run again before Write because the root
  // itself is gone.
  void Fresh(const Sources& sources) {
    fs::remove_all(root_);
    SetUp();
    Write(sources);
  }

  // Each case fails the compilation with a matching error among all those reported.
  void ExpectErrors(const std::vector<Case>& cases, const std::function<void(CompileOptions&)>& adjust = {}) {
    // A case that fails does not stop the loop: the checks here are the non-fatal kind, so the
    // remaining cases still run and report under their names. An exception other than ContentError
    // is not caught and ends the test.
    for (const auto& c : cases) {
      Sources sources;
      c.breakIt(sources);
      Fresh(sources);
      CompileOptions options = Options();
      // The default is an empty std::function, which tests as false; calling it would throw
      // std::bad_function_call.
      if (adjust) adjust(options);
      try {
        CompileContent(options);
        ADD_FAILURE() << c.name << ": compiled";
      } catch (const ContentError& e) {
        // One break may cause several errors, so the expected one can be anywhere in the list. Its
        // place and reason must meet in the same diagnostic, though, not in two different ones.
        const bool found = std::any_of(e.Errors().begin(), e.Errors().end(),
                                       [&](const Diagnostic& d) { return Matches(d, c.where, c.reason); });
        EXPECT_TRUE(found) << c.name << ": no error at '" << c.where << "' saying '" << c.reason << "' in"
                           << Listed(e.Errors());
      }
    }
  }

  // Returns the warnings of a compile that should succeed. If it fails, the errors are recorded
  // and the list comes back empty, so callers assert the size before they index it.
  std::vector<Diagnostic> WarningsOf(const Sources& sources, const std::set<std::string>& pending) {
    Fresh(sources);
    CompileOptions options = Options();
    options.pending = pending;
    try {
      return CompileContent(options).warnings;
    } catch (const ContentError& e) {
      ADD_FAILURE() << "failed:" << Listed(e.Errors());
      return {};
    }
  }
};

}  // namespace

TEST_F(ContentChecksTest, EveryTextHasFiveLanguagesThatAgree) {
  // Indexes count from 0 and reported rows from 1: strings[2] is row 3. The default file has four
  // rows, so a pushed one becomes row 5. Several cases compare a translation with the Korean text:
  // its arguments must be the same and written the same way, so {0} does not pass where ko has
  // {0:n0}.
  ExpectErrors({
      {"a language missing", [](Sources& s) { s.strings[0].erase("ja"); }, "texts.json: row 1",
       "key '확인': the ja text is missing"},
      {"an empty text", [](Sources& s) { s.strings[0]["en"] = ""; }, "texts.json: row 1",
       "key '확인': the en text is empty"},
      {"fewer variants", [](Sources& s) { s.strings[3]["en"] = Json::array({"Yes"}); }, "texts.json: row 4",
       "key '예': every language needs the same number of variants (ko 2, ja 2, zh-Hans 2, zh-Hant 2, en 1)"},
      {"an argument dropped", [](Sources& s) { s.strings[2]["ja"] = "もらう"; }, "texts.json: row 3",
       "key '{0}개 받기': the ja text: {0} is missing (ko has it)"},
      {"an argument added", [](Sources& s) { s.strings[2]["en"] = "Get {0:n0} of {1}"; }, "texts.json: row 3",
       "the en text: {1} is not in ko"},
      {"a number written otherwise", [](Sources& s) { s.strings[2]["zh-Hans"] = "领取{0}个"; }, "row 3",
       "the zh-Hans text: writes {0} where ko writes {0:n0}"},
      {"a broken item", [](Sources& s) { s.strings[2]["zh-Hant"] = "領取{0:n0個"; }, "row 3",
       "the zh-Hant text cannot be formatted: '}' expected"},
      {"a stray brace", [](Sources& s) { s.strings[0]["en"] = "OK}"; }, "row 1",
       "the en text cannot be formatted: '}' without its '{'"},
      {"a variant's argument", [](Sources& s) { s.strings[3]["ja"][1] = "うん {0}"; }, "row 4",
       "key '예': variant 2 of the ja text: {0} is not in ko"},
      {"an open colour", [](Sources& s) { s.strings[0]["ko"] = "<color=red>확인"; }, "row 1",
       "the ko text has a <color=...> without its </color>"},
      {"a colour left out",
       [](Sources& s) {
         // The arguments are the key and then ko, ja, zh-Hans, zh-Hant and en. Only the last lacks
         // the colour tag, so the error names the en text.
         s.strings.push_back(Texts("경고", "<color=red>경고</color>", "<color=red>警告</color>",
                                   "<color=red>警告</color>", "<color=red>警告</color>", "Warning"));
       },
       "row 5", "key '경고': the en text: its colour tags (none) differ from ko's (red)"},
      {"a colour key",
       [](Sources& s) {
         // A reference uses '#' to select a variant, as in "\\예#2", so a key with '#' inside is
         // refused even though all its texts agree.
         const char* key = "<color=#ff0000>경고</color>";
         s.strings.push_back(Texts(key, key, key, key, key, key));
       },
       "row 5", "key '<color=#ff0000>경고</color>': the key has a '#' inside it"},
      {"a line break in a key",
       [](Sources& s) {
         // The key holds a real line break here, while the rule wants the two characters backslash
         // and n. The Korean text has the same break, but the error is about the key.
         s.strings.push_back(Texts("첫 줄\n둘째 줄", "첫 줄\n둘째 줄", "一行", "一行", "一行", "Line"));
       },
       "row 5", "key '첫 줄\n둘째 줄': write the key's line break as backslash-n"},
      {"a Korean text that lost the key's argument", [](Sources& s) { s.strings[2]["ko"] = "받기"; }, "row 3",
       "the ko text lacks {0}, which the key has"},
  });
}

TEST_F(ContentChecksTest, EveryReferenceInTablesAndCodeHasItsText) {
  // A table's row template applies to all rows it generates, so one edit breaks each of them and a
  // case may name any: the first expects row 11 of the legends, another row 121 of KelmoData. For
  // code the place is the file and the line of the literal.
  ExpectErrors({
      {"in a table", [](Sources& s) { s.items["LegendKelmoData"]["row"]["desc"] = "\\없는 글"; },
       "items.json: table 'LegendKelmoData', row 11",
       "field 'desc': the text reference '\\없는 글' names no string row"},
      {"a variant 0", [](Sources& s) { s.items["KelmoData"]["row"]["talk"][1] = "\\예#0"; },
       "items.json: table 'KelmoData', row 1", "field 'talk': the text reference '\\예#0' has no variant 0"},
      {"an unparsable one", [](Sources& s) { s.items["KelmoData"]["row"]["talk"][1] = "\\예#둘"; },
       "table 'KelmoData', row 121", "the text reference '\\예#둘' cannot be parsed"},
      {"in C++", [](Sources& s) { s.cpp = "int a;\nconst char* k = \"\\\\없는 말\";\n"; }, "Labels.cpp:2",
       "the text reference '\\없는 말' names no string row"},
      {"a missing variant in C++", [](Sources& s) { s.cpp = "auto k = \"\\\\예#3\";"; }, "Labels.cpp:1",
       "the text reference '\\예#3' has no variant 3 in ko"},
      {"a label in QML", [](Sources& s) { s.qml = "Item {\n  LocalizedText { strRef: \"없는 말\" }\n}\n"; },
       "Scene.qml:2", "the strRef '없는 말' names no string row"},
      {"a label with a backslash", [](Sources& s) { s.qml = "LocalizedText { strRef: \"\\\\확인\" }"; }, "Scene.qml:1",
       "(a strRef takes the key without its backslash)"},
      {"a lookup in QML",
       [](Sources& s) { s.qml = "Item {\n\n  property string t: fonts.Localized(\"\\\\없음 표시\")\n}"; },
       "Scene.qml:3", "the text reference '\\없음 표시' names no string row"},
  });
}

TEST_F(ContentChecksTest, ReportsEveryMissingTextAtOnce) {
  Sources sources;
  sources.cpp = "a = \"\\\\첫째 없는 말\";\nb = \"\\\\확인\";\nc = \"\\\\둘째 없는 말\";\n";
  sources.qml = "Text { StaticLocalizedText { strRef: \"셋째 없는 말\" } }";
  Fresh(sources);
  try {
    Compile();
    FAIL() << "compiled";
  } catch (const ContentError& e) {
    // Stops the test here if the count is off, since the lines below index the list. They also fix
    // the order: C++ by line, then QML.
    ASSERT_EQ(e.Errors().size(), 3u) << Listed(e.Errors());
    EXPECT_TRUE(Matches(e.Errors()[0], "Labels.cpp:1", "첫째"));
    EXPECT_TRUE(Matches(e.Errors()[1], "Labels.cpp:3", "둘째"));
    EXPECT_TRUE(Matches(e.Errors()[2], "Scene.qml:1", "셋째"));
  }
}

TEST_F(ContentChecksTest, EverySpriteAndClipIsBuilt) {
  // Index 4 of the manifest is level 5, whose sprite number is one less than the level, hence
  // kelm_00_004 at row 5. A missing sprite is reported once, at the first row that names it, with
  // a count of the others: 78 more means 79 rows in all.
  ExpectErrors({
      {"a creature picture", [](Sources& s) { s.manifest["levels"].erase(4); }, "items.json: table 'KelmoData', row 5",
       "field 'sprite': the sprite 'Sprites/kelm/kelm_00_004' is not among the built art"},
      {"a mutant body",
       [](Sources& s) { s.items["MutantKelmoData"]["row"]["sprite"] = "Sprites/kelm_parts/mutant_{n}"; },
       "table 'MutantKelmoData', row 1", "the sprite 'Sprites/kelm_parts/mutant_1' is not among the built art"},
      {"an icon, once for all its rows", [](Sources& s) { s.icons.clear(); },
       "items.json: table 'AchievementData_MaxKelmoLevel', row 1",
       "the sprite 'Sprites/Icons/x' is not among the built art (78 more rows name it)"},
      {"a clip", [](Sources& s) { s.qml = "Item {\n  Sound {\n    snap: \"snap.wav\"\n  }\n}"; }, "Scene.qml:3",
       "the Sound clip 'snap.wav' is not among the built audio"},
  });

  // A picture that is a file of the art folder counts as built, listed or not.
  Sources sources;
  // Takes the same level out of the manifest as the first case, but now supplies the picture as a
  // file. The sprite 'Sprites/kelm/kelm_00_004' is matched by art/kelm/kelm_00_004.svg, so the
  // compile passes.
  sources.manifest["levels"].erase(4);
  Fresh(sources);
  fs::create_directories(root_ / "art/kelm");
  WriteText("art/kelm/kelm_00_004.svg", "<svg/>");
  EXPECT_NO_THROW(Compile());

  // Works on the folder of the previous step, with the picture still in it. The manifest is
  // required even so, and its absence is an error of its own.
  fs::remove(root_ / "art/creatures.json");
  try {
    Compile();
    FAIL() << "compiled without the art's manifest";
  } catch (const ContentError& e) {
    EXPECT_TRUE(Matches(e.Errors().at(0), "creatures.json", "cannot be read: build the creature art first"));
  }
}

TEST_F(ContentChecksTest, TableRowsKeepTheGamesRules) {
  const std::string items = "items.json: table '";
  // Formulas and templates are evaluated before the rules see the rows. With the id "n" the first
  // legend gets 1, where legends count down from -1; with {level:D3} the first sprite ends in 001,
  // where kelm_00_000 is expected. Range ends test row counts: 10 and 12 both miss the exact 11,
  // while CostumeData only has a minimum of 74.
  ExpectErrors({
      {"a level's sprite", [](Sources& s) { s.items["KelmoData"]["row"]["sprite"] = "Sprites/kelm/kelm_{level:D3}"; },
       items + "KelmoData', row 1", "sprite 'Sprites/kelm/kelm_001' should be 'Sprites/kelm/kelm_00_000'"},
      {"one talk line", [](Sources& s) { s.items["KelmoData"]["row"]["talk"] = {"\\확인"}; },
       items + "KelmoData', row 1", "needs at least two talk lines"},
      {"a plain name", [](Sources& s) { s.items["KelmoData"]["row"]["name"] = "밥풀뭉치"; },
       items + "KelmoData', row 1", "name must be a text reference"},
      {"a legend's id", [](Sources& s) { s.items["LegendKelmoData"]["row"]["id"] = "n"; },
       items + "LegendKelmoData', row 1", "id 1 should be -1"},
      {"ten legends", [](Sources& s) { s.items["LegendKelmoData"]["range"]["to"] = 10; }, "table 'LegendKelmoData'",
       "needs exactly 11 rows, has 10"},
      {"a stage past the last", [](Sources& s) { s.items["LegendKelmoData"]["row"]["openMahjongLevel"] = 201; },
       items + "LegendKelmoData', row 1", "openMahjongLevel 201 is past the last tile stage, 200"},
      {"a mutant's id", [](Sources& s) { s.items["MutantKelmoData"]["row"]["id"] = "n + 1"; },
       items + "MutantKelmoData', row 1", "id 2 should be 1"},
      {"twelve mutants", [](Sources& s) { s.items["MutantKelmoData"]["range"]["to"] = 12; }, "table 'MutantKelmoData'",
       "needs exactly 11 rows, has 12"},
      {"a costume's id", [](Sources& s) { s.items["CostumeData"]["row"]["id"] = "n + 1"; },
       items + "CostumeData', row 1", "id 2 should be 1 (id n at row n)"},
      {"73 costumes", [](Sources& s) { s.items["CostumeData"]["range"]["to"] = 73; }, "table 'CostumeData'",
       "needs at least 74 rows, has 73"},
      {"costume 33 hidden",
       [](Sources& s) {
         // The generated table is replaced by written rows because a template cannot change a
         // single one. The index must come after the replacement.
         s.items["CostumeData"] = CostumeRows();
         s.items["CostumeData"][32]["hidden"] = true;
       },
       items + "CostumeData', row 33", "costume 33 must not be hidden"},
      {"two costumes for a level",
       [](Sources& s) {
         s.items["CostumeData"] = CostumeRows();
         // Row 2 moves to level 1, which row 1 holds. The error falls on the later of the two rows
         // and points back to the earlier.
         s.items["CostumeData"][1]["level"] = 1;
       },
       items + "CostumeData', row 2", "level 1 has a costume already in row 1"},
      {"a costume for no level",
       [](Sources& s) {
         s.items["CostumeData"] = CostumeRows();
         // Item levels end at 121, so 122 is the first value past the range.
         s.items["CostumeData"][73]["level"] = 122;
       },
       items + "CostumeData', row 74", "level 122 is not an item level 1 to 121"},
      {"a price past 128 bits",
       [](Sources& s) {
         s.items["CostumeData"] = CostumeRows();
         // All three factors are needed: two of them make 2^124, which still fits in 128 bits,
         // while the third brings the product to 2^186. The int64_t keeps the shift 64 bits wide.
         for (const char* factor : {"ricePriceBase", "ricePriceMultiplier", "ricePriceMultiplier2"})
           s.items["CostumeData"][5][factor] = int64_t{1} << 62;
       },
       items + "CostumeData', row 6", "overflow 128 bits"},
      {"no fever-time video", [](Sources& s) { s.shop["ShopProductData_RewardVideo"][0]["rewardGem"] = 10; },
       "shop.json: table 'ShopProductData_RewardVideo'", "needs the fever-time video"},
      {"no videos", [](Sources& s) { s.shop["ShopProductData_RewardVideo"] = Json::array(); },
       "table 'ShopProductData_RewardVideo'", "needs at least one row"},
      {"another group's condition",
       [](Sources& s) { s.items["AchievementData_RiceRate"]["defaults"]["condition"] = "maxKelmoLevel"; },
       items + "AchievementData_RiceRate', row 1", "condition 'maxKelmoLevel' should be 'riceRate'"},
      {"a first tier from 1",
       [](Sources& s) {
         // Neighbouring values of a ladder form one tier, so {1, 5, 10} means 1 to 5 and 5 to 10.
         // The tiers join up, but the first does not start from 0.
         s.items["AchievementData_RiceRate"]["ladder"]["values"] = {1, 5, 10};
       },
       items + "AchievementData_RiceRate', row 1", "conditionOldArg 1 should be 0 (the first tier starts from 0)"},
      {"a gap between tiers",
       [](Sources& s) {
         // A ladder cannot have a gap, as each value ends one tier and starts the next. Two
         // written rows, 0 to 5 and 6 to 10, can.
         s.items["AchievementData_RiceRate"] = Json::array({Tier(0, 5), Tier(6, 10)});
       },
       items + "AchievementData_RiceRate', row 2",
       "conditionOldArg 6 should be 5, the previous tier's conditionNewArg"},
      {"a tier that does not rise",
       [](Sources& s) {
         // Gives the tiers 0 to 5 and 5 to 5. The second starts where the first ends, so only the
         // rule that a tier must rise can refuse it.
         s.items["AchievementData_RiceRate"]["ladder"]["values"] = {0, 5, 5};
       },
       items + "AchievementData_RiceRate', row 2", "conditionNewArg 5 does not rise above 5"},
      {"no maxKelmoLevel tiers", [](Sources& s) { s.items.erase("AchievementData_MaxKelmoLevel"); },
       "table 'AchievementData_MaxKelmoLevel'", "needs at least one row"},
      {"lab progress falling", [](Sources& s) { s.items["LabData"]["rows"][2]["progress"] = 30; },
       items + "LabData', row 3", "progress 30 should rise above 40 and stay within 100 for recipe -1"},
      {"a recipe short of 100", [](Sources& s) { s.items["LabData"]["rows"][1]["progress"] = 90; },
       items + "LabData', row 2", "recipe -2 ends at progress 90, not 100"},
      {"a lab step asking for no level", [](Sources& s) { s.items["LabData"]["rows"][0]["level"] = {0}; },
       items + "LabData', row 1", "asks for level 0, not an item level 1 to 121"},
      {"an order for its lowest level",
       [](Sources& s) {
         // Level 3 is allowed and 5 is not, because a level has to be strictly below
         // minKelmoLevel, which is 5. One wrong level in the list is enough.
         s.items["OrderData"][0]["level"] = {3, 5};
       },
       items + "OrderData', row 1", "asks for level 5, which must be below minKelmoLevel 5"},
      {"an order without gems", [](Sources& s) { s.items["OrderData"][0]["rewardGem"] = 0; },
       items + "OrderData', row 1", "rewardGem must be above 0"},
      {"an hour-long order", [](Sources& s) { s.items["OrderData"][0]["timeLimitSec"] = 3600; },
       items + "OrderData', row 1", "timeLimitSec 3600 must lie between 1 and 3599"},
      {"an order id 0",
       [](Sources& s) {
         // Two rows, so that the error has to name the second and not simply the table's first.
         s.items["OrderData"] = Json::array({Order(), Order()});
         s.items["OrderData"][1]["id"] = 0;
       },
       items + "OrderData', row 2", "id 0 must be above 0"},
      {"an order for nothing",
       [](Sources& s) {
         // Neither 0 nor -3 is a level to deliver, so the list is not empty but the order still
         // asks for nothing.
         s.items["OrderData"][0]["level"] = {0, -3};
       },
       items + "OrderData', row 1", "asks for no level above 0"},
      {"a daily text that takes more than the amount",
       [](Sources& s) {
         // The new text has the same two arguments in each language and passes the text checks.
         // What fails is its use in DailyRewardData, where {1} has no value to take.
         s.strings.push_back(
             Texts("선물 {0} {1}", "선물 {0} {1}", "ギフト {0} {1}", "礼物 {0} {1}", "禮物 {0} {1}", "Gift {0} {1}"));
         s.items["DailyRewardData"][0]["notificationDesc"] = "\\선물 {0} {1}";
       },
       items + "DailyRewardData', row 1", "may take only the amount, as {0}"},
      {"a picture split in two",
       [](Sources& s) {
         // Rows of one picture must stand together. The added row becomes row 4 and returns to
         // picture 'a' after another picture's rows.
         s.items["BigPictureData"]["rows"].push_back({{"id", "a"}});
       },
       items + "BigPictureData', row 4", "picture 'a' continues after other pictures' rows"},
      {"a shared oldValue",
       [](Sources& s) {
         // The chain itself is unbroken: 3 to 4, 4 to 3, 3 to 9, with each newValue equal to the
         // next oldValue. Only the rule that an oldValue occurs once catches row 3.
         s.shop["ShopProductData_MaxSpawnCount"] = Json::array(
             {ShopRow(1, "maxSpawnCount", 3, 4), ShopRow(2, "maxSpawnCount", 4, 3), ShopRow(3, "maxSpawnCount", 3, 9)});
       },
       "shop.json: table 'ShopProductData_MaxSpawnCount', row 3", "oldValue 3 is used already by row 1"},
  });
}

TEST_F(ContentChecksTest, PendingTablesAndSpritesOnlyWarnUntilTheyArrive) {
  const auto noLegends = [](Sources& s) { s.items.erase("LegendKelmoData"); };
  const auto noIcons = [](Sources& s) { s.icons.clear(); };
  // First the same two gaps without a pending list, where both are errors. This shows that the
  // list alone turns them into warnings below.
  ExpectErrors({{"legends", noLegends, "table 'LegendKelmoData'", "needs exactly 11 rows, has 0"},
                {"icons", noIcons, "table 'AchievementData_MaxKelmoLevel', row 1",
                 "'Sprites/Icons/x' is not among the built art"}});

  Sources waiting;
  noLegends(waiting);
  noIcons(waiting);
  // The list takes a table name and a sprite folder alike. The compile must now succeed with
  // exactly one warning for each.
  const auto warnings = WarningsOf(waiting, {"LegendKelmoData", "Sprites/Icons"});
  ASSERT_EQ(warnings.size(), 2u) << Listed(warnings);
  EXPECT_TRUE(Matches(warnings[0], "Sprites/Icons",
                      "1 sprite that the tables name is not built yet (pending): Sprites/Icons/x"));
  EXPECT_TRUE(Matches(warnings[1], "table 'LegendKelmoData'", "needs exactly 11 rows, has 0 (pending"));

  // Once the content is in, the compiler says so.
  const auto arrived = WarningsOf(Sources(), {"LegendKelmoData", "Sprites/Icons"});
  ASSERT_EQ(arrived.size(), 2u) << Listed(arrived);
  EXPECT_TRUE(Matches(arrived[0], "Sprites/Icons", "every sprite is built now: take it off the pending list"));
  EXPECT_TRUE(Matches(arrived[1], "table 'LegendKelmoData'", "has its rows now: take it off the pending list"));

  // The rules on rows still hold for a pending table that has some.
  ExpectErrors({{"a legend's id while pending", [](Sources& s) { s.items["LegendKelmoData"]["row"]["id"] = "n"; },
                 "table 'LegendKelmoData', row 1", "id 1 should be -1"}},
               [](CompileOptions& o) { o.pending = {"LegendKelmoData"}; });

  Fresh(Sources());
  CompileOptions typo = Options();
  // A misspelt entry would otherwise excuse nothing without anyone noticing, so a name that fits
  // neither a table nor a sprite folder is an error even when the content is complete.
  typo.pending = {"LegendKelmos"};
  try {
    CompileContent(typo);
    FAIL() << "a pending name that names nothing passed";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("'LegendKelmos' is neither a table nor a sprite folder"), std::string::npos)
        << e.what();
  }
}

TEST_F(ContentChecksTest, NoMoreThan65535DistinctTexts) {
  Sources sources;
  // Each row adds its key and five texts: 6 x 11,000 is past the limit.
  sources.strings.push_back({{"range", {{"var", "n"}, {"from", 1}, {"to", 11000}}},
                             {"key", "$채움 {n}$"},
                             {"ko", "채움 {n}"},
                             {"ja", "埋め {n}"},
                             {"zh-Hans", "填充 {n}"},
                             {"zh-Hant", "填充 {n} 個"},
                             {"en", "Filler {n}"}});
  Fresh(sources);
  try {
    Compile();
    FAIL() << "compiled";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("more than 65,535 distinct texts"), std::string::npos) << e.what();
  }
}

TEST_F(ContentChecksTest, TheBuildStepPrintsWarningsAndEveryError) {
  Sources sources;
  sources.icons.clear();
  Fresh(sources);
  // These strings are named variables because argv stores their c_str() pointers, which must stay
  // valid through all the runs below.
  const std::string out = (root_ / "out").string(), tables = (root_ / "tables").string(),
                    strings = (root_ / "strings").string(), code = (root_ / "src").string(),
                    art = (root_ / "art").string(), audio = (root_ / "audio").string();
  const char* argv[] = {"kelmo-contentc", "--tables",   tables.c_str(),  "--strings", strings.c_str(),
                        "--code",         code.c_str(), "--art",         art.c_str(), "--audio",
                        audio.c_str(),    "--pending",  "Sprites/Icons", "--out",     out.c_str()};
  std::ostringstream printed;
  // The number is the count of entries in argv, program name included, and has to change with the
  // array. A warning alone leaves the exit code at 0, and the table file is written.
  EXPECT_EQ(contentc::RunContentCompiler(15, argv, printed), 0) << printed.str();
  EXPECT_NE(printed.str().find("warning: Sprites/Icons: 1 sprite"), std::string::npos) << printed.str();
  EXPECT_TRUE(fs::exists(root_ / "out" / core::Data::kTableFileName));

  WriteText("src/Labels.cpp", "a = \"\\\\없는 말\";\nb = \"\\\\없는 말 둘\";\n");
  // Empties the stream, so that the checks that follow see the output of the second run only.
  printed.str("");
  // Content errors give 1. Both bad lines must be printed, and the closing count is 2: the icon
  // warning, still raised in this run, is not part of it.
  EXPECT_EQ(contentc::RunContentCompiler(15, argv, printed), 1);
  EXPECT_NE(printed.str().find("Labels.cpp:1: the text reference '\\없는 말' names no string row"), std::string::npos)
      << printed.str();
  EXPECT_NE(printed.str().find("Labels.cpp:2: "), std::string::npos) << printed.str();
  EXPECT_NE(printed.str().find("kelmo-contentc: 2 errors"), std::string::npos) << printed.str();

  const char* bad[] = {"kelmo-contentc", "--tables", tables.c_str(), "--strings",
                       strings.c_str(),  "--out",    out.c_str(),    "--sprites"};
  // A command line that cannot be used gives 2, which sets it apart from the 1 for bad content.
  // The sources on disk play no part in this case.
  EXPECT_EQ(contentc::RunContentCompiler(8, bad, printed), 2);
}
