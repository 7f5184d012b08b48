#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include "engine/Component.h"

namespace shell {

// A tiled background that drifts diagonally: the texture repeats `widthRepeatCount` times across,
// keeps square tiles for the canvas's shape, stays centred and moves one tile per time unit.
// The picture binds to `uvRect` (texture coordinates, 1 = one tile); see UvScrollImage.qml.
class UvAnimator : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double widthRepeatCount MEMBER widthRepeatCount)
  // The canvas whose shape the tiles follow.
  Q_PROPERTY(QQuickItem* canvas MEMBER canvas)
  Q_PROPERTY(double speed MEMBER speed)
  Q_PROPERTY(double uptime MEMBER uptimeSec)
  Q_PROPERTY(QRectF uvRect READ UvRect NOTIFY uvRectChanged)

 public:
  double widthRepeatCount = 1;
  QPointer<QQuickItem> canvas;
  double speed = 1;
  double uptimeSec = 0;

  QRectF UvRect() const { return uvRect_; }
  Q_INVOKABLE void AnimateBackground(double t);

  // The texture rectangle at drift t for `repeatCount` tiles across a canvas of that aspect (width / height).
  static QRectF UvRectAt(double t, double repeatCount, double canvasAspect);

 signals:
  void uvRectChanged();

 protected:
  void Update() override;

 private:
  QRectF uvRect_{0, 0, 1, 1};
};

}  // namespace shell
