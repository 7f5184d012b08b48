#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace automation {

// The sign of the fast automatic merge: it rises into view for a moment each time a tap spends a
// machine's charge on merging its newborn items, and sinks back half out of sight afterwards.
class FastAutoMerger : public engine::Component {
  Q_OBJECT
  // The sign's picture, placed where it shows in full.
  Q_PROPERTY(QQuickItem* image MEMBER image)
  Q_PROPERTY(double smoothTime MEMBER smoothTime)
  Q_PROPERTY(double revealTime MEMBER revealTime)
  Q_PROPERTY(bool revealed READ Revealed NOTIFY revealedChanged)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> image;
  double smoothTime = 0.05;
  double revealTime = 1;

  // Shows the sign for `revealTime` seconds of game time.
  Q_INVOKABLE void Reveal();
  // Puts it away at once.
  Q_INVOKABLE void Hide();
  bool Revealed() const { return revealRemainTime > 0; }

 signals:
  void revealedChanged();

 protected:
  void Start() override;
  void Update() override;

 private:
  QPointF hiddenRectPos;
  QPointF revealRectPos;
  QPointF targetRectPos;
  QPointF rectPosVel;
  double revealRemainTime = 0;
};

}  // namespace automation
