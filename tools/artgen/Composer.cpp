/*
 * Builds the SVG text of creatures, mutant bodies and costume toppings from a table row and the
 * parts it names. Emit walks a part's nodes: plain elements are copied with their @ tokens
 * resolved, while EmitBlob turns shaded ones into stacked copies. An Assembly stands for the row
 * and makes a Frame per part with its colours, scale and fault list. A fault does not stop the
 * walk; it sets a flag that is tested before a result is given. Scaling groups are wrapped around
 * the finished text, so the Frame must know the scale beforehand to size outlines.
 */
#include "Composer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace artgen {

namespace {

// Outline widths in canvas units at any size, so a small creature has as bold a line as a big one.
constexpr double kLineWidth = 9, kLineWidth2 = 6, kLineWidth3 = 4;
// The lit copy of a shaded shape, shrunk towards its light point, leaves a shade crescent on the far side.
constexpr double kLitScale = 0.87;

// Fallbacks that Frame::Base tries last, so a table colour named eye, cheek or white replaces
// them. The optional is dereferenced unchecked, so each literal must be one that FromHex accepts.
const Colour kEye = *Colour::FromHex("#2e1a12");
const Colour kCheek = *Colour::FromHex("#ff8c8c");
const Colour kWhite = *Colour::FromHex("#fffaf0");

const std::set<std::string> kDrawnElements = {"g", "path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};

// Writes at most two decimals and no trailing zeros: 18.00 becomes 18 and 2.50 becomes 2.5. Tiny
// values are set to 0.0 first, since -0.001 would otherwise print as -0.00.
std::string Num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
  std::string text = buffer;
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Picks out the numbers and skips whatever stands between them: "10,20 1.5" gives three values,
// and "1-2" gives 1 and -2. Callers that need a fixed count check it themselves.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> values;
  const char* p = text.c_str();
  while (*p) {
    if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      double value = std::strtod(p, &end);
      // A lone sign or point starts no number; without this step the loop would stay on it for
      // ever.
      if (end == p) {
        ++p;
        continue;
      }
      values.push_back(value);
      p = end;
    } else {
      ++p;
    }
  }
  return values;
}

// Where a part is hung on a body: the part's own origin lands on x, y and s scales the part around
// it.
struct Anchor {
  double x = 0, y = 0, s = 1;
};

// Starts inside out, so the first Add sets both corners and a box that got no point fails Valid. A
// single point is valid, with zero width and height.
struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void Add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool Valid() const { return x1 >= x0 && y1 >= y0; }
  double W() const { return x1 - x0; }
  double H() const { return y1 - y0; }
};

// The box of a path's end and control points: close enough to place a light point and a shine.
Box PathBox(const std::string& d) {
  // x, y is the current point; startX, startY is where Z returns. "M10 10h20v30z" visits 10,10
  // then 30,10 then 30,40, so its box is 20 wide and 30 high.
  Box box;
  double x = 0, y = 0, startX = 0, startY = 0;
  char command = 0;
  size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ','))
      ++i;
  };
  auto number = [&](double& out) {
    skip();
    const char* start = d.c_str() + i;
    char* end = nullptr;
    out = std::strtod(start, &end);
    if (end == start) return false;
    i += end - start;
    return true;
  };
  while (true) {
    skip();
    if (i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) command = d[i++];
    bool rel = std::islower(static_cast<unsigned char>(command));
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    double v[7];
    auto read = [&](int n) {
      for (int k = 0; k < n; ++k)
        if (!number(v[k])) return false;
      return true;
    };
    if (c == 'Z') {
      x = startX, y = startY;
      continue;
    }
    // How many numbers one round of the command takes. An unknown letter gives 0 and ends the
    // reading, as does a short list; the box keeps what was gathered so far.
    int count = c == 'M' || c == 'L' || c == 'T' ? 2
                : c == 'H' || c == 'V'           ? 1
                : c == 'C'                       ? 6
                : c == 'S' || c == 'Q'           ? 4
                : c == 'A'                       ? 7
                                                 : 0;
    if (!count || !read(count)) break;
    // Relative coordinates count from the point where the round began, so the base is fixed before
    // x and y move. The three pairs of a "c" share one base.
    double bx = rel ? x : 0, by = rel ? y : 0;
    if (c == 'H') {
      x = bx + v[0];
    } else if (c == 'V') {
      y = by + v[0];
    } else if (c == 'A') {
      x = bx + v[5], y = by + v[6];
    } else {
      for (int k = 0; k + 1 < count; k += 2)
        box.Add(bx + v[k], by + v[k + 1]);
      x = bx + v[count - 2], y = by + v[count - 1];
    }
    box.Add(x, y);
    if (c == 'M') {
      startX = x, startY = y;
      // Further pairs after an M are lines, not new starts. Left as M, "M0 0 10 0 10 10z" would
      // return to 10,10 instead of 0,0.
      command = rel ? 'l' : 'L';
    }
  }
  return box;
}

// Measures an element in its own coordinates, before its transform. A missing number counts as 0.
// An element with no branch here, such as a line, gives a box that is not Valid, which EmitBlob
// reports.
Box ElementBox(const SvgNode& node) {
  auto number = [&](const char* key) {
    const std::string* value = node.Attribute(key);
    return value ? std::strtod(value->c_str(), nullptr) : 0.0;
  };
  Box box;
  if (node.name == "path") {
    if (const std::string* d = node.Attribute("d")) box = PathBox(*d);
  } else if (node.name == "circle") {
    double r = number("r");
    box.Add(number("cx") - r, number("cy") - r), box.Add(number("cx") + r, number("cy") + r);
  } else if (node.name == "ellipse") {
    box.Add(number("cx") - number("rx"), number("cy") - number("ry"));
    box.Add(number("cx") + number("rx"), number("cy") + number("ry"));
  } else if (node.name == "rect") {
    box.Add(number("x"), number("y")), box.Add(number("x") + number("width"), number("y") + number("height"));
  } else if (node.name == "polygon" || node.name == "polyline") {
    if (const std::string* points = node.Attribute("points")) {
      auto values = Numbers(*points);
      for (size_t k = 0; k + 1 < values.size(); k += 2)
        box.Add(values[k], values[k + 1]);
    }
  }
  return box;
}

// Everything one part is drawn with: its colours, how much it is scaled on the canvas, where faults are told.
struct Frame {
  std::map<std::string, Colour> roles;
  // named and errors are borrowed and used without a null check, so both must be set, as MakeFrame
  // does, and must outlive the Frame.
  const std::map<std::string, Colour>* named = nullptr;
  double scale = 1;
  std::string where;
  std::vector<std::string>* errors = nullptr;
  bool failed = false;

  void Fail(int line, const std::string& reason) {
    errors->push_back(where + ":" + std::to_string(line) + ": " + reason);
    failed = true;
  }

  // The row's roles win over the table's named colours, and those over the built-in ones, so a
  // table colour called acc cannot be reached from a part.
  std::optional<Colour> Base(const std::string& key) const {
    if (auto it = roles.find(key); it != roles.end()) return it->second;
    if (auto it = named->find(key); it != named->end()) return it->second;
    if (key == "eye") return kEye;
    if (key == "cheek") return kCheek;
    if (key == "white") return kWhite;
    return std::nullopt;
  }

  // "@acc.shade" and friends; "@line" is the body's outline, "@lw" the outline width.
  std::optional<std::string> Token(const std::string& token) const {
    // At scale 0.5 lw gives 18, which the wrapping group shrinks back to 9. These words are tested
    // before colours, so a bare @lw or @line never means a colour.
    if (token == "lw") return Num(kLineWidth / scale);
    if (token == "lw2") return Num(kLineWidth2 / scale);
    if (token == "lw3") return Num(kLineWidth3 / scale);
    if (token == "line") return roles.at("body").Line().Hex();
    auto dot = token.find('.');
    auto base = Base(token.substr(0, dot));
    if (!base) return std::nullopt;
    if (dot == std::string::npos) return base->Hex();
    std::string tone = token.substr(dot + 1);
    if (tone == "shade") return base->Shade().Hex();
    if (tone == "light") return base->Light().Hex();
    if (tone == "line") return base->Line().Hex();
    if (tone == "deep") return base->Shade().Shade().Hex();
    return std::nullopt;
  }

  // Replaces the @ tokens in an attribute value and copies the rest. A token takes in letters,
  // digits, dots and underscores, so a full stop right after one is read as part of it. An unknown
  // token is reported and left out.
  std::string Resolve(const std::string& value, int line) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] != '@') {
        out += value[i];
        continue;
      }
      size_t end = i + 1;
      while (end < value.size() &&
             (std::isalnum(static_cast<unsigned char>(value[end])) || value[end] == '.' || value[end] == '_'))
        ++end;
      std::string token = value.substr(i + 1, end - i - 1);
      if (auto resolved = Token(token)) {
        out += *resolved;
      } else {
        Fail(line, "unknown colour or width '@" + token + "'");
      }
      i = end - 1;
    }
    return out;
  }
};

// Compares whole words between spaces, so the class "blobby" is not taken for "blob".
bool HasClass(const SvgNode& node, const std::string& name) {
  const std::string* classes = node.Attribute("class");
  if (!classes) return false;
  for (size_t start = 0; start < classes->size();) {
    size_t end = classes->find(' ', start);
    if (end == std::string::npos) end = classes->size();
    if (classes->substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

bool Hidden(const std::string& key) {
  return key == "class" || key == "id" || key.rfind("data-", 0) == 0 || key.rfind("xmlns", 0) == 0;
}

void Emit(const SvgNode& node, Frame& frame, std::string& out);

// Leaves the tag open, so the caller must add "/>" or ">". With geometryOnly the source's paint
// and transform are dropped, because extra supplies them anew and an attribute given twice is not
// well-formed XML. Values in extra are written as they are and must already be resolved.
void Open(const SvgNode& node, Frame& frame, std::string& out,
          const std::vector<std::pair<std::string, std::string>>& extra, bool geometryOnly) {
  out += "<" + node.name;
  for (const auto& [key, value] : node.attributes) {
    if (Hidden(key)) continue;
    if (geometryOnly && (key == "fill" || key == "stroke" || key == "stroke-width" || key == "transform" ||
                         key == "opacity" || key == "stroke-linejoin" || key == "stroke-linecap"))
      continue;
    out += " " + key + "=\"" + frame.Resolve(value, node.line) + "\"";
  }
  for (const auto& [key, value] : extra)
    out += " " + key + "=\"" + value + "\"";
}

// A shaded shape: shade colour, a lit copy shrunk towards the light, a glossy spot, and the thick outline.
void EmitBlob(const SvgNode& node, Frame& frame, std::string& out, bool flat) {
  const std::string* colourKey = node.Attribute("data-c");
  std::string key = colourKey ? *colourKey : "body";
  auto base = frame.Base(key);
  if (!base) {
    frame.Fail(node.line, "unknown colour '" + key + "' in data-c");
    return;
  }
  Box box = ElementBox(node);
  if (!box.Valid()) {
    frame.Fail(node.line, "cannot measure the <" + node.name + "> to shade it");
    return;
  }
  const std::string* ownTransform = node.Attribute("transform");
  std::string own = ownTransform ? frame.Resolve(*ownTransform, node.line) + " " : "";
  // SVG applies a transform list from right to left, so what follows the element's own transform
  // acts first, in the coordinates the box was measured in. An empty list avoids writing an empty
  // transform attribute.
  auto withOwn = [&](const std::string& more) {
    std::string t = own + more;
    while (!t.empty() && t.back() == ' ')
      t.pop_back();
    return t.empty() ? std::vector<std::pair<std::string, std::string>>{}
                     : std::vector<std::pair<std::string, std::string>>{{"transform", t}};
  };
  auto with = [&](std::vector<std::pair<std::string, std::string>> list,
                  const std::vector<std::pair<std::string, std::string>>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
  };
  double lineFactor = 1;
  // A factor, not a width: 0.5 at scale 1 gives an outline of 4.5.
  if (const std::string* lw = node.Attribute("data-lw")) lineFactor = std::strtod(lw->c_str(), nullptr);
  std::string outline = Num(kLineWidth * lineFactor / frame.scale);

  if (flat) {
    Open(node, frame, out, with(withOwn(""), {{"fill", base->Hex()}}), true);
    out += "/>";
  } else {
    double px = box.x0 + 0.3 * box.W(), py = box.y0 + 0.26 * box.H();
    if (const std::string* pivot = node.Attribute("data-pivot")) {
      auto values = Numbers(*pivot);
      if (values.size() != 2)
        frame.Fail(node.line, "data-pivot is \"x,y\"");
      else
        px = values[0], py = values[1];
    }
    double k = kLitScale;
    if (const std::string* kText = node.Attribute("data-k")) k = std::strtod(kText->c_str(), nullptr);
    Open(node, frame, out, with(withOwn(""), {{"fill", base->Shade().Hex()}}), true);
    out += "/>";
    // Scaling by k and moving by p * (1 - k) keeps the light point in place. With k 0.87 and px
    // 100 the move is 13: x 100 stays at 100 while x 200 goes to 187, so the shade shows most on
    // the side away from the light.
    std::string lit = "matrix(" + Num(k) + ",0,0," + Num(k) + "," + Num(px * (1 - k)) + "," + Num(py * (1 - k)) + ")";
    Open(node, frame, out, with(withOwn(lit), {{"fill", base->Hex()}}), true);
    out += "/>";
    const std::string* shine = node.Attribute("data-shine");
    if (!shine || *shine != "none") {
      double cx = box.x0 + 0.3 * box.W(), cy = box.y0 + 0.25 * box.H();
      // The height follows the box but stays between 0.45 and 1 times rx. A 100 by 100 box gives
      // radii 11 and 7; a 100 by 300 box would give 21 for ry and is held at 11.
      double rx = 0.11 * box.W(), ry = std::clamp(0.07 * box.H(), 0.45 * rx, rx);
      if (shine) {
        auto values = Numbers(*shine);
        if (values.size() != 4)
          frame.Fail(node.line, "data-shine is \"none\" or \"cx,cy,rx,ry\"");
        else
          cx = values[0], cy = values[1], rx = values[2], ry = values[3];
      }
      out += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
             "\" fill=\"" + base->Light().Hex() + "\" transform=\"" + own + "rotate(-28 " + Num(cx) + " " + Num(cy) +
             ")\"/>";
    }
  }
  // Drawn last so that the stroke covers the edges of the fills; fill "none" leaves them visible
  // inside.
  Open(node, frame, out,
       with(withOwn(""), {{"fill", "none"},
                          {"stroke", base->Line().Hex()},
                          {"stroke-width", outline},
                          {"stroke-linejoin", "round"},
                          {"stroke-linecap", "round"}}),
       true);
  out += "/>";
}

// A refused node is skipped with its children, but its siblings are still tried, so one run
// reports many faults. If a node has both classes, flat wins. Children of a shaded element are not
// written.
void Emit(const SvgNode& node, Frame& frame, std::string& out) {
  if (!kDrawnElements.count(node.name)) {
    frame.Fail(node.line, "<" + node.name + "> is not drawn by the game's SVG renderer; use plain shapes");
    return;
  }
  bool blob = HasClass(node, "blob"), flat = HasClass(node, "flat");
  if (blob || flat) {
    if (node.name == "g") {
      frame.Fail(node.line, "a shaded shape is one element, not a group");
      return;
    }
    EmitBlob(node, frame, out, flat);
    return;
  }
  Open(node, frame, out, {}, false);
  if (node.children.empty()) {
    out += "/>";
    return;
  }
  out += ">";
  for (const auto& child : node.children)
    Emit(child, frame, out);
  out += "</" + node.name + ">";
}

std::string Matrix(double s, double tx, double ty) {
  return "matrix(" + Num(s) + ",0,0," + Num(s) + "," + Num(tx) + "," + Num(ty) + ")";
}

// An empty inside must stay an empty string, since Document leaves out layers by that test.
std::string Wrap(const std::string& inside, const std::string& transform) {
  if (inside.empty()) return "";
  return "<g transform=\"" + transform + "\">" + inside + "</g>";
}

// Scales about the ground point, which keeps its place. Size 0.5 gives matrix(0.5,0,0,0.5,64,120),
// and 128,240 maps to 64 + 64, 120 + 120.
std::string CreatureTransform(double size) {
  return Matrix(size, Composer::kGroundX * (1 - size), Composer::kGroundY * (1 - size));
}

// The state for drawing one table row. Its Fail names the row, for faults in how row and parts fit
// together, while Frame::Fail names a line in the part file. It holds references, so the table,
// parts and error list must outlive it.
class Assembly {
 public:
  Assembly(const CreatureTable& table, const PartLibrary& parts, std::vector<std::string>& errors, std::string row)
      : table(table), parts(parts), errors(errors), row(std::move(row)) {}

  bool failed = false;

  void Fail(const std::string& reason) {
    errors.push_back(row + ": " + reason);
    failed = true;
  }

  const PartLibrary::Part* Need(const std::string& kind, const std::string& name, const char* what) {
    const PartLibrary::Part* part = parts.Find(kind, name);
    if (!part) Fail("no " + std::string(what) + " part '" + name + "' (a <g id=\"" + kind + "." + name + "\">)");
    return part;
  }

  // A missing acc takes the body colour and a missing pat takes acc's. The at() calls throw on an
  // empty list or a name the table lacks, so callers must pass checked colours. scale has to match
  // the groups the part will be wrapped in, or its outlines come out too thick or thin.
  Frame MakeFrame(const std::vector<std::string>& colours, const PartLibrary::Part& part, double scale) {
    Frame frame;
    frame.named = &table.colours;
    const Colour& body = table.colours.at(colours.at(0));
    const Colour& acc = colours.size() > 1 ? table.colours.at(colours[1]) : body;
    const Colour& pat = colours.size() > 2 ? table.colours.at(colours[2]) : acc;
    frame.roles = {{"body", body}, {"acc", acc}, {"pat", pat}};
    frame.scale = scale;
    frame.where = part.file;
    frame.errors = &errors;
    return frame;
  }

  // Reads the body's data- attribute of that name; "origin" needs none and leaves the part
  // unmoved. "128,60,0.5" hangs a part at 128,60 at half size, and without a third number the
  // scale is 1.
  std::optional<Anchor> ReadAnchor(const PartLibrary::Part& body, const std::string& name) {
    if (name == "origin") return Anchor{};
    const std::string* value = body.group.Attribute("data-" + name);
    if (!value) {
      Fail("body '" + body.id + "' has no anchor '" + name + "' (" + body.file + ":" + std::to_string(body.group.line) +
           ")");
      return std::nullopt;
    }
    auto numbers = Numbers(*value);
    if (numbers.size() < 2 || numbers.size() > 3) {
      Fail(body.file + ":" + std::to_string(body.group.line) + ": anchor data-" + name + " is \"x,y[,scale]\"");
      return std::nullopt;
    }
    return Anchor{numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1.0};
  }

  // Draws a part's children at an anchor; groups marked data-layer="back" go behind the body.
  void EmitAnchored(const PartLibrary::Part& part, const PartLibrary::Part& body, const std::string& anchorName,
                    const std::vector<std::string>& colours, double size, std::string& front, std::string* back) {
    auto anchor = ReadAnchor(body, anchorName);
    if (!anchor) return;
    // Both scales count: size 0.8 and anchor 0.5 give 0.4, so lw becomes 22.5 and is drawn as 9.
    Frame frame = MakeFrame(colours, part, size * anchor->s);
    std::string frontInside, backInside;
    const std::string* partLayer = part.group.Attribute("data-layer");
    for (const auto& child : part.group.children) {
      const std::string* layer = child.Attribute("data-layer");
      if (!layer) layer = partLayer;
      bool behind = layer && *layer == "back";
      if (behind && !back) {
        frame.Fail(child.line, "a topping is drawn in front only; data-layer=\"back\" is not allowed here");
        continue;
      }
      Emit(child, frame, behind ? backInside : frontInside);
    }
    // Emit can mark only the Frame, so the fault is carried over to the Assembly, which decides
    // whether there is a result.
    failed = failed || frame.failed;
    std::string placement = Matrix(anchor->s, anchor->x, anchor->y);
    front += Wrap(frontInside, placement);
    if (back) *back += Wrap(backInside, placement);
  }

  const CreatureTable& table;
  const PartLibrary& parts;
  std::vector<std::string>& errors;
  std::string row;
};

std::string RowName(const CreatureTable& table, int line, const std::string& what) {
  return table.file + ":" + std::to_string(line) + ": " + what;
}

}  // namespace

std::optional<Composer::Layers> Composer::Compose(const CreatureTable::Creature& creature,
                                                  std::vector<std::string>& errors) const {
  Assembly a(table, parts, errors, RowName(table, creature.line, "level " + std::to_string(creature.level)));
  const PartLibrary::Part* body = a.Need("body", creature.body, "body");
  const PartLibrary::Part* face = a.Need("face", creature.face, "face");
  const PartLibrary::Part* pattern = creature.pattern.empty() ? nullptr : a.Need("pat", creature.pattern, "pattern");
  // The wanted parts are all looked up before giving up, so each missing one is reported. An empty
  // pattern name is allowed and leaves that layer bare.
  if (!body || !face || (!creature.pattern.empty() && !pattern)) return std::nullopt;

  Layers layers;
  double s = creature.size;
  {
    Frame frame = a.MakeFrame(creature.colours, *body, s);
    for (const auto& child : body->group.children)
      Emit(child, frame, layers.body);
    a.failed = a.failed || frame.failed;
  }
  if (pattern) {
    const std::string* zoneText = body->group.Attribute("data-zone");
    auto zone = zoneText ? Numbers(*zoneText) : std::vector<double>{};
    if (zone.size() != 4) {
      a.Fail("body '" + body->id + "' has no pattern zone data-zone=\"cx,cy,rx,ry\" (" + body->file + ")");
    } else {
      // Pattern parts are scaled by the zone's radii over 100. The two may differ, so line widths
      // use their mean: rx 60 and ry 40 give (60 + 40) / 200 = 0.5.
      Frame frame = a.MakeFrame(creature.colours, *pattern, s * (zone[2] + zone[3]) / 200);
      std::string inside;
      for (const auto& child : pattern->group.children)
        Emit(child, frame, inside);
      a.failed = a.failed || frame.failed;
      layers.pattern = Wrap(inside, "translate(" + Num(zone[0]) + "," + Num(zone[1]) + ") scale(" + Num(zone[2] / 100) +
                                        "," + Num(zone[3] / 100) + ")");
    }
  }
  if (auto anchor = a.ReadAnchor(*body, "face")) {
    Frame frame = a.MakeFrame(creature.colours, *face, s * anchor->s);
    std::string shared, onlyA, onlyB;
    bool sawA = false, sawB = false;
    for (const auto& child : face->group.children) {
      const std::string* expression = child.Attribute("data-expr");
      if (expression && *expression == "a")
        sawA = true, Emit(child, frame, onlyA);
      else if (expression && *expression == "b")
        sawB = true, Emit(child, frame, onlyB);
      else
        Emit(child, frame, shared);
    }
    if (!sawA || !sawB) frame.Fail(face->group.line, "a face has a <g data-expr=\"a\"> and a <g data-expr=\"b\">");
    a.failed = a.failed || frame.failed;
    std::string placement = Matrix(anchor->s, anchor->x, anchor->y);
    // The shared children come first in both pictures, so the expression's own shapes lie on top
    // whatever their order in the part file.
    layers.faceA = Wrap(shared + onlyA, placement);
    layers.faceB = Wrap(shared + onlyB, placement);
  }
  for (const auto& entry : creature.accessories) {
    auto at = entry.find('@');
    std::string name = entry.substr(0, at);
    const PartLibrary::Part* accessory = a.Need("acc", name, "accessory");
    if (!accessory) continue;
    // The anchor is the text after @ in the row's entry, else the part's data-at, else "top".
    std::string anchorName = "top";
    if (const std::string* own = accessory->group.Attribute("data-at")) anchorName = *own;
    if (at != std::string::npos) anchorName = entry.substr(at + 1);
    a.EmitAnchored(*accessory, *body, anchorName, creature.colours, s, layers.front, &layers.back);
  }
  if (a.failed) return std::nullopt;
  // This goes outside the anchor groups and is the same for each layer, so they still line up when
  // stacked.
  std::string transform = CreatureTransform(s);
  for (std::string* layer : {&layers.back, &layers.body, &layers.pattern, &layers.faceA, &layers.faceB, &layers.front})
    *layer = Wrap(*layer, transform);
  return layers;
}

std::optional<std::string> Composer::ComposeMutant(const CreatureTable::Mutant& mutant,
                                                   std::vector<std::string>& errors) const {
  Assembly a(table, parts, errors, RowName(table, mutant.line, "mutant " + std::to_string(mutant.id)));
  const PartLibrary::Part* body = a.Need("body", mutant.body, "body");
  if (!body) return std::nullopt;
  // No ground transform is added here; whoever stacks the body scales it, as CreatureSheet does.
  Frame frame = a.MakeFrame(mutant.colours, *body, 1);
  std::string inside;
  for (const auto& child : body->group.children)
    Emit(child, frame, inside);
  if (frame.failed) return std::nullopt;
  return inside;
}

std::optional<std::string> Composer::ComposeTopping(const CreatureTable::Costume& costume,
                                                    std::vector<std::string>& errors) const {
  Assembly a(table, parts, errors, RowName(table, costume.line, "costume " + std::to_string(costume.id)));
  // Levels count from 1 and are looked up at level - 1, so this test must come before the lookup.
  if (costume.level < 1 || costume.level > static_cast<int>(table.levels.size())) {
    a.Fail("level " + std::to_string(costume.level) + " has no row");
    return std::nullopt;
  }
  const auto& creature = table.levels[costume.level - 1];
  const PartLibrary::Part* body = a.Need("body", creature.body, "body");
  const PartLibrary::Part* topping = a.Need("top", costume.topping, "topping");
  if (!body || !topping) return std::nullopt;
  std::string front;
  const std::string* at = topping->group.Attribute("data-at");
  // The null back makes EmitAnchored refuse children meant to go behind the body.
  a.EmitAnchored(*topping, *body, at ? *at : "top", costume.colours, creature.size, front, nullptr);
  if (a.failed) return std::nullopt;
  return Wrap(front, CreatureTransform(creature.size));
}

std::string Composer::Document(const std::vector<const std::string*>& layers) {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      std::to_string(kCanvas) + "\" height=\"" + std::to_string(kCanvas) + "\" viewBox=\"0 0 " +
      std::to_string(kCanvas) + " " + std::to_string(kCanvas) + "\">\n";
  for (const std::string* layer : layers)
    if (!layer->empty()) svg += *layer + "\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace artgen
