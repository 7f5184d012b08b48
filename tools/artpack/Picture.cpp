/*
 * Vets one SVG picture at a time and renders pictures to images. Check runs its tests from cheap
 * to costly: the markup through CheckMarkup, the canvas through CanvasOf and CanvasFits, the load
 * through QSvgRenderer, and last the pixels of a trial drawing. Faults gather in one list of
 * messages; a wrong canvas ends the run at once, and the pixel test starts only while the list is
 * empty. Render stands apart and judges nothing.
 */
#include "Picture.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <mutex>

namespace artpack {

namespace {

// What the game's SVG renderer draws faithfully. Text would go untranslated and unshaped; images,
// clipping, masks, patterns and filters are not drawn (or not alike on every Qt the game runs on).
const QSet<QString>& AllowedElements() {
  static const QSet<QString> allowed = {
      "svg",      "g",    "defs", "path", "circle",         "ellipse",        "rect",  "polygon",
      "polyline", "line", "use",  "stop", "linearGradient", "radialGradient", "title", "desc"};
  return allowed;
}

QString KindName(Kind kind) {
  switch (kind) {
    case Kind::Icon:
      return "icon";
    case Kind::Background:
      return "background";
    case Kind::Floor:
      return "floor";
    case Kind::FloorColumn:
      return "floor column";
    case Kind::Ui:
      return "ui picture";
  }
  return {};
}

// A size CanvasOf could not read arrives as the invalid QSize, -1 x -1, so it fails here for every
// kind, even Ui, which takes any positive size.
bool CanvasFits(Kind kind, QSize size) {
  switch (kind) {
    case Kind::Icon:
      return size == QSize(128, 128) || size == QSize(64, 64);
    case Kind::Background:
      return size == QSize(540, 960);
    case Kind::Floor:
      return size == QSize(kFloorWidth, kFloorHeight);
    case Kind::FloorColumn:
      return size == QSize(kColumnWidth, kColumnHeight);
    case Kind::Ui:
      return size.width() > 0 && size.height() > 0;
  }
  return false;
}

// The least share of the canvas a picture of the kind covers.
double MinCoverage(Kind kind) {
  switch (kind) {
    case Kind::Icon:
      return 0.12;
    case Kind::Background:
      return 0;  // its own rule: opaque everywhere
    case Kind::Floor:
      return 0.9;
    case Kind::FloorColumn:
      return 0.8;
    case Kind::Ui:
      return 0.03;
  }
  return 0;
}

// Collects what the SVG renderer warns about while it reads one picture.
class RendererWarnings {
 public:
  RendererWarnings() {
    std::lock_guard lock(Mutex());
    Current() = this;
    previous_ = qInstallMessageHandler(&Handle);
  }
  ~RendererWarnings() {
    std::lock_guard lock(Mutex());
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  QStringList messages;

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  // Qt takes a plain function pointer as its handler, with no room for an object, so Handle finds
  // the collecting instance through this static pointer.
  static RendererWarnings*& Current() {
    static RendererWarnings* current = nullptr;
    return current;
  }
  static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (Current()) Current()->messages << message;
  }
  QtMessageHandler previous_ = nullptr;
};

void CheckMarkup(const Picture& picture, std::vector<std::string>& faults) {
  const std::string where = picture.path.toStdString() + ": ";
  QXmlStreamReader xml(picture.text);
  // Ids and references are gathered over the whole document and compared only after the loop,
  // since a reference may come before the element that carries its id.
  QSet<QString> ids, references;
  bool outlined = false, root = true;
  static const QRegularExpression urlRef(R"(url\(#([^)]+)\))");
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString element = xml.name().toString();
    if (root && element != "svg") faults.push_back(where + "the root element is <" + element.toStdString() + ">");
    root = false;
    if (!AllowedElements().contains(element))
      faults.push_back(where + "line " + std::to_string(xml.lineNumber()) + ": <" + element.toStdString() +
                       "> is not drawn by the game (use shapes, groups and gradients only)");
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      // This is the local name without its prefix, so xlink:href is treated like href below.
      const QString name = attribute.name().toString(), value = attribute.value().toString();
      if (name == "id") ids.insert(value);
      if (name == "href") {
        if (!value.startsWith('#'))
          faults.push_back(where + "line " + std::to_string(xml.lineNumber()) + ": reference '" + value.toStdString() +
                           "' leaves the file");
        else
          references.insert(value.mid(1));
      }
      // Finds paint references inside any attribute: fill="url(#sky)" adds "sky", which must then
      // turn up as some element's id.
      for (const auto& match : urlRef.globalMatch(value))
        references.insert(match.captured(1));
      // The case of the hex digits does not matter, so #4a2e20 counts as well. One such stroke
      // anywhere in the picture is enough.
      if (name == "stroke" && value.compare(kOutlineColour, Qt::CaseInsensitive) == 0) outlined = true;
      if (name == "style")
        faults.push_back(where + "line " + std::to_string(xml.lineNumber()) +
                         ": write presentation attributes, not style=");
    }
  }
  // A parse error also ends the loop above, so ids after the broken spot are never seen and
  // references to them are reported too.
  if (xml.hasError())
    faults.push_back(where + "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
  for (const QString& id : references)
    if (!ids.contains(id)) faults.push_back(where + "reference to '#" + id.toStdString() + "' that no element has");
  if ((picture.kind == Kind::Icon || picture.kind == Kind::Floor) && !outlined)
    faults.push_back(where + "no stroke in the outline colour " + kOutlineColour);
}

}  // namespace

QSize CanvasOf(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    bool okW = false, okH = false;
    const int w = attributes.value("width").toInt(&okW), h = attributes.value("height").toInt(&okH);
    const QStringList box = attributes.value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
    // The comparison is textual and needs plain whole numbers parted by spaces. width="128"
    // height="128" viewBox="0 0 128 128" gives 128 x 128, while "128px" or a viewBox written with
    // commas gives the invalid size.
    const bool boxFits = box == QStringList{"0", "0", QString::number(w), QString::number(h)};
    return okW && okH && boxFits ? QSize(w, h) : QSize();
  }
  return {};
}

QImage Render(const QByteArray& svg, QSize sizePx) {
  QImage image(sizePx, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it has to be cleared before anything is painted
  // over it.
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The picture is fitted to the whole rectangle, so a size with other proportions than the canvas
  // stretches it.
  renderer.render(&painter, QRectF(QPointF(0, 0), sizePx));
  return image;
}

std::vector<std::string> Check(const Picture& picture) {
  std::vector<std::string> faults;
  const std::string where = picture.path.toStdString() + ": ";
  CheckMarkup(picture, faults);
  const QSize canvas = CanvasOf(picture.text);
  if (!CanvasFits(picture.kind, canvas)) {
    faults.push_back(where + "a " + KindName(picture.kind).toStdString() +
                     " needs its kind's canvas, with width, height and viewBox \"0 0 width height\" agreeing");
    // The scale below divides by the canvas size, so nothing further can run without a valid one.
    // Markup faults found so far are still returned.
    return faults;
  }
  RendererWarnings warnings;
  QSvgRenderer renderer(picture.text);
  if (!renderer.isValid()) faults.push_back(where + "the SVG renderer cannot read it");
  for (const QString& message : warnings.messages)
    faults.push_back(where + "the SVG renderer warns: " + message.toStdString());
  if (!faults.empty()) return faults;

  // Drawn at up to 256 px on the long side, inside a margin of a quarter of the canvas on every side,
  // so that anything that leaves the canvas shows in the margin.
  const double scale = std::min(1.0, 256.0 / std::max(canvas.width(), canvas.height()));
  const QSizeF margin(canvas.width() * 0.25, canvas.height() * 0.25);
  // A 500 x 640 floor has scale 0.4 and is drawn into 300 x 384 pixels: 200 x 256 for the canvas,
  // with margins of 50 and 64. Canvases of up to 256 pixels keep their own size.
  const QSize outer(qRound(canvas.width() * scale * 1.5), qRound(canvas.height() * scale * 1.5));
  QImage image(outer, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    // The block ends the painter before the pixels are read.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setViewBox(QRectF(QPointF(-margin.width(), -margin.height()), canvas + margin * 2));
    renderer.render(&painter, QRectF(QPointF(0, 0), outer));
  }
  // The canvas is the middle two thirds of the image, after a margin of one sixth. Taking one
  // pixel off each side leaves 198 x 254 of that floor's 200 x 256.
  const QRect canvasPx = QRectF(outer.width() / 6.0, outer.height() / 6.0, outer.width() / 1.5, outer.height() / 1.5)
                             .toAlignedRect()
                             .adjusted(1, 1, -1, -1);
  // The pixel ring between the two rectangles counts neither as covered nor as outside, so soft
  // edges on the border are no fault.
  const QRect tolerated = canvasPx.adjusted(-1, -1, 1, 1);
  long covered = 0, outside = 0, translucent = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (canvasPx.contains(x, y)) {
        // Nearly invisible pixels do not count as drawn. For a 128 px icon the area is 126 x 126 =
        // 15876 pixels, so the 12% minimum needs 1906 of them.
        covered += alpha > 8;
        // The rows and columns at the canvas edge are partly covered by anti-aliasing.
        if (alpha < 250 && canvasPx.adjusted(1, 1, -1, -1).contains(x, y)) ++translucent;
      } else if (!tolerated.contains(x, y) && alpha > 16) {
        ++outside;
      }
    }
  }
  const double coverage = double(covered) / (canvasPx.width() * canvasPx.height());
  // The tiny addend keeps floating-point rounding from failing a picture that lies exactly on its
  // minimum.
  if (coverage + 1e-9 < MinCoverage(picture.kind))
    faults.push_back(where + "draws on only " + std::to_string(int(coverage * 100)) + "% of its canvas");
  // Translucent pixels are counted for every kind but matter only here. Backgrounds in turn may
  // run past their canvas, as may ui pictures whose name ends in "tile".
  if (picture.kind == Kind::Background) {
    if (translucent) faults.push_back(where + "a background must be opaque everywhere");
  } else if (outside && !(picture.kind == Kind::Ui && picture.name.endsWith("tile"))) {
    faults.push_back(where + "leaves its canvas (" + std::to_string(outside) + " pixels outside)");
  }
  return faults;
}

}  // namespace artpack
