#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>

#include "engine/Component.h"

namespace shell {

// Scales a polygon collider's points, either to a half-width of one (so that the owner's scale sets
// the size) or by a hand-set factor.
class PolygonColliderResizer : public engine::Component {
  Q_OBJECT
  // Any object with a `points` property (a list of points).
  Q_PROPERTY(QObject* polygonCollider MEMBER polygonCollider)
  Q_PROPERTY(double manualScaleFactor MEMBER manualScaleFactor)

 public:
  QPointer<QObject> polygonCollider;
  double manualScaleFactor = 1;

  Q_INVOKABLE void ResizeScaleFactor(double factor);
  // To half-width 1; a collider of no width is left alone with a warning.
  Q_INVOKABLE void Resize();
  Q_INVOKABLE void ResizeManually() { ResizeScaleFactor(manualScaleFactor); }

  static QList<QPointF> Scaled(const QList<QPointF>& points, double factor);
  // Half the horizontal extent of the points' bounds; 0 for none.
  static double HalfWidth(const QList<QPointF>& points);

 private:
  QList<QPointF> Points() const;
  void SetPoints(const QList<QPointF>& points);
};

}  // namespace shell
