/*
 * Adapts the board's vector smoothing to doubles and points by packing the values into a QVector3D
 * and unpacking the result. The velocity is passed by reference and written back, so the caller
 * must keep one per animated value between frames.
 */
#include "devtools/tester/SmoothDamp.h"

#include <QVector3D>

#include "board/effects/SmoothDamp.h"

namespace devtools {

// The board's smoothing, on the finger's plain numbers and points.
double SmoothDamp(double current, double target, double& velocity, double smoothTimeSec, double deltaSec) {
  QVector3D v(static_cast<float>(velocity), 0, 0);
  const QVector3D next =
      board::SmoothDamp(QVector3D(static_cast<float>(current), 0, 0), QVector3D(static_cast<float>(target), 0, 0), v,
                        static_cast<float>(smoothTimeSec), static_cast<float>(deltaSec));
  velocity = v.x();
  // With no time elapsed the input is returned as it was, without the rounding of a trip through
  // float.
  return deltaSec <= 0 ? current : next.x();
}

QPointF SmoothDamp(QPointF current, QPointF target, QPointF& velocity, double smoothTimeSec, double deltaSec) {
  QVector3D v(static_cast<float>(velocity.x()), static_cast<float>(velocity.y()), 0);
  const QVector3D next =
      board::SmoothDamp(QVector3D(static_cast<float>(current.x()), static_cast<float>(current.y()), 0),
                        QVector3D(static_cast<float>(target.x()), static_cast<float>(target.y()), 0), v,
                        static_cast<float>(smoothTimeSec), static_cast<float>(deltaSec));
  velocity = QPointF(v.x(), v.y());
  return deltaSec <= 0 ? current : QPointF(next.x(), next.y());
}

}  // namespace devtools
