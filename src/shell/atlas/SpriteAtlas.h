#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QUrl>

namespace shell {

// One picture of an atlas.
struct Sprite {
  QString name;
  QUrl url;
};

// A sprite atlas of this build: a folder of pictures, one sprite per SVG or PNG file named after the
// sprite ("shop_item_006.svg" is the sprite shop_item_006; SVG wins when both exist).
class SpriteAtlas {
 public:
  // Reads the folder's list of pictures; none when the folder does not exist.
  static std::optional<SpriteAtlas> FromFolder(const QString& address, const QString& folder);

  const QString& Address() const { return address_; }
  std::optional<Sprite> GetSprite(const QString& name) const;
  qsizetype SpriteCount() const { return sprites_.size(); }

 private:
  QString address_;
  QHash<QString, QUrl> sprites_;
};

}  // namespace shell
