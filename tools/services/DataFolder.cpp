/*
 * Keeps files under one root folder. Prepare makes the subfolders, DocumentFile builds the path of
 * a document, and Read and WriteAtomically work on whole files at any path they are given.
 */
#include "DataFolder.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace services {

// Without dots and slashes a name stays a single path component: "a/b" and ".." are refused.
bool DataFolder::IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    const bool safe =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!safe) return false;
  }
  return true;
}

// Does not check its arguments; that is left to IsSafeName and the caller.
std::filesystem::path DataFolder::DocumentFile(const std::string& collection, const std::string& id) const {
  return root_ / "documents" / collection / (id + ".json");
}

bool DataFolder::Prepare(std::string& problem) const {
  std::error_code error;
  for (const char* part : {"documents", "gameserver", "files"}) {
    std::filesystem::create_directories(root_ / part, error);
    if (error) {
      problem = "cannot make " + (root_ / part).string() + ": " + error.message();
      return false;
    }
  }
  return true;
}

std::optional<std::string> DataFolder::Read(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

bool DataFolder::WriteAtomically(const std::filesystem::path& file, const std::string& bytes) {
  static std::atomic<unsigned> counter = 0;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  // In the target's own folder, so the rename stays within one file system. The process id and the
  // counter keep simultaneous writers apart.
  const std::filesystem::path temporary =
      file.parent_path() /
      ("." + file.filename().string() + "." + std::to_string(getpid()) + "." + std::to_string(++counter) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  // The stream is closed by now, so a complete file replaces the old one in a single step, and a
  // reader sees one or the other.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace services
