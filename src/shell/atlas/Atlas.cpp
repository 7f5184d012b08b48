/*
 * Resolves a picture path to a sprite in two steps: the prefix table gives an atlas name, and the
 * last path segment is looked up in the atlas that SpriteAtlases returns. QML callers enter
 * through spriteUrl, which turns a failed lookup into a placeholder. Art outside the atlases goes
 * through artUrl, which only builds a file address and does not check that the file exists.
 */
#include "shell/atlas/Atlas.h"

#include <QCoreApplication>
#include <QDir>

#include <QSet>

#include "engine/Log.h"
#include "shell/atlas/SpriteAtlases.h"

namespace shell {

std::optional<QString> Atlas::AtlasOf(const QString& path) {
  for (const Route& route : kRoutes) {
    if (path.startsWith(QLatin1String(route.prefix))) return QString::fromLatin1(route.atlas);
  }
  return std::nullopt;
}

// Folders below the prefix are dropped, so "Sprites/Icons/a/b" asks for "b"; a path ending in "/"
// gives an empty name.
QString Atlas::SpriteName(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? path : path.mid(slash + 1);
}

std::optional<Sprite> Atlas::Load(const QString& path) {
  const std::optional<QString> atlas = AtlasOf(path);
  if (!atlas) return std::nullopt;
  return LoadAtlasSprite(path, *atlas);
}

std::optional<Sprite> Atlas::LoadAtlasSprite(const QString& path, const QString& atlasName) {
  const QString name = SpriteName(path);
  const SpriteAtlas* atlas = SpriteAtlases::Load(atlasName);
  if (!atlas) {
    engine::Log::Error(QStringLiteral("Atlas.LoadAtlasSprite: Cannot find sprite name '%1'. Atlas is null!").arg(name));
    return std::nullopt;
  }
  std::optional<Sprite> sprite = atlas->GetSprite(name);
  if (!sprite) {
    // Said once per picture: a list of missing pictures would otherwise repeat every refresh.
    static QSet<QString> reported;
    // The atlas name is part of the key, so the same sprite name missing from two atlases is
    // reported for both.
    const QString key = atlasName + QLatin1Char('/') + name;
    if (!reported.contains(key)) {
      reported.insert(key);
      engine::Log::Warning(QStringLiteral("Atlas '%1' has no sprite '%2'").arg(atlasName, name));
    }
  }
  return sprite;
}

QUrl Atlas::MissingSpriteUrl() {
  return QUrl(QStringLiteral("qrc:/kelmo/art/ui/missing-sprite.svg"));
}

QUrl Atlas::spriteUrl(const QString& path) const {
  // Tested before Load, whose empty result alone could not tell a foreign path from a missing
  // sprite.
  if (!AtlasOf(path)) return {};
  const std::optional<Sprite> sprite = Load(path);
  return sprite ? sprite->url : MissingSpriteUrl();
}

}  // namespace shell

namespace shell {

QUrl Atlas::artUrl(const QString& relativePath) const {
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kelmo/art"))
                                 .absoluteFilePath(relativePath));
}

}  // namespace shell
