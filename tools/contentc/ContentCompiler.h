#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Diagnostics.h"

namespace contentc {

// Sources that cannot become game data: every message names the file, the row or line, and the reason.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& where, const std::string& reason);
  explicit ContentError(const std::vector<Diagnostic>& errors);

  const std::vector<Diagnostic>& Errors() const { return errors_; }

 private:
  std::vector<Diagnostic> errors_;
};

// What to compile and what to check it against.
struct CompileOptions {
  std::filesystem::path tablesFolder;
  std::filesystem::path stringsFolder;
  // Code whose text references must have their texts, and whose scenes' Sound elements name clips.
  std::vector<std::filesystem::path> codeFolders;
  // The built art (creatures.json, kelm/, kelm_parts/, icons/) and audio; unchecked when not given.
  std::optional<std::filesystem::path> artFolder;
  std::optional<std::filesystem::path> audioFolder;
  // Tables whose required rows, and sprite folders ("Sprites/Icons") whose pictures, other branches
  // are still making: their absence warns instead of failing.
  std::set<std::string> pending;
};

// The two data files, as the game reads them.
struct CompiledContent {
  std::vector<uint8_t> tableFile;   // Kelmo-MsgPack.bytes
  std::vector<uint8_t> stringFile;  // KelmoStr-MsgPack.bytes
  std::vector<Diagnostic> warnings;
};

// Compiles every *.json under the two folders, in file-name order: table sources (one object from
// table name to rows, defaults, a range or an upgrade ladder) and string rows (a key and its texts in
// ko, ja, zh-Hans, zh-Hant and en), then checks texts, references, table rules and assets. Throws
// ContentError with every fault found.
CompiledContent CompileContent(const CompileOptions& options);
CompiledContent CompileContent(const std::filesystem::path& tablesFolder, const std::filesystem::path& stringsFolder);

// The command line:
//   --tables DIR --strings DIR --out DIR [--code DIR]... [--art DIR] [--audio DIR] [--pending NAME]...
// Writes both files into DIR and prints warnings; on bad sources prints every error to `errors` and
// returns 1; on a bad command line returns 2.
int RunContentCompiler(int argc, const char* const* argv, std::ostream& errors);

}  // namespace contentc
