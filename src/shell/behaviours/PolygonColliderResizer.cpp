/*
 * Reads the collider's points through its property, multiplies them about the origin and writes
 * them back. Resize derives the factor from the points' width, while the other ways in take it as
 * given, so their repeated calls compound.
 */
#include "shell/behaviours/PolygonColliderResizer.h"

#include <algorithm>

#include <QVariantList>

#include "engine/Log.h"

namespace shell {

QList<QPointF> PolygonColliderResizer::Scaled(const QList<QPointF>& points, double factor) {
  QList<QPointF> out;
  out.reserve(points.size());
  for (const QPointF& p : points)
    out.append(p * factor);
  return out;
}

// Only x counts: points from x = −3 to x = 5 give (5 + 3) / 2 = 4, and Resize then scales both
// axes by 1 / 4, which keeps the shape's proportions.
double PolygonColliderResizer::HalfWidth(const QList<QPointF>& points) {
  if (points.isEmpty()) return 0;
  const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  return (hi->x() - lo->x()) / 2;
}

QList<QPointF> PolygonColliderResizer::Points() const {
  QList<QPointF> points;
  if (!polygonCollider) return points;
  const QVariant value = polygonCollider->property("points");
  if (value.canConvert<QList<QPointF>>()) return value.value<QList<QPointF>>();
  for (const QVariant& p : value.toList())
    points.append(p.toPointF());
  return points;
}

// The collider must be set before this is called; ResizeScaleFactor checks it.
void PolygonColliderResizer::SetPoints(const QList<QPointF>& points) {
  // Written back in the property's own form: a typed list from C++, a plain list from QML.
  if (polygonCollider->property("points").metaType() == QMetaType::fromType<QList<QPointF>>()) {
    polygonCollider->setProperty("points", QVariant::fromValue(points));
    return;
  }
  QVariantList list;
  for (const QPointF& p : points)
    list.append(p);
  polygonCollider->setProperty("points", list);
}

void PolygonColliderResizer::ResizeScaleFactor(double factor) {
  if (!polygonCollider) return;
  SetPoints(Scaled(Points(), factor));
}

void PolygonColliderResizer::Resize() {
  if (!polygonCollider) return;
  const double half = HalfWidth(Points());
  // Zero stands for an empty list as well as for points on one vertical line, and would make 1 /
  // half infinite.
  if (half <= 0) {
    engine::Log::Warning(QStringLiteral("PolygonColliderResizer.Resize(): the collider has no width; left as it is"));
    return;
  }
  ResizeScaleFactor(1 / half);
}

}  // namespace shell
