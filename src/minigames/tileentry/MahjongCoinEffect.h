#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace minigames {

// A coin flying from its slot in the coin row to the cost picture of a stage button, trailing
// sparkles. It sits on the root of its template, made in the effects layer; its place follows the two
// pictures every frame on the game clock, and the view draws the coin at `position`.
class MahjongCoinEffect : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double targetMoveSpeed MEMBER targetMoveSpeed)
  Q_PROPERTY(double positionNormalized READ PositionNormalized NOTIFY moved)
  // The coin's centre in the coordinates of the layer that holds the effect.
  Q_PROPERTY(QPointF position READ Position NOTIFY moved)
  Q_PROPERTY(bool emitting READ Emitting NOTIFY emittingChanged)

 public:
  using engine::Component::Component;

  static constexpr double TargetValue = 1;

  // Flights per second; 1 / 1.5 s a flight by default.
  double targetMoveSpeed = 1.5;

  // Where the coin starts and lands; it starts still at the start, sparkling.
  void SetInitialParameters(QQuickItem* startRt, QQuickItem* endRt);
  void StartTravel() { moveSpeed = targetMoveSpeed; }
  bool Traveling() const { return positionNormalized >= TargetValue; }
  // Stops the sparkles; the coin's object goes once the last of them has faded, `fadeSeconds` later.
  void StopEmit(double fadeSeconds = 3);
  // The centre of a picture in the effect layer's coordinates.
  QPointF RectTransformCenterToWorldPosition(const QQuickItem* rt) const;
  void UpdatePosition();

  double PositionNormalized() const { return positionNormalized; }
  QPointF Position() const { return position; }
  bool Emitting() const { return emitting; }

 signals:
  void moved();
  void emittingChanged();

 protected:
  void Update() override;

 private:
  QPointer<QQuickItem> startRt;
  QPointer<QQuickItem> endRt;
  double positionNormalized = 0;
  double moveSpeed = 0;
  QPointF position;
  bool emitting = false;
  double destroyInSeconds = -1;
};

}  // namespace minigames
