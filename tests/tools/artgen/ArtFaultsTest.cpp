/*
 * Checks that faults in the creature table or the SVG parts are reported with their place and
 * reason, and that a faulty set yields no pictures. GoodTable() and GoodParts() generate a
 * matching pair that composes without errors; a case changes one piece of text in one of them.
 * Faults() takes the pair through the same steps as a build: parse the table, load the parts, then
 * compose. The expected messages carry line numbers, so adding or removing a line in either
 * fixture shifts them.
 */
#include <gtest/gtest.h>

#include "ArtSet.h"

namespace {

using artgen::ArtSet;
using artgen::CreatureTable;
using artgen::PartLibrary;

// A whole, valid table of plain rows over the parts below; each case spoils one line of it.
std::string GoodTable() {
  // The colours, the "all" family and the part names used below must agree with GoodParts(), or
  // the fixture itself would not compose.
  std::string text = "[colours]\ncream #fff1cf\nhoney #f4b740\nrose #ff8fa8\n";
  text += "[families]\nall 1-121 every level\n[levels]\n";
  // Odd levels are round and cream, even ones square and honey, so no level shares its body or
  // colour with a neighbour. The cases for levels 14 and 16 break exactly that.
  for (int level = 1; level <= 121; ++level) {
    const char* colour = level % 2 ? "cream" : "honey";
    // Level 5 becomes "5 all round cream/rose - dot acc5 0.8", which is eight columns. The
    // missing-column case drops acc5 and leaves seven.
    text += std::to_string(level) + " all " + (level % 2 ? "round" : "square") + " " + colour + "/rose - dot acc" +
            std::to_string(level) + " 0.8\n";
  }
  text += "[legends]\n";
  for (int level = -1; level >= -11; --level)
    text += std::to_string(level) + " legend round rose - dot - 0.8\n";
  text += "[mutants]\n";
  for (int id = 1; id <= 11; ++id)
    text += std::to_string(id) + " round honey\n";
  // The first number is the costume's id, the second the level that wears it. Turning "2 2" into
  // "2 1" therefore gives level 1 a second costume. The 74 rows are just enough, so removing one
  // is already a fault.
  text += "[costumes]\n";
  for (int id = 1; id <= 74; ++id)
    text += std::to_string(id) + " " + std::to_string(id) + " hat rose\n";
  return text;
}

std::string GoodParts() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="body.round" data-face="128,160" data-top="128,60" data-zone="128,160,40,40"><circle class="blob" cx="128" cy="150" r="80"/></g>
  <g id="body.square" data-face="128,160" data-top="128,60" data-zone="128,160,40,40"><rect class="blob" x="50" y="70" width="156" height="160" rx="30"/></g>
  <g id="face.dot"><g data-expr="a"><circle r="8" fill="@eye"/></g><g data-expr="b"><path d="M-8,0 Q0,-8 8,0" stroke="@eye" stroke-width="@lw2"/></g></g>
  <g id="top.hat"><rect class="flat" data-c="acc" x="-30" y="-30" width="60" height="30"/></g>
)";
  // One accessory per level keeps rows with the same body apart. acc1 and acc41 draw the same
  // circle, since 41 % 40 is 1, but their ids differ.
  for (int level = 1; level <= 121; ++level)
    svg += "  <g id=\"acc.acc" + std::to_string(level) + "\"><circle class=\"flat\" data-c=\"acc\" cx=\"0\" cy=\"-" +
           std::to_string(level % 40) + "\" r=\"10\"/></g>\n";
  return svg + "</svg>\n";
}

// Changes the first match only: "3 all round cream/rose" hits level 3, although the rows of levels
// 13 and 23 contain it too. Patterns that begin with a line break are tied to the start of a row.
// A pattern that is not found fails the test.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Returns either the errors of reading or those of composing, never both: Build() runs only when
// the table and the parts were read without an error.
std::vector<std::string> Faults(const std::string& table, const std::string& parts) {
  std::vector<std::string> errors;
  auto parsed = CreatureTable::Parse(table, "creatures.txt", errors);
  PartLibrary library;
  library.LoadText(parts, "parts/test.svg", errors);
  if (!errors.empty()) return errors;
  return ArtSet::Build(parsed, library).errors;
}

TEST(ArtFaults, TheFixtureComposes) {
  auto errors = Faults(GoodTable(), GoodParts());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every fault names the file, the line and what is wrong, and no pictures are made.
TEST(ArtFaults, BadRowsAndPartsAreToldWithFileLineAndReason) {
  struct Case {
    const char* what;
    std::string table, parts, expected;
  };
  // Each case below holds its own copy of both texts, so an edit in one does not reach the next.
  const std::string table = GoodTable(), parts = GoodParts();
  // Line numbers: colours 1-4, families 5-6, [levels] 7, level N on line 7 + N.
  const Case cases[] = {
      {"unknown colour", Replace(table, "3 all round cream/rose", "3 all round cream/teal"), parts,
       "creatures.txt:10: unknown colour 'teal'"},
      {"missing column", Replace(table, "5 all round cream/rose - dot acc5 0.8", "5 all round cream/rose - dot 0.8"),
       parts, "creatures.txt:12: a creature row has 8 columns"},
      {"level out of order", Replace(table, "\n7 all", "\n70 all"), parts,
       "creatures.txt:14: level 70 out of order: expected 7"},
      {"bad size", Replace(table, "acc9 0.8", "acc9 big"), parts, "creatures.txt:16: size 'big'"},
      {"missing body", Replace(table, "11 all round", "11 all blob"), parts,
       "creatures.txt:18: level 11: no body part 'blob'"},
      {"missing accessory", Replace(table, "acc12 0.8", "acc12+wings 0.8"), parts,
       "creatures.txt:19: level 12: no accessory part 'wings'"},
      {"recolouring", Replace(table, "acc13 0.8", "acc1 0.8"), parts,
       "level 13 has the same body, pattern and accessories as level 1"},
      {"same neighbour", Replace(table, "14 all square honey/rose - dot acc14", "14 all round honey/rose - dot acc13"),
       parts, "level 14 has the body and accessories of the level before it"},
      {"same colour as neighbour", Replace(table, "16 all square honey/rose", "16 all square cream/rose"), parts,
       "level 16's body colour 'cream' is too close to 'cream' of the level before it"},
      {"two costumes", Replace(table, "\n2 2 hat rose", "\n2 1 hat rose"), parts, "level 1 already has a costume"},
      {"too few costumes", Replace(table, "\n74 74 hat rose", ""), parts, "73 costumes; the game needs at least 74"},
      {"too few levels", Replace(table, "121 all round cream/rose - dot acc121 0.8\n", ""), parts,
       "the table has 120 levels; the game needs 121"},
      {"unknown token", table, Replace(parts, "class=\"flat\" data-c=\"acc\" x=\"-30\"", "fill=\"@glitter\" x=\"-30\""),
       "parts/test.svg:5: unknown colour or width '@glitter'"},
      {"clipping", table, Replace(parts, "<circle r=\"8\" fill=\"@eye\"/>", "<clipPath/>"),
       "parts/test.svg:4: <clipPath> is not drawn by the game's SVG renderer"},
      {"face without expressions", table, Replace(parts, "data-expr=\"b\"", "data-expr=\"c\""),
       "parts/test.svg:4: a face has a <g data-expr=\"a\"> and a <g data-expr=\"b\">"},
      {"missing anchor", table, Replace(parts, " data-top=\"128,60\" data-zone=\"128,160,40,40\"><circle", "><circle"),
       "body 'body.round' has no anchor 'top'"},
      {"broken svg", table, Replace(parts, "</svg>", "</sv>"), "parts/test.svg:"},
  };
  for (const auto& c : cases) {
    auto errors = Faults(c.table, c.parts);
    bool found = false;
    // Any of the errors may match, not only the first, because one spoiled line can break several
    // rules.
    for (const auto& error : errors)
      found = found || error.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.expected << "\" among " << errors.size()
                       << " errors, first: " << (errors.empty() ? "none" : errors.front());
  }
}

TEST(ArtFaults, AFaultMakesNoPictures) {
  std::vector<std::string> errors;
  // The row still has a valid form; that no part is called body.blob shows only when the table
  // meets the library.
  auto table = CreatureTable::Parse(Replace(GoodTable(), "11 all round", "11 all blob"), "creatures.txt", errors);
  PartLibrary library;
  library.LoadText(GoodParts(), "parts/test.svg", errors);
  // Both readers must accept the input, so that the fault checked below comes from Build() alone.
  ASSERT_TRUE(errors.empty());
  auto art = ArtSet::Build(table, library);
  EXPECT_FALSE(art.errors.empty());
  EXPECT_TRUE(art.files.empty());
}

}  // namespace
