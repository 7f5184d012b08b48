#pragma once

#include <QtCore/QPointF>

namespace platform {

// The edges of a UI rectangle relative to its anchors, in layout units, y up.
class IUiRect {
 public:
  virtual ~IUiRect() = default;

  // Lower-left corner offset.
  virtual QPointF OffsetMin() const = 0;
  virtual void SetOffsetMin(QPointF offset) = 0;
  // Upper-right corner offset.
  virtual QPointF OffsetMax() const = 0;
  virtual void SetOffsetMax(QPointF offset) = 0;
  // The pivot's position relative to the anchors.
  virtual QPointF AnchoredPosition() const = 0;
  virtual void SetAnchoredPosition(QPointF position) = 0;
};

}  // namespace platform
