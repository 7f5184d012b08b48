#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

namespace minigames {

class Mahjong;

// One straight segment of a link, from one playing-grid cell to the next turn. It is placed from the
// tiles' real centres, so it follows the board's scale and tilt and reaches one step into the empty
// ring around the layout. Its template pivots at its starting edge.
class MahjongLinkLine : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double alpha READ Alpha NOTIFY changed)
  // How often the line's pattern repeats along it: once every four thicknesses.
  Q_PROPERTY(double uvWidth READ UvWidth NOTIFY changed)

 public:
  using engine::Component::Component;

  // Cells as (row, column) of the playing grid with its ring.
  void AdjustLine(Mahjong* mahjong, int r0, int c0, int r1, int c1);
  void Adjust();
  void Reveal();
  double Alpha() const { return alpha; }
  double UvWidth() const { return uvWidth; }
  QPoint BeginIndex() const { return beginIndex; }
  QPoint EndIndex() const { return endIndex; }
  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }

 signals:
  void changed();

 private:
  QPoint beginIndex;  // x column, y row
  QPoint endIndex;
  QPointer<Mahjong> mahjong;
  double alpha = 0;
  double uvWidth = 0;
};

}  // namespace minigames
