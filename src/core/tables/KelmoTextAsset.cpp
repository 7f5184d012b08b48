/*
 * Reads a whole data file into memory in binary mode and reports each failure as a DataLoadError;
 * an empty file gives an empty vector.
 */
#include "core/tables/KelmoTextAsset.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "core/tables/DataLoadError.h"

namespace core {

std::vector<uint8_t> KelmoTextAsset::Load(const std::filesystem::path& fullPath) {
  std::error_code ec;
  // With the error_code overload a failed lookup returns false instead of throwing
  // filesystem_error, so it ends up here too, as does a directory.
  if (!std::filesystem::is_regular_file(fullPath, ec)) {
    throw DataLoadError("The game data file '" + fullPath.string() + "' is missing");
  }
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) throw DataLoadError("Cannot open the game data file '" + fullPath.string() + "': " + std::strerror(errno));
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw DataLoadError("Cannot read the game data file '" + fullPath.string() + "'");
  return bytes;
}

}  // namespace core
