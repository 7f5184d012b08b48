#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace artpack {

// The kinds of hand-drawn picture under content/art, each with its own canvas and rules.
enum class Kind {
  Icon,         // icons/: shop, button and currency icons, 128 or 64 square, outlined
  Background,   // backgrounds/: a whole scene behind the board, 540 x 960, opaque everywhere
  Floor,        // floors/: the board surface, 500 x 640, outlined
  FloorColumn,  // floors/: one lane stripe laid over a floor, 96 x 610
  Ui,           // ui/: effects and template pictures, any canvas; a name ending in "tile" repeats and may overlap
};

// One SVG source file and the kind it is checked as.
struct Picture {
  QString name;  // the file name without ".svg"; also the sprite name
  QString path;  // where it was read, for messages
  QByteArray text;
  Kind kind = Kind::Icon;
};

// The outline colour every outlined picture draws its thick strokes in.
inline constexpr const char* kOutlineColour = "#4A2E20";

// Board geometry shared by every floor: the stripes ("Column Image (1)", "(2)") lie over lanes 1 and 3
// of the five 96-wide lanes that fill the board's inner area (x 10..490, y 10..620).
inline constexpr int kFloorWidth = 500, kFloorHeight = 640;
inline constexpr int kColumnWidth = 96, kColumnHeight = 610;
inline constexpr int kColumnX[] = {106, 298};
inline constexpr int kColumnY = 10;

// The canvas size read from the root element's width and height; 0 x 0 when missing.
QSize CanvasOf(const QByteArray& svg);

// Everything wrong with a picture, each as "path: reason"; empty when it may ship. Checks the markup
// (only shapes, groups, gradients and local references; no text, images, clipping, masks or filters),
// the canvas of its kind, that the renderer takes it without a warning, that it draws something, that
// nothing leaves the canvas and, where the kind asks for it, the outline colour and full opacity.
std::vector<std::string> Check(const Picture& picture);

// Renders the picture's canvas into an image of the given size (transparent where nothing is drawn).
QImage Render(const QByteArray& svg, QSize sizePx);

}  // namespace artpack
