/*
 * Builds an atlas by listing a folder once and mapping file names to addresses; the pictures
 * themselves are not opened. GetSprite then answers from that map, so files added later stay
 * unseen until the folder is read again.
 */
#include "shell/atlas/SpriteAtlas.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

QUrl UrlOf(const QFileInfo& file) {
  const QString path = file.filePath();
  // ":/art/x.svg" becomes "qrc:/art/x.svg", the form QML can load.
  if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(file.absoluteFilePath());
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::FromFolder(const QString& address, const QString& folder) {
  const QDir dir(folder);
  // An empty name needs its own test, because QDir would take it as the current directory.
  if (folder.isEmpty() || !dir.exists()) return std::nullopt;
  SpriteAtlas atlas;
  atlas.address_ = address;
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    const QString name = file.completeBaseName();
    const bool svg = file.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    if (svg || !atlas.sprites_.contains(name)) atlas.sprites_.insert(name, UrlOf(file));
  }
  return atlas;
}

std::optional<Sprite> SpriteAtlas::GetSprite(const QString& name) const {
  const auto it = sprites_.constFind(name);
  if (it == sprites_.constEnd()) return std::nullopt;
  return Sprite{name, it.value()};
}

}  // namespace shell
