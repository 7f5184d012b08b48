#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QUrl>

#include "shell/atlas/SpriteAtlas.h"

namespace shell {

// Turns the picture paths of game tables and code ("Sprites/kelm/kelm_00_007") into sprites of the
// three atlases: the leading folder picks the atlas, the last path segment names the sprite. Nothing
// is cached here; the atlases stay loaded in SpriteAtlases.
// In QML, the singleton `Atlas` gives `Atlas.spriteUrl(path)` for an Image's source.
class Atlas : public QObject {
  Q_OBJECT

 public:
  // Path prefixes and their atlases, tested in this order (whole leading text, so "Sprites/kelm_parts/"
  // never matches "Sprites/kelm/").
  struct Route {
    const char* prefix;
    const char* atlas;
  };
  static constexpr Route kRoutes[] = {
      {"Sprites/Icons/", "Resources Popups"},
      {"Sprites/kelm/", "Resources Kelmo (Whole)"},
      {"Sprites/kelm_parts/", "Resources Kelmo"},
  };

  using QObject::QObject;

  // The sprite of a picture path; none for a path outside the listed folders (silently) or a missing
  // atlas or sprite (with a log line).
  static std::optional<Sprite> Load(const QString& path);
  static std::optional<Sprite> LoadAtlasSprite(const QString& path, const QString& atlasName);

  // The atlas address of a path, by the table above.
  static std::optional<QString> AtlasOf(const QString& path);
  // The part after the last "/", or the whole path.
  static QString SpriteName(const QString& path);
  // The picture shown where an atlas picture is missing: a soft dotted star, never a blank box.
  static QUrl MissingSpriteUrl();

  // For QML: the sprite's picture; the missing-sprite picture when the path names an atlas but the
  // sprite cannot be had; an empty address (no picture) for a path outside the atlases.
  Q_INVOKABLE QUrl spriteUrl(const QString& path) const;
  // A picture of the built art by its path below the art folder, e.g. "backgrounds/background_00.svg".
  Q_INVOKABLE QUrl artUrl(const QString& relativePath) const;
};

}  // namespace shell
