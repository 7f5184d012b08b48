#pragma once

#include <QColor>

#include "engine/Component.h"

namespace shell {

// Flashes a border to lead the eye (the shop revealing a product): a few quick pulses from the resting
// colour to the bright one, ending at rest. The border's pictures bind their colour to `color`.
class GuideBorder : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QColor inactiveColor MEMBER inactiveColor)
  Q_PROPERTY(QColor activeColor MEMBER activeColor)
  Q_PROPERTY(double flashSpeed MEMBER flashSpeed)
  Q_PROPERTY(double t MEMBER t)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)

 public:
  // A flash lasts this long at flash speed 1.
  static constexpr double kFlashLength = 2.5;
  // Pulses come every π / kPulseRate seconds.
  static constexpr double kPulseRate = 5;

  QColor inactiveColor = QColor::fromRgbF(0, 0, 0, 0);
  QColor activeColor = QColor::fromRgbF(1, 0, 1, 1);
  double flashSpeed = 1;
  double t = 0;

  QColor Color() const { return color_; }
  Q_INVOKABLE void Flash() { t = kFlashLength; }

 signals:
  void colorChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetColor(const QColor& color);

  QColor color_ = QColor::fromRgbF(0, 0, 0, 0);
};

}  // namespace shell
