/*
 * Finds the text references and sound clip names that source code writes as literals. A Lexer
 * turns the source into a flat token list with line numbers, and the Add... passes then look for
 * patterns among neighbouring tokens, without parsing the language. ScanCpp joins adjacent
 * literals and runs one pass; ScanQml runs three over the same tokens and sorts the references by
 * line. ScanFolder picks one of the two by file extension and gathers the results of a whole tree.
 */
#include "CodeScanner.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/text/TextReference.h"

namespace contentc {

namespace fs = std::filesystem;

namespace {

enum class Kind { Identifier, String, Other };

struct Token {
  Kind kind;
  std::string text;  // a literal's decoded text, an identifier, or one punctuation character
  int line;
};

bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
}
bool IsIdentifierChar(char c) {
  return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes one code point as one to four UTF-8 bytes. For example 0xAC00 takes the three-byte
// branch: 0xE0 | 0xA, 0x80 | 0x30 and 0x80 | 0x00 give EA B0 80.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Splits C++ or JavaScript source into identifiers, decoded string literals and single punctuation
// characters, with comments, numbers and character literals skipped.
class Lexer {
 public:
  // The lexer keeps a view of the source, so the source must outlive it; the tokens own their text
  // and may outlive both.
  Lexer(std::string_view source, bool javaScript) : s_(source), js_(javaScript) {}

  // Each turn of the loop looks at the character at i_ and moves past one whole item. The order of
  // the tests matters: comments come before punctuation, or their slashes would become tokens and
  // their quotes would open literals. Every branch that can cross a line break has to count it in
  // line_, because the passes use line numbers both for reports and to find the end of a QML
  // statement.
  std::vector<Token> Tokens() {
    std::vector<Token> out;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '\n') {
        ++line_;
        ++i_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++i_;
      } else if (Starts("//")) {
        while (i_ < s_.size() && s_[i_] != '\n')
          ++i_;
      } else if (Starts("/*")) {
        const size_t end = s_.find("*/", i_ + 2);
        // Advance is used instead of a plain jump so that the line breaks inside the comment are
        // counted. An unclosed comment runs to the end of the source.
        Advance((end == std::string_view::npos ? s_.size() : end + 2) - i_);
      } else if (c == '"' || (js_ && c == '\'')) {
        // The line is saved first because Quoted can move line_ on, and the braces below evaluate
        // it before the line would be read. The token thus carries the line where its literal
        // starts.
        const int line = line_;
        out.push_back({Kind::String, Quoted(c), line});
      } else if (c == '\'') {
        Quoted('\'');  // a character literal
      } else if (js_ && c == '`') {
        const int line = line_;
        Quoted('`');  // template literals are built texts, never a reference on their own
        // The token holds the place of the template literal, so the passes see that a value stood
        // here and do not take its neighbours as adjacent.
        out.push_back({Kind::Other, "`", line});
      } else if (c >= '0' && c <= '9') {
        Number();
      } else if (IsIdentifierStart(c)) {
        const size_t start = i_;
        while (i_ < s_.size() && IsIdentifierChar(s_[i_]))
          ++i_;
        const std::string_view word = s_.substr(start, i_ - start);
        const bool prefix = !js_ && (word == "u8" || word == "u" || word == "U" || word == "L");
        const bool rawPrefix = !js_ && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR");
        if (rawPrefix && i_ < s_.size() && s_[i_] == '"') {
          const int line = line_;
          out.push_back({Kind::String, Raw(), line});
        } else if (prefix && i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'')) {
          // An encoding prefix leaves no token. An identifier left between two literals, as in "a"
          // u8"b", would keep ScanCpp from joining them.
          continue;  // the literal itself comes next
        } else {
          out.push_back({Kind::Identifier, std::string(word), line_});
        }
      } else {
        out.push_back({Kind::Other, std::string(1, c), line_});
        ++i_;
      }
    }
    return out;
  }

 private:
  bool Starts(std::string_view what) const { return s_.substr(i_, what.size()) == what; }
  void Advance(size_t n) {
    for (size_t k = 0; k < n && i_ < s_.size(); ++k, ++i_)
      if (s_[i_] == '\n') ++line_;
  }

  // Takes a number as one run, so that a digit separator is not read as the start of a character
  // literal and a suffix is not read as an identifier. The sign is part of the number after an
  // exponent letter: 1e+5 is consumed whole, while 1+5 stops at the plus. The first character is a
  // digit, so looking back at i_ - 1 happens from the second one on.
  void Number() {
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if ((c == '+' || c == '-') && std::string_view("eEpP").find(s_[i_ - 1]) != std::string_view::npos) {
        ++i_;
      } else if (IsIdentifierChar(c) || c == '.' || (!js_ && c == '\'')) {  // 1'000'000
        ++i_;
      } else {
        break;
      }
    }
  }

  // A literal between two `quote`s, its escapes decoded.
  std::string Quoted(char quote) {
    std::string out;
    ++i_;
    while (i_ < s_.size() && s_[i_] != quote) {
      const char c = s_[i_];
      if (c == '\n') {
        // Stopping at the line break limits the effect of a stray quote to its own line; the break
        // is left for Tokens to count.
        if (quote != '`') break;  // an unterminated literal ends with its line
        ++line_;
      }
      if (c != '\\' || i_ + 1 >= s_.size()) {
        out += c;
        ++i_;
        continue;
      }
      const char e = s_[i_ + 1];
      i_ += 2;
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        case '\n':
          ++line_;
          break;  // a continued line
        case 'x': {
          // C++ takes as many hex digits as follow and yields one byte, so UTF-8 text written as
          // \xEA\xB0\x80 comes out as its three bytes. JavaScript takes at most two digits, which
          // name a code point: \xE9 becomes the two bytes C3 A9.
          uint32_t v = 0;
          int digits = 0;
          while (i_ < s_.size() && HexValue(s_[i_]) >= 0 && (!js_ || digits < 2)) {
            v = v * 16 + static_cast<uint32_t>(HexValue(s_[i_++]));
            ++digits;
          }
          if (js_)
            AppendUtf8(out, v);
          else
            out += static_cast<char>(v);
          break;
        }
        case 'u':
        case 'U': {
          uint32_t v = 0;
          if (js_ && i_ < s_.size() && s_[i_] == '{') {
            for (++i_; i_ < s_.size() && s_[i_] != '}'; ++i_)
              if (HexValue(s_[i_]) >= 0) v = v * 16 + static_cast<uint32_t>(HexValue(s_[i_]));
            ++i_;
          } else {
            const int digits = e == 'U' ? 8 : 4;
            for (int k = 0; k < digits && i_ < s_.size() && HexValue(s_[i_]) >= 0; ++k)
              v = v * 16 + static_cast<uint32_t>(HexValue(s_[i_++]));
          }
          AppendUtf8(out, v);
          break;
        }
        default:
          if (!js_ && e >= '0' && e <= '7') {
            // An octal escape has at most three digits, the first of which is already in e. "\101"
            // goes 1, 8, 65 and gives 'A'.
            uint32_t v = static_cast<uint32_t>(e - '0');
            for (int k = 0; k < 2 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7'; ++k)
              v = v * 8 + static_cast<uint32_t>(s_[i_++] - '0');
            out += static_cast<char>(v);
          } else {
            out += e;  // \\ \" \' \? and the rest stand for themselves
          }
      }
    }
    // Steps over the closing quote. After an unterminated literal this steps over nothing but what
    // ended it, if anything did.
    if (i_ < s_.size()) ++i_;
    return out;
  }

  // R"delimiter( ... )delimiter", taken as written.
  std::string Raw() {
    // On entry i_ stands on the opening quote, so the characters up to the parenthesis are the
    // delimiter. For R"ab(x)ab" the closing text is )ab" and the result is x. Without a closing
    // text the rest of the source is taken.
    const size_t open = s_.find('(', i_);
    if (open == std::string_view::npos) {
      i_ = s_.size();
      return {};
    }
    const std::string close = ")" + std::string(s_.substr(i_ + 1, open - i_ - 1)) + "\"";
    const size_t end = s_.find(close, open + 1);
    const size_t stop = end == std::string_view::npos ? s_.size() : end;
    std::string out(s_.substr(open + 1, stop - open - 1));
    Advance((end == std::string_view::npos ? s_.size() : end + close.size()) - i_);
    return out;
  }

  std::string_view s_;
  bool js_;
  size_t i_ = 0;
  int line_ = 1;
};

bool IsPlus(const std::vector<Token>& tokens, size_t i) {
  return i < tokens.size() && tokens[i].kind == Kind::Other && tokens[i].text == "+";
}
// A literal joined to something with '+' is a piece of a built text.
bool IsPiece(const std::vector<Token>& tokens, size_t i) {
  return (i > 0 && IsPlus(tokens, i - 1)) || IsPlus(tokens, i + 1);
}

// A backslash, then a key that reads as a text: one with a letter beyond ASCII, a blank, or a $label$.
// "\n", "\d+" or "\"" are escapes and patterns that code builds, not texts.
bool IsReferenceText(std::string_view text) {
  // A second backslash rules the text out at once, which keeps escaped patterns from counting as
  // keys.
  if (text.size() < 2 || text[0] != '\\' || text[1] == '\\') return false;
  // The key is judged without its variant number. If parsing fails, the rest of the text is judged
  // instead, so a malformed reference is still collected and the compiler can report it.
  const auto parsed = core::ParseStrRef(text);
  const std::string_view key = parsed ? std::string_view(parsed->key) : text.substr(1);
  return key.front() == '$' ||
         std::any_of(key.begin(), key.end(), [](char c) { return c == ' ' || static_cast<unsigned char>(c) >= 0x80; });
}

void AddLiteralReferences(const std::vector<Token>& tokens, const fs::path& file, CodeScan& scan) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Kind::String && IsReferenceText(tokens[i].text) && !IsPiece(tokens, i)) {
      scan.references.push_back({file, tokens[i].line, tokens[i].text, false});
    }
  }
}

// Matches names such as titleStrRef as well as strRef itself; a bare "StrRef" does not count, as
// something must precede the suffix.
bool IsStrRefName(std::string_view name) {
  constexpr std::string_view kSuffix = "StrRef";
  return name == "strRef" || (name.size() > kSuffix.size() && name.ends_with(kSuffix));
}

bool IsPunct(const Token& t, std::string_view p) {
  return t.kind == Kind::Other && t.text == p;
}

// The literals of a `strRef: ...` binding or `strRef = ...` assignment, up to the end of its statement.
void AddStrRefBindings(const std::vector<Token>& tokens, const fs::path& file, CodeScan& scan) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != Kind::Identifier || !IsStrRefName(tokens[i].text)) continue;
    const bool binding = IsPunct(tokens[i + 1], ":");
    // Tokens hold single characters, so a comparison shows up as two "=" tokens in a row and is
    // told from an assignment by the second one.
    const bool assignment = IsPunct(tokens[i + 1], "=") && !(i + 2 < tokens.size() && IsPunct(tokens[i + 2], "="));
    if (!binding && !assignment) continue;
    int depth = 0;
    int line = tokens[i].line;
    // Walks the value token by token. Depth counts open brackets, and both line breaks and
    // separators can end the statement only at depth 0. For strRef: ok ? "a" : "b" the walk
    // collects both "a" and "b".
    for (size_t k = i + 2; k < tokens.size(); ++k) {
      const Token& t = tokens[k];
      const Token& previous = tokens[k - 1];
      // A statement goes on past a line break after an operator, or when the next line starts with one.
      const bool continues =
          (previous.kind == Kind::Other &&
           std::string_view("?:+-*/&|([,=!<>").find(previous.text) != std::string_view::npos) ||
          (t.kind == Kind::Other && std::string_view("?:+*/&|.").find(t.text) != std::string_view::npos);
      // QML statements often have no semicolon, so a new line ends the value unless an operator
      // joins the two lines. The first token after ":" or "=" passes this test, which lets a value
      // start on the next line.
      if (depth == 0 && t.line != line && !continues) break;
      line = t.line;
      if (t.kind == Kind::Other) {
        if (t.text == "(" || t.text == "[" || t.text == "{") ++depth;
        if (t.text == ")" || t.text == "]" || t.text == "}") {
          // A closing bracket that was not opened here belongs to the enclosing element or call,
          // as in Label { strRef: "a" }.
          if (depth == 0) break;
          --depth;
        }
        if (depth == 0 && (t.text == ";" || t.text == ",")) break;
      }
      if (t.kind == Kind::String && !t.text.empty() && !IsPiece(tokens, k)) {
        // The backslash is added so that both kinds of reference go through the same lookup; the
        // flag lets reports show the key as the source wrote it.
        scan.references.push_back({file, t.line, "\\" + t.text, true});
      }
    }
  }
}

// The clip names of `Sound { ... }`: literals of its own bindings, not of objects nested in it.
void AddSoundClips(const std::vector<Token>& tokens, const fs::path& file, CodeScan& scan) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != Kind::Identifier || tokens[i].text != "Sound" || !IsPunct(tokens[i + 1], "{")) continue;
    // A name after a dot is a member or a qualified type, not a plain Sound element.
    if (i > 0 && IsPunct(tokens[i - 1], ".")) continue;
    int depth = 0;
    std::string binding;
    for (size_t k = i + 1; k < tokens.size(); ++k) {
      const Token& t = tokens[k];
      if (IsPunct(t, "{")) ++depth;
      if (IsPunct(t, "}") && --depth == 0) break;
      // Depth 1 is the element's own body. Literals in nested braces are passed over here, and a
      // Sound nested in this one gets its own turn in the outer loop.
      if (depth != 1) continue;
      // The name stays in force until the next one, so that each literal in a conditional value is
      // still matched with its binding.
      if (t.kind == Kind::Identifier && k + 1 < tokens.size() && IsPunct(tokens[k + 1], ":")) binding = t.text;
      if (t.kind == Kind::String && !t.text.empty() && binding != "objectName" && binding != "audioFolder" &&
          !IsPiece(tokens, k)) {
        scan.clips.push_back({file, t.line, t.text});
      }
    }
  }
}

}  // namespace

CodeScan ScanCpp(std::string_view source, const fs::path& file) {
  std::vector<Token> tokens = Lexer(source, false).Tokens();
  // Adjacent literals are one literal.
  std::vector<Token> joined;
  for (auto& t : tokens) {
    if (t.kind == Kind::String && !joined.empty() && joined.back().kind == Kind::String) {
      // The joined token keeps the line of its first piece. Joining comes before the reference
      // pass, since a key may be split over several literals and the pieces alone would not read
      // as the reference.
      joined.back().text += t.text;
    } else {
      joined.push_back(std::move(t));
    }
  }
  CodeScan scan;
  AddLiteralReferences(joined, file, scan);
  return scan;
}

CodeScan ScanQml(std::string_view source, const fs::path& file) {
  const std::vector<Token> tokens = Lexer(source, true).Tokens();
  CodeScan scan;
  AddLiteralReferences(tokens, file, scan);
  AddStrRefBindings(tokens, file, scan);
  AddSoundClips(tokens, file, scan);
  // The literal pass and the strRef pass each append in line order, and the sort merges the two
  // runs. It is stable, so references on one line keep the order of the passes. Clips come from a
  // single pass.
  std::stable_sort(scan.references.begin(), scan.references.end(),
                   [](const CodeReference& a, const CodeReference& b) { return a.line < b.line; });
  return scan;
}

CodeScan ScanFolder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() &&
        (extension == ".cpp" || extension == ".h" || extension == ".qml" || extension == ".js")) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the reports come out the same on every
  // machine.
  std::sort(files.begin(), files.end());
  CodeScan all;
  for (const auto& file : files) {
    // Binary mode keeps the bytes as they are in the file. An empty file is fine: it yields an
    // empty source and no tokens.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const bool qml = file.extension() == ".qml" || file.extension() == ".js";
    CodeScan one = qml ? ScanQml(source, file) : ScanCpp(source, file);
    all.references.insert(all.references.end(), one.references.begin(), one.references.end());
    all.clips.insert(all.clips.end(), one.clips.begin(), one.clips.end());
  }
  return all;
}

}  // namespace contentc
