/*
 * Turns score text into a Score in two passes. The Parser constructor cuts the text into rows of
 * words; Parse then walks the rows, storing header settings and instruments at once but keeping
 * patterns and parts as raw tokens. The parts are expanded into timed notes after the last row is
 * read, so a part may name an instrument or pattern defined below it. Expansion moves a cursor
 * through the beats and recurses into patterns. A mistake found in the text ends the run with a
 * ScoreError that carries its line.
 */
#include "ScoreParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace synth {

ScoreError::ScoreError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}

namespace {

// Slack for comparing beat positions, which are sums of rounded fractions. Three /8t notes add a
// third of a beat three times, and a bar of such lengths could otherwise miss its bar line by a
// rounding error.
constexpr double kEpsilonBeats = 1e-6;
// The limit is per reference and nesting multiplies: a pattern played 4 times that plays another 8
// times sounds that one 32 times.
constexpr int kMaxRepeat = 64;

// Each word keeps its line because blocks are expanded after reading, when a mistake inside a
// pattern must still be reported where it is written, not where the pattern is used.
struct Token {
  std::string text;
  int line = 0;
};

// A block of note tokens: a pattern or a part.
struct NoteBlock {
  std::string name;
  int line = 0;
  std::vector<Token> tokens;
};

// Serves a single run: Parse adds to the members, so a second call would find the instruments
// already defined.
class Parser {
 public:
  Parser(std::string_view text, std::string file) : file_(std::move(file)) {
    score_.file = file_;
    // Split copies the words out, so the text need not outlive the constructor.
    Split(text);
  }

  Score Parse() {
    size_t i = 0;
    while (i < lines_.size()) {
      const auto& [line, words] = lines_[i];
      // Split stores no empty rows, so words[0] exists. The block parsers return the index after
      // their 'end'; a header uses up just its own row.
      const std::string& head = words[0];
      if (head == "instrument") {
        i = ParseInstrument(i);
      } else if (head == "pattern" || head == "part") {
        i = ParseBlock(i, head == "pattern");
      } else if (head == "end") {
        Fail(line, "'end' without a block to close");
      } else {
        // Whatever opens no block is read as settings, so these may also stand between blocks, and
        // a stray note here is reported as an unknown setting.
        ParseHeader(line, words);
        ++i;
      }
    }
    if (parts_.empty()) Fail(lastLine_, "the score has no parts, so it would be silent");
    // Notes are appended part by part, so score_.notes is not sorted by time across parts.
    for (const NoteBlock& part : parts_)
      ExpandPart(part);
    if (loopBars_) {
      // Worked out after all rows because the meter may follow the loop setting. In 6/8 a bar is 6
      // * 4 / 8 = 3 beats, so a loop of 8 bars is 24 beats.
      score_.loopBeats = *loopBars_ * score_.BarBeats();
      for (const auto& [name, endBeats, line] : partEnds_) {
        // The end counts trailing rests, so a rest that runs past the loop fails too. A shorter
        // part is accepted.
        if (endBeats > score_.loopBeats + kEpsilonBeats) {
          Fail(line, "the part '" + name + "' runs " + Beats(endBeats) + " beats, past the loop of " +
                         Beats(score_.loopBeats) + " beats");
        }
      }
    }
    if (score_.notes.empty()) Fail(parts_.front().line, "the score holds only rests, so it would be silent");
    return score_;
  }

 private:
  using Words = std::vector<std::string>;

  // Being noreturn lets ParseInstrument and ParseBlock end on Fail without a return value.
  [[noreturn]] void Fail(int line, const std::string& reason) const { throw ScoreError(file_, line, reason); }

  static std::string Beats(double beats) {
    std::ostringstream out;
    out << std::round(beats * 1000) / 1000;
    return out.str();
  }

  void Split(std::string_view text) {
    int line = 0;
    size_t start = 0;
    // With <= an empty text still gets one pass, and a final newline adds one empty row that
    // counts towards lastLine_.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view row = text.substr(start, end - start);
      ++line;
      // A comment starts with a "#" that begins a word; inside a word it is a sharp (F#4).
      for (size_t hash = row.find('#'); hash != std::string_view::npos; hash = row.find('#', hash + 1)) {
        if (hash == 0 || std::isspace(static_cast<unsigned char>(row[hash - 1]))) {
          row = row.substr(0, hash);
          break;
        }
      }
      Words words;
      // Extraction skips all whitespace, including the '\r' of Windows line ends.
      std::istringstream in{std::string(row)};
      for (std::string word; in >> word;)
        words.push_back(word);
      if (!words.empty()) lines_.emplace_back(line, std::move(words));
      lastLine_ = line;
      start = end + 1;
    }
  }

  // The whole word must be one number from low to high, both included; `what` becomes the subject
  // of the message. from_chars ignores the locale, so the decimal mark is always a point.
  double Number(int line, const std::string& word, const std::string& what, double low, double high) const {
    double value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // from_chars takes no leading plus sign, which a transposition such as hook^+5 may carry.
    if (!word.empty() && word[0] == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // end != last refuses trailing text, as in 12x. from_chars also reads inf and nan, and nan
    // would pass the range test below because both of its comparisons are false.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
      Fail(line, what + " must be a number, not '" + word + "'");
    }
    if (value < low || value > high) {
      std::ostringstream range;
      range << what << " " << word << " is out of range (" << low << " to " << high << ")";
      Fail(line, range.str());
    }
    return value;
  }

  // Reads `key value...` settings, several on a line if wished; `apply` takes one key and its values.
  void Settings(int line, const Words& words, size_t from, const std::map<std::string, size_t>& arity,
                const std::function<void(const std::string&, const Words&)>& apply) const {
    for (size_t i = from; i < words.size();) {
      const std::string& key = words[i];
      const auto found = arity.find(key);
      if (found == arity.end()) Fail(line, "unknown setting '" + key + "'");
      // For `echo 0.4 0.3` there are 3 words and 3 values are needed after index 0; 0 + 3 >= 3
      // fails here, before the copy below could run past the end.
      if (i + found->second >= words.size()) {
        Fail(line, "'" + key + "' needs " + std::to_string(found->second) + " value" + (found->second == 1 ? "" : "s"));
      }
      Words values(words.begin() + static_cast<long>(i) + 1, words.begin() + static_cast<long>(i + 1 + found->second));
      apply(key, values);
      i += 1 + found->second;
    }
  }

  void ParseHeader(int line, const Words& words) {
    static const std::map<std::string, size_t> arity = {{"tempo", 1}, {"meter", 1},    {"swing", 1}, {"loop", 1},
                                                        {"level", 1}, {"channels", 1}, {"echo", 3},  {"rate", 1}};
    // Settings has already refused keys that are not in the table, so the chain needs no final
    // else. A new key must go into both. A key given twice keeps its last value.
    Settings(line, words, 0, arity, [&](const std::string& key, const Words& v) {
      if (key == "tempo") {
        score_.tempoBpm = Number(line, v[0], "tempo", 20, 400);
      } else if (key == "meter") {
        const size_t slash = v[0].find('/');
        if (slash == std::string::npos) Fail(line, "meter must read like 4/4, not '" + v[0] + "'");
        score_.meterBeats = static_cast<int>(Number(line, v[0].substr(0, slash), "the meter's beats", 1, 16));
        score_.meterUnit = static_cast<int>(Number(line, v[0].substr(slash + 1), "the meter's unit", 1, 16));
        // The range above already keeps the divisor in BarBeats from being zero; this narrows it
        // to the units allowed.
        if (score_.meterUnit != 2 && score_.meterUnit != 4 && score_.meterUnit != 8) {
          Fail(line, "the meter's unit must be 2, 4 or 8");
        }
      } else if (key == "swing") {
        score_.swing = Number(line, v[0], "swing", 0, 0.5);
      } else if (key == "loop") {
        loopBars_ = Number(line, v[0], "the loop's bar count", 1, 512);
        if (*loopBars_ != std::floor(*loopBars_)) Fail(line, "the loop must last a whole number of bars");
      } else if (key == "level") {
        score_.levelDb = Number(line, v[0], "level", -40, 0);
      } else if (key == "channels") {
        score_.channels = static_cast<int>(Number(line, v[0], "channels", 1, 2));
      } else if (key == "rate") {
        score_.sampleRate = static_cast<int>(Number(line, v[0], "rate", 8000, 96000));
      } else if (key == "echo") {
        score_.echoSec = Number(line, v[0], "the echo's delay", 0.01, 2);
        score_.echoFeedback = Number(line, v[1], "the echo's feedback", 0, 0.9);
        score_.echoMix = Number(line, v[2], "the echo's mix", 0, 1);
      }
    });
  }

  size_t ParseInstrument(size_t at) {
    const auto& [line, words] = lines_[at];
    if (words.size() != 2) Fail(line, "an instrument needs one name: 'instrument NAME'");
    // Parts look their voice up by name and take the first match, so a second definition could
    // never be played.
    if (FindInstrument(words[1])) Fail(line, "the instrument '" + words[1] + "' is defined twice");
    Instrument instrument;
    instrument.name = words[1];
    static const std::map<std::string, size_t> arity = {
        {"wave", 1},     {"overtone", 3}, {"attack", 1},  {"decay", 1}, {"sustain", 1},
        {"release", 1},  {"hold", 1},     {"vibrato", 2}, {"glide", 2}, {"lowpass", 1},
        {"highpass", 1}, {"detune", 1},   {"gain", 1},    {"pan", 1},   {"sweep", 2}};
    for (size_t i = at + 1; i < lines_.size(); ++i) {
      const auto& [l, w] = lines_[i];
      if (w[0] == "end") {
        if (w.size() > 1) Fail(l, "nothing may follow 'end'");
        score_.instruments.push_back(instrument);
        return i + 1;
      }
      // A block opener here means 'end' was left out; without this test it would be reported as an
      // unknown setting.
      if (w[0] == "instrument" || w[0] == "pattern" || w[0] == "part") {
        Fail(l, "the instrument '" + instrument.name + "' from line " + std::to_string(line) + " has no 'end'");
      }
      Settings(l, w, 0, arity, [&, l = l](const std::string& key, const Words& v) {
        Instrument& in = instrument;
        if (key == "wave") {
          static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                            {"square", Wave::Square}, {"pulse", Wave::Pulse},
                                                            {"saw", Wave::Saw},       {"noise", Wave::Noise}};
          const auto wave = waves.find(v[0]);
          if (wave == waves.end()) Fail(l, "unknown wave '" + v[0] + "' (sine, triangle, square, pulse, saw, noise)");
          in.wave = wave->second;
        } else if (key == "overtone") {
          // Overtones add up over several lines, unlike the other settings, which keep the last
          // value.
          in.overtones.push_back({Number(l, v[0], "the overtone's ratio", 0.1, 32),
                                  Number(l, v[1], "the overtone's level", 0, 4),
                                  Number(l, v[2], "the overtone's decay", 0, 30)});
        } else if (key == "attack") {
          in.attackSec = Number(l, v[0], "attack", 0, 10);
        } else if (key == "decay") {
          in.decaySec = Number(l, v[0], "decay", 0, 30);
        } else if (key == "sustain") {
          in.sustain = Number(l, v[0], "sustain", 0, 1);
        } else if (key == "release") {
          in.releaseSec = Number(l, v[0], "release", 0, 10);
        } else if (key == "hold") {
          in.hold = Number(l, v[0], "hold", 0.05, 1);
        } else if (key == "vibrato") {
          in.vibratoHz = Number(l, v[0], "the vibrato's rate", 0, 20);
          in.vibratoSemitones = Number(l, v[1], "the vibrato's depth", 0, 2);
        } else if (key == "glide") {
          in.glideSemitones = Number(l, v[0], "the glide's distance", -48, 48);
          in.glideSec = Number(l, v[1], "the glide's time", 0.001, 5);
        } else if (key == "lowpass") {
          in.lowpassHz = Number(l, v[0], "lowpass", 20, 20000);
        } else if (key == "highpass") {
          in.highpassHz = Number(l, v[0], "highpass", 10, 20000);
        } else if (key == "sweep") {
          in.sweepFactor = Number(l, v[0], "the sweep's factor", 0.01, 100);
          in.sweepSec = Number(l, v[1], "the sweep's time", 0.001, 10);
        } else if (key == "detune") {
          in.detuneCents = Number(l, v[0], "detune", -100, 100);
        } else if (key == "gain") {
          in.gain = Number(l, v[0], "gain", 0, 4);
        } else if (key == "pan") {
          in.pan = Number(l, v[0], "pan", -1, 1);
        }
      });
    }
    Fail(line, "the instrument '" + instrument.name + "' has no 'end'");
  }

  // Gathers words without checking them as notes. That happens when a part plays them, so a
  // pattern that no part reaches is not checked.
  size_t ParseBlock(size_t at, bool pattern) {
    const auto& [line, words] = lines_[at];
    const char* kind = pattern ? "pattern" : "part";
    if (words.size() != 2) Fail(line, std::string("a ") + kind + " needs one name: '" + kind + " NAME'");
    NoteBlock block{words[1], line, {}};
    // Part names may repeat: every part starts at beat 0, so two parts for one instrument sound
    // together.
    if (pattern && patterns_.contains(block.name)) Fail(line, "the pattern '" + block.name + "' is defined twice");
    for (size_t i = at + 1; i < lines_.size(); ++i) {
      const auto& [l, w] = lines_[i];
      // Just the first word of a row can close the block; an 'end' after notes on the same row
      // becomes a token.
      if (w[0] == "end") {
        if (w.size() > 1) Fail(l, "nothing may follow 'end'");
        if (pattern) {
          patterns_.emplace(block.name, std::move(block));
        } else {
          parts_.push_back(std::move(block));
        }
        return i + 1;
      }
      // Leads to the failure below, which points at the line that opened the block.
      if (w[0] == "instrument" || w[0] == "pattern" || w[0] == "part") break;
      for (const std::string& word : w)
        block.tokens.push_back({word, l});
    }
    Fail(line, std::string("the ") + kind + " '" + block.name + "' has no 'end'");
  }

  // The pointer lies inside score_.instruments and a later push_back may invalidate it; ExpandPart
  // uses it once all instruments are in.
  const Instrument* FindInstrument(const std::string& name) const {
    for (const Instrument& in : score_.instruments) {
      if (in.name == name) return &in;
    }
    return nullptr;
  }

  // Where a part is being written: the time in beats and the instrument playing it.
  struct Cursor {
    // The cursor is passed by reference through nested patterns, so what follows a reference
    // starts where it ended.
    double beats = 0;
    int instrument = 0;
  };

  void ExpandPart(const NoteBlock& part) {
    const Instrument* in = FindInstrument(part.name);
    if (!in) Fail(part.line, "the part plays '" + part.name + "', which is no instrument of this score");
    // The distance from the first instrument is the index that each NoteEvent stores.
    Cursor cursor{0, static_cast<int>(in - score_.instruments.data())};
    std::vector<std::string> stack;
    Expand(part, cursor, 0, stack);
    partEnds_.push_back({part.name, cursor.beats, part.line});
  }

  void Expand(const NoteBlock& block, Cursor& cursor, int transpose, std::vector<std::string>& stack) {
    // Every call starts afresh, so a length set inside a pattern does not carry over to its caller
    // or its next repeat.
    double lengthBeats = 1;  // a quarter until told otherwise
    const double blockStart = cursor.beats;
    for (const Token& token : block.tokens) {
      const std::string& t = token.text;
      if (t == "|") {
        // Bars count from the block's own start, wherever a pattern is placed. In 4/4, 3 beats in
        // gives 0.75 bars, 0.25 from a whole one, so the check fails and reports 3 beats into a
        // bar of 4.
        const double bars = (cursor.beats - blockStart) / score_.BarBeats();
        if (std::abs(bars - std::round(bars)) > kEpsilonBeats) {
          const double inBar = cursor.beats - blockStart - std::floor(bars + kEpsilonBeats) * score_.BarBeats();
          Fail(token.line,
               "a bar line falls " + Beats(inBar) + " beats into a bar of " + Beats(score_.BarBeats()) + " beats");
        }
        continue;
      }
      // A lower-case first letter marks a pattern, except for the rest forms r, r/ and r@. A
      // pattern called rise is therefore still a reference.
      if (std::islower(static_cast<unsigned char>(t[0])) && t != "r" && t.rfind("r/", 0) != 0 &&
          t.rfind("r@", 0) != 0) {
        ExpandReference(token, cursor, transpose, stack);
        continue;
      }
      ParseNoteToken(token, cursor, transpose, lengthBeats);
    }
  }

  void ExpandReference(const Token& token, Cursor& cursor, int transpose, std::vector<std::string>& stack) {
    // name, then "*count" and "^semitones" in either order
    const std::string& text = token.text;
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
      ++end;
    const std::string name = text.substr(0, end);
    int repeat = 1;
    int shift = 0;
    // For hook*2^5 the first turn reads '*' with 2, the second '^' with 5. An empty value, as in
    // hook*, is refused by Number.
    while (end < text.size()) {
      const char mark = text[end];
      size_t next = end + 1;
      while (next < text.size() && text[next] != '*' && text[next] != '^')
        ++next;
      const std::string value = text.substr(end + 1, next - end - 1);
      if (mark == '*') {
        repeat = static_cast<int>(Number(token.line, value, "the repeat count", 1, kMaxRepeat));
      } else if (mark == '^') {
        shift = static_cast<int>(Number(token.line, value, "the transposition", -48, 48));
      } else {
        Fail(token.line, "unknown pattern or note '" + text + "'");
      }
      end = next;
    }
    const auto found = patterns_.find(name);
    if (found == patterns_.end()) Fail(token.line, "unknown pattern or note '" + token.text + "'");
    // The stack holds the patterns open at this moment, so using one twice in a row is fine, while
    // a cycle through other patterns is caught before it recurses without end.
    if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
      Fail(token.line, "the pattern '" + name + "' uses itself");
    }
    stack.push_back(name);
    // Shifts add up through nesting: ^5 inside a pattern used with ^-12 sounds 7 semitones lower.
    for (int r = 0; r < repeat; ++r)
      Expand(found->second, cursor, transpose + shift, stack);
    stack.pop_back();
  }

  // C4, F#3/8., Bb5/4t@0.6, C4+E4+G4/2, r/8
  void ParseNoteToken(const Token& token, Cursor& cursor, int transpose, double& lengthBeats) {
    std::string body = token.text;
    double velocity = 1;
    if (const size_t at = body.find('@'); at != std::string::npos) {
      velocity = Number(token.line, body.substr(at + 1), "the velocity", 0, 1);
      body = body.substr(0, at);
    }
    if (const size_t slash = body.find('/'); slash != std::string::npos) {
      // Written through the reference, so later tokens of this block, rests included, keep the
      // length. Velocity starts at 1 again for each token.
      lengthBeats = Length(token.line, body.substr(slash + 1));
      body = body.substr(0, slash);
    }
    if (body == "r") {
      cursor.beats += lengthBeats;
      return;
    }
    std::vector<int> chord;
    size_t start = 0;
    for (;;) {
      const size_t plus = body.find('+', start);
      // Without a further '+', plus - start is a huge count that substr cuts to the rest of the
      // string. A trailing '+' leaves an empty name, which Pitch refuses.
      chord.push_back(Pitch(token.line, body.substr(start, plus - start), token.text) + transpose);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    for (int midi : chord) {
      // Tested after transposing, so a shift can push a written note out of range. 12 is C0 and
      // 120 is C9.
      if (midi < 12 || midi > 120) Fail(token.line, "the note '" + token.text + "' is out of the playable range");
      score_.notes.push_back({cursor.beats, lengthBeats, midi, velocity, cursor.instrument});
    }
    // Moves once for the whole chord, whose notes share one start.
    cursor.beats += lengthBeats;
  }

  // Gives quarter-note beats: "4." is 1 * 1.5 = 1.5 and "8t" is 0.5 * 2/3, a third of a beat. One
  // suffix is cut, so "4.t" fails the lookup.
  double Length(int line, const std::string& text) const {
    std::string digits = text;
    double factor = 1;
    if (!digits.empty() && digits.back() == '.') {
      factor = 1.5;
      digits.pop_back();
    } else if (!digits.empty() && digits.back() == 't') {
      factor = 2.0 / 3.0;
      digits.pop_back();
    }
    static const std::map<std::string, double> lengths = {{"1", 4},   {"2", 2},     {"4", 1},
                                                          {"8", 0.5}, {"16", 0.25}, {"32", 0.125}};
    const auto found = lengths.find(digits);
    if (found == lengths.end()) Fail(line, "unknown length '/" + text + "' (/1, /2, /4, /8, /16, /32, with . or t)");
    return found->second * factor;
  }

  int Pitch(int line, const std::string& name, const std::string& token) const {
    // Semitones above C, because octave numbers change at C and not at A.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
      Fail(line, "unknown pattern or note '" + token + "' (notes read like C4, F#3, Bb5)");
    }
    int step = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
      ++step;
      ++i;
    } else if (name[i] == 'b') {
      --step;
      ++i;
    }
    // Exactly one digit must remain. "F#" fails the size test before a digit is looked for, and
    // "C10" has one character too many.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) {
      Fail(line, "unknown pattern or note '" + token + "' (notes read like C4, F#3, Bb5)");
    }
    const int octave = name[i] - '0';
    // Bb5 gives 6 * 12 + 11 - 1 = 82. A flat may cross the octave: Cb4 is 60 - 1 = 59, the same
    // key as B3.
    return (octave + 1) * 12 + step;
  }

  std::string file_;
  Score score_;
  std::vector<std::pair<int, Words>> lines_;
  int lastLine_ = 1;
  // Empty when no loop is set; loopBeats then stays 0, which means a one-shot.
  std::optional<double> loopBars_;
  std::map<std::string, NoteBlock> patterns_;
  std::vector<NoteBlock> parts_;
  struct PartEnd {
    std::string name;
    double endBeats;
    int line;
  };
  std::vector<PartEnd> partEnds_;
};

}  // namespace

Score ParseScore(std::string_view text, const std::string& file) {
  return Parser(text, file).Parse();
}

Score ParseScoreFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A plain runtime_error, since there is no line to name in a ScoreError.
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  std::stringstream text;
  // An empty file sets the fail bit on `text`, but str() still returns an empty string, which then
  // fails for having no parts.
  text << in.rdbuf();
  return ParseScore(text.str(), path);
}

}  // namespace synth
