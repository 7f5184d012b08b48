#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services {

// The folder an operator reads and seeds: documents/<collection>/<id>.json, gameserver/*.json and
// files/. Every name that comes from a request is checked here before it becomes part of a path.
class DataFolder {
 public:
  // The longest collection or document id accepted; longer ones are refused.
  static constexpr size_t kMaxNameLength = 200;

  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // 1 to kMaxNameLength letters, digits, "-" and "_": a name that can only ever be one file in one folder.
  static bool IsSafeName(const std::string& name);

  bool Empty() const { return root_.empty(); }
  const std::filesystem::path& Root() const { return root_; }
  // The file of a document; both names must be safe.
  std::filesystem::path DocumentFile(const std::string& collection, const std::string& id) const;
  std::filesystem::path GameServerFile(const std::string& name) const { return root_ / "gameserver" / name; }
  std::filesystem::path Files() const { return root_ / "files"; }

  // Makes the folder and its three parts; false (with the reason) when it cannot.
  bool Prepare(std::string& problem) const;

  // The whole file, or nothing when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Writes beside the file and renames it into place, so that a reader sees the old or the new file
  // and never half of one; false when it cannot.
  static bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes);

 private:
  std::filesystem::path root_;
};

}  // namespace services
