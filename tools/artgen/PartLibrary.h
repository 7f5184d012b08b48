#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

// One element of a hand-drawn SVG part, kept as a small tree so the composer can rewrite colours and widths.
struct SvgNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in source order
  std::vector<SvgNode> children;
  int line = 0;

  const std::string* Attribute(const std::string& key) const;
};

// The library of creature parts: every <g id="kind.name"> at the top of the SVG files of one folder.
// Kinds: body, pat (pattern), face, acc (accessory), top (costume topping).
class PartLibrary {
 public:
  struct Part {
    std::string id, kind;
    SvgNode group;
    std::string file;
  };

  // Reads every .svg file of the folder in name order; faults are appended as "file:line: reason".
  void LoadFolder(const std::string& folder, std::vector<std::string>& errors);
  void LoadText(const std::string& text, const std::string& fileName, std::vector<std::string>& errors);

  const Part* Find(const std::string& kind, const std::string& name) const;
  std::vector<std::string> Names(const std::string& kind) const;

 private:
  std::map<std::string, Part> parts;
};

}  // namespace artgen
