/*
 * Gathers the SVG pictures of four folders, checks them and lays out the output in memory as a map
 * from relative path to bytes. Build first loads the pictures, then checks that the skins are
 * complete, and from the loaded texts derives the shop previews and a JSON manifest. Pictures are
 * combined by text: the root element is cut off, ids are renamed and the rest is put into a new
 * root. Faults gather in `errors`; Write doesn't look at them, so the caller decides whether a
 * faulty pack is written.
 */
#include "ArtPack.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace artpack {

namespace {

// nullopt means the file couldn't be opened and an error was added; an empty file gives an empty
// array instead.
std::optional<QByteArray> ReadFile(const QString& path, std::vector<std::string>& errors) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    errors.push_back(path.toStdString() + ": cannot be read: " + file.errorString().toStdString());
    return std::nullopt;
  }
  return file.readAll();
}

// The markup inside the root element, with every id renamed under `prefix`, so that two pictures
// can share one file.
QByteArray Inner(const QByteArray& svg, const QString& prefix) {
  QString text = QString::fromUtf8(svg);
  // Looking for '>' from "<svg" on steps over an XML declaration before it, and taking the last
  // "</svg>" keeps nested ones inside. The root needs a closing tag of its own and no '>' within
  // its attribute values.
  const qsizetype open = text.indexOf('>', text.indexOf("<svg")) + 1, close = text.lastIndexOf("</svg>");
  text = text.mid(open, close - open);
  // The three replacements belong together: renaming ids without their references would cut
  // pictures off from their gradients and clips. With prefix "c2_", id="a" becomes id="c2_a",
  // url(#a) becomes url(#c2_a) and href="#a" becomes href="#c2_a". An href without '#' stays as it
  // is.
  text.replace(QRegularExpression(R"(\bid="([^"]+)\")"), QStringLiteral("id=\"%1\\1\"").arg(prefix));
  text.replace(QRegularExpression(R"(url\(#([^)]+)\))"), QStringLiteral("url(#%1\\1)").arg(prefix));
  text.replace(QRegularExpression(R"(href="#([^"]+)\")"), QStringLiteral("href=\"#%1\\1\"").arg(prefix));
  return text.toUtf8();
}

// Declares xlink because the markup placed inside may use xlink:href and its own root, with the
// declaration, has been cut off.
QByteArray Root(QSize sizePx, QRect view) {
  return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(width="%1" height="%2" viewBox="%3 %4 %5 %6">)")
      .arg(sizePx.width())
      .arg(sizePx.height())
      .arg(view.x())
      .arg(view.y())
      .arg(view.width())
      .arg(view.height())
      .toUtf8();
}

// The square of each background the shop shows: the top, where the sky says the most (sun, moon, planet,
// rainbow), or the lower half, where the ground and its props do.
constexpr int kPreviewTop[kBackgroundCount] = {0, 420, 0, 420, 420, 420, 420, 0, 0, 420, 420, 200, 0, 420, 420, 420};

QJsonObject Rect(int x, int y, int w, int h) {
  return {{"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

// Built from the constants alone, so it lists each skin index whether or not its picture was
// found.
QByteArray Manifest() {
  QJsonArray backgrounds, floors;
  for (int i = 0; i < kBackgroundCount; ++i)
    backgrounds.append(QJsonObject{{"index", i},
                                   {"type", kBackgroundTypes[i]},
                                   {"file", "backgrounds/" + BackgroundName(i) + ".svg"},
                                   {"preview", "Sprites/Icons/skin_" + BackgroundName(i)}});
  for (int i = 0; i < kFloorCount; ++i) {
    // The columns of a floor share one picture file and differ in name and position; the names
    // count from 1, the loop from 0.
    QJsonArray columns;
    for (int c = 0; c < int(std::size(kColumnX)); ++c)
      columns.append(QJsonObject{{"name", QStringLiteral("Column Image (%1)").arg(c + 1)},
                                 {"file", "floors/" + ColumnName(i) + ".svg"},
                                 {"rect", Rect(kColumnX[c], kColumnY, kColumnWidth, kColumnHeight)}});
    floors.append(QJsonObject{{"index", i},
                              {"type", kFloorTypes[i]},
                              {"file", "floors/" + FloorName(i) + ".svg"},
                              {"columns", columns},
                              {"preview", "Sprites/Icons/skin_" + FloorName(i)}});
  }
  const QJsonObject root{{"backgroundSize", Rect(0, 0, 540, 960)},
                         {"floorSize", Rect(0, 0, kFloorWidth, kFloorHeight)},
                         {"backgrounds", backgrounds},
                         {"floors", floors}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace

QString BackgroundName(int index) {
  return QStringLiteral("background_%1").arg(index, 2, 10, QChar('0'));
}
QString FloorName(int index) {
  return QStringLiteral("floor_%1").arg(index, 2, 10, QChar('0'));
}
QString ColumnName(int index) {
  return FloorName(index) + "_column";
}

// The old root goes with all its attributes, so a fill or style set there is lost. The empty
// prefix leaves ids unchanged, which is enough for a single picture.
QByteArray Reframed(const QByteArray& svg, QSize sizePx, QRect view) {
  return Root(sizePx, view) + Inner(svg, "") + "</svg>\n";
}

// The same column markup is inserted several times, so each copy gets its own prefix (c0_, c1_
// ...) and the floor gets f_; otherwise their ids would clash within the one document.
QByteArray FloorWithColumns(const QByteArray& floor, const QByteArray& column) {
  QByteArray out = Root({kFloorWidth, kFloorHeight}, {0, 0, kFloorWidth, kFloorHeight}) + Inner(floor, "f_");
  for (int c = 0; c < int(std::size(kColumnX)); ++c)
    out += QStringLiteral("<g transform=\"translate(%1 %2)\">").arg(kColumnX[c]).arg(kColumnY).toUtf8() +
           Inner(column, QStringLiteral("c%1_").arg(c)) + "</g>";
  return out + "</svg>\n";
}

// Gives nullptr if there is no such picture. The pointer leads into `pictures`, so Build calls
// this after the last push_back.
const Picture* ArtPack::Find(Kind kind, const QString& name) const {
  for (const Picture& p : pictures)
    if (p.kind == kind && p.name == name) return &p;
  return nullptr;
}

ArtPack ArtPack::Build(const QString& contentArt) {
  ArtPack pack;
  static const QRegularExpression spriteName("^[a-z][A-Za-z0-9_]*$");
  const struct {
    const char* folder;
    Kind kind;
  } folders[] = {{"icons", Kind::Icon}, {"backgrounds", Kind::Background}, {"floors", Kind::Floor}, {"ui", Kind::Ui}};
  for (const auto& [folder, folderKind] : folders) {
    const QDir dir(contentArt + "/" + folder);
    for (const QFileInfo& info : dir.entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
      Picture picture{info.completeBaseName(), info.filePath(), {}, folderKind};
      // The folder gives a floor column the kind Floor; the suffix of its name sets it apart, so
      // that Find can tell the two.
      if (folderKind == Kind::Floor && picture.name.endsWith("_column")) picture.kind = Kind::FloorColumn;
      if (folderKind != Kind::Ui && !spriteName.match(picture.name).hasMatch()) {
        pack.errors.push_back(info.filePath().toStdString() +
                              ": a sprite name starts with a small letter and holds letters, digits and _ only");
        continue;
      }
      const auto text = ReadFile(info.filePath(), pack.errors);
      if (!text) continue;
      picture.text = *text;
      auto faults = Check(picture);
      if (faults.empty()) {
        pack.files[QString(folder) + "/" + info.fileName()] = picture.text;
      } else {
        pack.errors.insert(pack.errors.end(), faults.begin(), faults.end());
      }
      // A picture with faults is still kept here, though not in `files`, so the skin check below
      // doesn't also call it missing. The move comes last because `files` needs its copy of the
      // text first.
      pack.pictures.push_back(std::move(picture));
    }
  }

  // Every skin index is drawn, and nothing else sits among them.
  QSet<QString> skins;
  for (int i = 0; i < kBackgroundCount; ++i)
    skins << BackgroundName(i);
  for (int i = 0; i < kFloorCount; ++i)
    skins << FloorName(i) << ColumnName(i);
  for (const Picture& p : pack.pictures)
    if ((p.kind == Kind::Background || p.kind == Kind::Floor || p.kind == Kind::FloorColumn) && !skins.contains(p.name))
      pack.errors.push_back(p.path.toStdString() + ": not a skin name (" + BackgroundName(0).toStdString() + ", " +
                            FloorName(0).toStdString() + ", " + ColumnName(0).toStdString() + " ...)");
  const QSize preview(128, 128);
  for (int i = 0; i < kBackgroundCount; ++i) {
    const Picture* bg = pack.Find(Kind::Background, BackgroundName(i));
    if (!bg) {
      pack.errors.push_back(contentArt.toStdString() + "/backgrounds: " + BackgroundName(i).toStdString() + ".svg (" +
                            kBackgroundTypes[i] + ") is missing");
      continue;
    }
    // The view is a 540 square starting at the given height: 420 reaches exactly to the bottom of
    // the 960 canvas, 200 shows 200 to 740.
    pack.files["icons/skin_" + bg->name + ".svg"] = Reframed(bg->text, preview, {0, kPreviewTop[i], 540, 540});
  }
  for (int i = 0; i < kFloorCount; ++i) {
    const Picture* floor = pack.Find(Kind::Floor, FloorName(i));
    const Picture* column = pack.Find(Kind::FloorColumn, ColumnName(i));
    if (!floor || !column) {
      // One message per index: if both pictures are missing, the floor is the one named.
      pack.errors.push_back(contentArt.toStdString() +
                            "/floors: " + (floor ? ColumnName(i) : FloorName(i)).toStdString() + ".svg (" +
                            kFloorTypes[i] + ") is missing");
      continue;
    }
    // The view is a square as wide as the floor, taken from its top, so it fills the square
    // preview without distortion.
    pack.files["icons/skin_" + floor->name + ".svg"] =
        Reframed(FloorWithColumns(floor->text, column->text), preview, {0, 0, kFloorWidth, kFloorWidth});
  }
  pack.files["skins.json"] = Manifest();
  return pack;
}

// Stops at the first failure; files written before it stay in place.
bool ArtPack::Write(const QString& outDir) {
  for (const auto& [path, bytes] : files) {
    const QString target = outDir + "/" + path;
    QDir().mkpath(QFileInfo(target).path());
    QSaveFile file(target);
    // commit runs only after the whole content was taken. Until then QSaveFile writes to a
    // temporary file, so a failure leaves an earlier target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
      errors.push_back(target.toStdString() + ": cannot be written: " + file.errorString().toStdString());
      return false;
    }
  }
  return true;
}

}  // namespace artpack
