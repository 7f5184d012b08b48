#pragma once

#include <QColor>

#include "engine/Component.h"

namespace shell {

// A colour overlay that pulses during the tapping phase of a fever and changes hue now and then;
// fully transparent at any other time. The overlay image binds its colour to `color`.
class AlphaPing : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)
  Q_PROPERTY(double maxAlpha MEMBER maxAlpha)
  Q_PROPERTY(double speed MEMBER speed)
  Q_PROPERTY(double colorChangeInterval MEMBER colorChangeIntervalSec)
  Q_PROPERTY(QColor targetColor MEMBER targetColor)

 public:
  QColor Color() const { return color_; }

  double maxAlpha = 1;
  double speed = 1;
  double colorChangeIntervalSec = 1;
  QColor targetColor = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1);

 signals:
  void colorChanged();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine ChangeColorPeriodically();
  void SetColor(const QColor& color);

  QColor color_ = QColor::fromRgbF(0, 0, 0, 0);
};

}  // namespace shell
