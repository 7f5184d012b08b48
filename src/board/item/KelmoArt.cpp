/*
 * Turns levels and sprite paths into a body scale, a sprite path or an image URL for the item
 * pictures. Scales come from a JSON manifest held for the whole run; paths are built from text
 * alone, so only UrlOf finds out whether a picture exists.
 */
#include "board/item/KelmoArt.h"

#include <unordered_map>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/tables/DataSet.h"
#include "shell/atlas/Atlas.h"

namespace board::KelmoArt {

namespace {

std::unordered_map<int, double> ReadSizes() {
  std::unordered_map<int, double> sizes;
  QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kelmo/art/creatures.json"));
  if (!file.open(QIODevice::ReadOnly)) return sizes;
  const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
  for (const char* list : {"levels", "legends"}) {
    for (const QJsonValue& entry : manifest.value(QLatin1String(list)).toArray()) {
      const QJsonObject row = entry.toObject();
      // A row without a size counts as scale 1, and a level listed twice keeps its later row.
      sizes[row.value(QLatin1String("level")).toInt()] = row.value(QLatin1String("size")).toDouble(1);
    }
  }
  return sizes;
}

}  // namespace

double SizeOfLevel(int level) {
  // Filled on the first call only, so a manifest that cannot be opened then leaves every level at
  // 1 until restart.
  static const std::unordered_map<int, double> sizes = ReadSizes();
  const auto it = sizes.find(level);
  return it == sizes.end() ? 1 : it->second;
}

QString WholeSpriteOfLevel(int level) {
  if (level >= 1 && level <= core::DataSet::KelmoDataCount) {
    return QStringLiteral("Sprites/kelm/kelm_00_%1").arg(level - 1, 3, 10, QLatin1Char('0'));
  }
  // Legend levels count down while their picture numbers count up from 2: level -3 gives 4, so the
  // name ends in "-04".
  if (level <= -1 && level >= -core::DataSet::LegendKelmoDataCount) {
    return QStringLiteral("Sprites/kelm/kelm_-%1").arg(-level + 1, 2, 10, QLatin1Char('0'));
  }
  return {};
}

QString PartsOf(const QString& wholeSprite) {
  if (wholeSprite.isEmpty()) return {};
  return QStringLiteral("Sprites/kelm_parts/") + shell::Atlas::SpriteName(wholeSprite);
}

QString ToppingOf(const QString& costumeSprite) {
  // Without this test an empty path would come out as the bare name "_topping".
  if (costumeSprite.isEmpty()) return {};
  return PartsOf(costumeSprite) + QStringLiteral("_topping");
}

QUrl UrlOf(const QString& sprite) {
  if (sprite.isEmpty() || !shell::Atlas::AtlasOf(sprite)) return {};
  const std::optional<shell::Sprite> loaded = shell::Atlas::Load(sprite);
  return loaded ? loaded->url : shell::Atlas::MissingSpriteUrl();
}

}  // namespace board::KelmoArt
