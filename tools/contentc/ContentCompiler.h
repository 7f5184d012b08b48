#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace contentc {

// A source that cannot become game data: the message names the file, the row and the reason.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& where, const std::string& reason);
};

// The two data files, as the game reads them.
struct CompiledContent {
  std::vector<uint8_t> tableFile;   // Kelmo-MsgPack.bytes
  std::vector<uint8_t> stringFile;  // KelmoStr-MsgPack.bytes
};

// Compiles every *.json under the two folders, in file-name order: table sources (one object from
// table name to rows, defaults, a range or an upgrade ladder) and string rows (a key and its texts in
// ko, ja, zh-Hans, zh-Hant and en). Throws ContentError at the first bad row or broken rule.
CompiledContent CompileContent(const std::filesystem::path& tablesFolder, const std::filesystem::path& stringsFolder);

// The command line: --tables DIR --strings DIR --out DIR. Writes both files into DIR; on a bad
// source prints the error to `errors` and returns 1.
int RunContentCompiler(int argc, const char* const* argv, std::ostream& errors);

}  // namespace contentc
