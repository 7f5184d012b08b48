/*
 * Decides whether a sprite name used by the tables has a built picture. RouteOf maps the name's
 * folder prefix through kRoutes to a folder below the art folder, and both the static folder
 * queries and Has rest on that one list. ArtIndex::Read fills listed_ from the manifest, and Has
 * consults those names before it looks for files on disk.
 */
#include "AssetChecks.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace contentc {

namespace fs = std::filesystem;

namespace {

struct Route {
  std::string_view prefix;  // as the tables write it, without the trailing slash
  std::string_view folder;  // below the built art folder
};
// The same routes that the game's sprite atlases take.
constexpr Route kRoutes[] = {
    {"Sprites/kelm", "kelm"},
    {"Sprites/kelm_parts", "kelm_parts"},
    {"Sprites/Icons", "icons"},
};

const Route* RouteOf(std::string_view sprite) {
  for (const auto& route : kRoutes) {
    // The slash test separates prefixes that begin alike: "Sprites/kelm_parts/a" starts with
    // "Sprites/kelm", but its character 12 is '_', so the second route takes it. The size test
    // refuses an empty name after the slash.
    if (sprite.size() > route.prefix.size() + 1 && sprite.starts_with(route.prefix) &&
        sprite[route.prefix.size()] == '/') {
      return &route;
    }
  }
  return nullptr;
}

// Recurses through arrays and object values; object keys are not collected.
void CollectSprites(const nlohmann::json& j, std::set<std::string, std::less<>>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s.starts_with("Sprites/")) out.insert(s);
  } else if (j.is_structured()) {
    for (const auto& e : j)
      CollectSprites(e, out);
  }
}

}  // namespace

ArtIndex ArtIndex::Read(const fs::path& artFolder, Diagnostics& diagnostics) {
  ArtIndex index;
  index.folder_ = artFolder;
  const fs::path manifest = artFolder / "creatures.json";
  std::ifstream in(manifest, std::ios::binary);
  if (!in) {
    diagnostics.Error(manifest.string(), "cannot be read: build the creature art first");
    return index;
  }
  try {
    // A parse failure throws before anything is collected, so the index then lists no names.
    CollectSprites(nlohmann::json::parse(in), index.listed_);
  } catch (const nlohmann::json::exception& e) {
    diagnostics.Error(manifest.string(), std::string("is not valid JSON: ") + e.what());
  }
  return index;
}

std::optional<std::string> ArtIndex::CheckedFolder(std::string_view sprite) {
  const Route* route = RouteOf(sprite);
  if (!route) return std::nullopt;
  return std::string(route->prefix);
}

const std::set<std::string>& ArtIndex::CheckedFolders() {
  static const std::set<std::string> folders = [] {
    std::set<std::string> s;
    for (const auto& route : kRoutes)
      s.emplace(route.prefix);
    return s;
  }();
  return folders;
}

bool ArtIndex::Has(std::string_view sprite) const {
  if (listed_.contains(sprite)) return true;
  const Route* route = RouteOf(sprite);
  if (!route) return false;
  const std::string name(sprite.substr(route->prefix.size() + 1));
  // With an error code, a missing folder counts as not built instead of throwing.
  std::error_code ec;
  const fs::path folder = folder_ / route->folder;
  return fs::is_regular_file(folder / (name + ".svg"), ec) || fs::is_regular_file(folder / (name + ".png"), ec);
}

}  // namespace contentc
