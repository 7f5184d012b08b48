#pragma once

#include <functional>

#include <QString>

#include "shell/atlas/SpriteAtlas.h"

namespace shell {

// The game's sprite atlases by address: the part of the asset system that loads an atlas on first
// request and keeps it loaded. An atlas of the built game is a folder of pictures that the content
// build writes to share/kelmo/art/ beside the program's bin folder; the three built-in addresses are
//   "Resources Popups"        → art/icons       (popup and shop icons, "Sprites/Icons/...")
//   "Resources Kelmo (Whole)" → art/kelm        (whole item pictures, "Sprites/kelm/...")
//   "Resources Kelmo"         → art/kelm_parts  (item part pictures, "Sprites/kelm_parts/...")
class SpriteAtlases {
 public:
  SpriteAtlases() = delete;

  // Points an address at a folder (in resources, ":/...", or on disk), replacing what it named.
  static void Register(const QString& address, const QString& folder);
  // Back to the built-in table, nothing loaded; for tests.
  static void Reset();

  // The loaded atlas, loading it now when needed; null when its folder is not in the build. An address
  // the table does not know is first offered to the late-request listeners, which may hand over a
  // folder through the callback.
  static const SpriteAtlas* Load(const QString& address);

  using DeliverFolder = std::function<void(const QString& folder)>;
  using AtlasRequestHandler = std::function<void(const QString& tag, const DeliverFolder& deliver)>;
  // Listeners for requests of atlases that no table entry names.
  static int AddAtlasRequested(AtlasRequestHandler handler);
  static void RemoveAtlasRequested(int id);
};

}  // namespace shell
