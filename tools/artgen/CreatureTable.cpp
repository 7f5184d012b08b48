/*
 * Turns the text of a sectioned, blank-separated table into typed rows, gathering faults as it
 * goes instead of stopping at the first. A line loses its comment, is split into words and goes to
 * the branch of the current section, which appends a finished row or reports it and drops it. Rows
 * lean on earlier ones: a colour must be named before a row uses it, and a level needs its
 * family's range already read. After the last line come the totals and the comparisons between
 * levels. A table is returned even when faults were found, so callers must look at the errors
 * first.
 */
#include "CreatureTable.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace artgen {

namespace {

// Without a separator, runs of blanks count as one break and give no empty words. With one, empty
// fields are kept: "a//b" gives "a", "", "b", so a doubled separator shows up as an unknown name
// instead of vanishing.
std::vector<std::string> Split(std::string_view line, char separator = 0) {
  std::vector<std::string> words;
  std::string current;
  for (char c : line) {
    bool breaks = separator ? c == separator : (c == ' ' || c == '\t');
    if (breaks) {
      if (!current.empty() || separator) words.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // Keeps the empty field after a trailing separator: "1-" split at '-' gives "1" and "", and
  // ParseInt then refuses the empty word. An empty input still gives an empty list.
  if (!current.empty() || (separator && !words.empty())) words.push_back(current);
  return words;
}

// The end pointer must reach the end of the word, so "12a" is refused, as are an empty word and a
// number too large for int. The value may have been written even when the result is false.
bool ParseInt(const std::string& word, int& value) {
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

bool ParseDouble(const std::string& word, double& value) {
  std::istringstream in(word);
  in >> value;
  // Reading up to the end of the word sets the eof flag but not the fail flag, so the stream still
  // tests true and peek gives eof. In "0.9x" the x is left to be peeked and the word is refused.
  return in && in.peek() == std::char_traits<char>::eof();
}

// A comment starts with '#' at the start of a line, or with "# " after a space; colours like #ffd080 are values.
std::string StripComment(const std::string& line) {
  auto first = line.find_first_not_of(" \t");
  if (first != std::string::npos && line[first] == '#') return "";
  // Starts at 1 because it looks at the character before. In "sun #ffd080 # warm" the first '#' is
  // followed by 'f' and stays; the line is cut at the second.
  for (size_t i = 1; i < line.size(); ++i)
    if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t') && (i + 1 == line.size() || line[i + 1] == ' '))
      return line.substr(0, i);
  return line;
}

// "-" stands for an empty list, since a column can't be left blank in a blank-separated row.
// Accessories may be empty; checkColours refuses an empty colour list.
std::vector<std::string> List(const std::string& word, char separator) {
  if (word == "-") return {};
  return Split(word, separator);
}

}  // namespace

CreatureTable CreatureTable::Parse(std::string_view text, std::string fileName, std::vector<std::string>& errors) {
  CreatureTable table;
  table.file = fileName;
  std::string section;
  int lineNumber = 0;
  // Captures lineNumber by reference, so a message carries the line being read at the time of the
  // call.
  auto fail = [&](const std::string& reason) {
    errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + reason);
  };
  // Rows pass through here before they are stored, which is what lets the neighbour check below
  // call colours.front() and colours.at() without testing. It reports the fault itself, so callers
  // just drop the row.
  auto checkColours = [&](const std::vector<std::string>& names) {
    if (names.empty() || names.size() > 3) {
      fail("colours must be one to three names joined by '/'");
      return false;
    }
    for (const auto& name : names)
      if (!table.colours.count(name)) {
        fail("unknown colour '" + name + "'");
        return false;
      }
    return true;
  };

  std::istringstream in{std::string(text)};
  std::string raw;
  while (std::getline(in, raw)) {
    ++lineNumber;
    raw = StripComment(raw);
    auto words = Split(raw);
    if (words.empty()) continue;
    if (words[0].front() == '[' && words[0].back() == ']') {
      // A word that passed the bracket test has at least two characters, so size() - 2 can't wrap
      // round.
      section = words[0].substr(1, words[0].size() - 2);
      // An unknown name still becomes the current section. Its rows match no branch and are
      // skipped without further messages, so a misspelt header isn't followed by a fault for each
      // row under it.
      if (section != "colours" && section != "families" && section != "levels" && section != "legends" &&
          section != "mutants" && section != "costumes")
        fail("unknown section [" + section + "]");
      continue;
    }
    if (section.empty()) {
      fail("row before the first [section]");
      continue;
    }
    if (section == "colours") {
      if (words.size() != 2) {
        fail("a colour row is: name #rrggbb");
        continue;
      }
      auto colour = Colour::FromHex(words[1]);
      // emplace leaves an existing entry alone, so the first colour given to a name stays in
      // force.
      if (!colour)
        fail("'" + words[1] + "' is not a #rrggbb colour");
      else if (!table.colours.emplace(words[0], *colour).second)
        fail("colour '" + words[0] + "' is named twice");
    } else if (section == "families") {
      auto range = words.size() >= 2 ? Split(words[1], '-') : std::vector<std::string>{};
      Family family{words[0], 0, 0, "", lineNumber};
      // The size tests come first because range is empty for a short row and must not be indexed
      // then. "1-10" gives two pieces; a negative bound such as "-5-3" gives three and is refused.
      if (words.size() < 3 || range.size() != 2 || !ParseInt(range[0], family.firstLevel) ||
          !ParseInt(range[1], family.lastLevel) || family.firstLevel > family.lastLevel) {
        fail("a family row is: id first-last description");
        continue;
      }
      for (size_t i = 2; i < words.size(); ++i)
        family.about += (i > 2 ? " " : "") + words[i];
      table.families.push_back(family);
    } else if (section == "levels" || section == "legends") {
      if (words.size() != 8) {
        fail("a creature row has 8 columns: level family body colours pattern face accessories size, not " +
             std::to_string(words.size()));
        continue;
      }
      Creature creature;
      creature.line = lineNumber;
      if (!ParseInt(words[0], creature.level)) {
        fail("'" + words[0] + "' is not a level");
        continue;
      }
      bool legend = section == "legends";
      auto& rows = legend ? table.legends : table.levels;
      // Derived from the rows accepted so far: after two rows the next level is 3, the next legend
      // -3. This keeps index and level in step. A dropped row doesn't count, so if level 5 is
      // refused, level 6 is reported as out of order too, and so on down the section; the first
      // message is the one to act on.
      int expected = legend ? -static_cast<int>(rows.size()) - 1 : static_cast<int>(rows.size()) + 1;
      if (creature.level != expected) {
        fail("level " + words[0] + " out of order: expected " + std::to_string(expected));
        continue;
      }
      creature.family = words[1];
      creature.body = words[2];
      creature.colours = List(words[3], '/');
      creature.pattern = words[4] == "-" ? "" : words[4];
      creature.face = words[5];
      creature.accessories = List(words[6], '+');
      if (!ParseDouble(words[7], creature.size) || creature.size < 0.3 || creature.size > 1.2) {
        fail("size '" + words[7] + "' must be a number from 0.3 to 1.2");
        continue;
      }
      if (!checkColours(creature.colours)) continue;
      // Legends skip the range test, so their family name isn't looked up here. For levels both
      // ends of the range belong to the family: 1-11 takes 11 and refuses 12.
      if (!legend) {
        bool inFamily = false;
        for (const auto& family : table.families)
          if (family.id == creature.family)
            inFamily = creature.level >= family.firstLevel && creature.level <= family.lastLevel;
        if (!inFamily) {
          fail("level " + words[0] + " is not in the range of family '" + creature.family + "'");
          continue;
        }
      }
      rows.push_back(creature);
    } else if (section == "mutants") {
      Mutant mutant;
      mutant.line = lineNumber;
      if (words.size() != 3 || !ParseInt(words[0], mutant.id)) {
        fail("a mutant row is: id body colours");
        continue;
      }
      if (mutant.id != static_cast<int>(table.mutants.size()) + 1) {
        fail("mutant " + words[0] + " out of order");
        continue;
      }
      mutant.body = words[1];
      mutant.colours = List(words[2], '/');
      if (checkColours(mutant.colours)) table.mutants.push_back(mutant);
    } else if (section == "costumes") {
      Costume costume;
      costume.line = lineNumber;
      if (words.size() != 4 || !ParseInt(words[0], costume.id) || !ParseInt(words[1], costume.level)) {
        fail("a costume row is: id level topping colours");
        continue;
      }
      if (costume.id != static_cast<int>(table.costumes.size()) + 1) {
        fail("costume " + words[0] + " out of order");
        continue;
      }
      // Compared with the constant, not with the rows read, so the costumes section may stand
      // before the levels.
      if (costume.level < 1 || costume.level > kLevelCount) {
        fail("costume level " + words[1] + " is not a level 1.." + std::to_string(kLevelCount));
        continue;
      }
      if (table.CostumeOfLevel(costume.level)) {
        fail("level " + words[1] + " already has a costume; the game shows only a level's first");
        continue;
      }
      costume.topping = words[2];
      costume.colours = List(words[3], '/');
      if (checkColours(costume.colours)) table.costumes.push_back(costume);
    }
  }

  lineNumber = 0;
  if (table.levels.size() != kLevelCount)
    fail("the table has " + std::to_string(table.levels.size()) + " levels; the game needs " +
         std::to_string(kLevelCount));
  if (table.legends.size() != kLegendCount)
    fail("the table has " + std::to_string(table.legends.size()) + " legends; the game needs " +
         std::to_string(kLegendCount));
  if (table.mutants.size() != kMutantCount)
    fail("the table has " + std::to_string(table.mutants.size()) + " mutant bodies; the game needs " +
         std::to_string(kMutantCount));
  if (table.costumes.size() < kMinCostumeCount)
    fail("the table has " + std::to_string(table.costumes.size()) + " costumes; the game needs at least " +
         std::to_string(kMinCostumeCount));

  // The same parts in other colours would be a mere recolouring.
  std::map<std::string, int> shapes;
  for (const auto& creature : table.levels) {
    // Face, size and colours are left out of the key, so a difference in those alone doesn't make
    // a new shape. Accessories count in their written order: "hat+bow" and "bow+hat" give
    // different keys.
    std::string key = creature.body + "|" + creature.pattern + "|";
    for (const auto& accessory : creature.accessories)
      key += accessory + "+";
    auto [it, fresh] = shapes.emplace(key, creature.level);
    if (!fresh)
      errors.push_back(fileName + ":" + std::to_string(creature.line) + ": level " + std::to_string(creature.level) +
                       " has the same body, pattern and accessories as level " + std::to_string(it->second) +
                       "; only its colours would differ");
  }
  for (size_t i = 1; i < table.levels.size(); ++i) {
    const auto &a = table.levels[i - 1], &b = table.levels[i];
    // Stricter than the check above for adjacent levels: a different pattern doesn't help, as it
    // leaves the outline alone.
    if (a.body == b.body && a.accessories == b.accessories)
      errors.push_back(fileName + ":" + std::to_string(b.line) + ": level " + std::to_string(b.level) +
                       " has the body and accessories of the level before it; neighbours need other silhouettes");
    const Colour &ca = table.colours.at(a.colours.front()), &cb = table.colours.at(b.colours.front());
    // Straight-line distance over the three channels. Two greys 0.05 apart per channel lie about
    // 0.087 apart and are refused; 0.06 apart gives about 0.104 and passes.
    if (std::hypot(ca.r - cb.r, ca.g - cb.g, ca.b - cb.b) < kMinNeighbourColourDistance)
      errors.push_back(fileName + ":" + std::to_string(b.line) + ": level " + std::to_string(b.level) +
                       "'s body colour '" + b.colours.front() + "' is too close to '" + a.colours.front() +
                       "' of the level before it");
  }
  return table;
}

// Gives nullptr for a level without a costume. The pointer leads into the costumes vector, so it
// may dangle once a costume is added.
const CreatureTable::Costume* CreatureTable::CostumeOfLevel(int level) const {
  for (const auto& costume : costumes)
    if (costume.level == level) return &costume;
  return nullptr;
}

}  // namespace artgen
