#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "shell/popup/Subcanvas.h"

namespace automation {

// The panel of the running order beside its plates: the time left and the reward. Its open state is
// what the board calls the order showing; an order marked to blink pulses its picture green.
class OrderInfo : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  Q_PROPERTY(bool blink MEMBER blink NOTIFY blinkChanged)
  Q_PROPERTY(float blinkSpeed MEMBER blinkSpeed)
  // The red and blue of the picture's tint; green and alpha stay 1.
  Q_PROPERTY(float tint READ Tint NOTIFY tintChanged)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  // The order area whose order the panel shows.
  Q_PROPERTY(QObject* orderPlateRect MEMBER orderPlateRect)

 public:
  using engine::Component::Component;

  bool IsOpen() const { return open; }
  Q_INVOKABLE void Open();
  Q_INVOKABLE void Close();
  // The panel's own control for ending the order.
  Q_INVOKABLE void TerminateOrder();
  float Tint() const { return tint; }
  // The tint at a moment of scaled game time: a triangle wave from 0.8 up to 1 and back, 0.4 s long at
  // speed 1.
  static float BlinkTint(double timeSec, float speed);

  bool blink = false;
  float blinkSpeed = 1;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<QObject> orderPlateRect;

 signals:
  void openChanged();
  void blinkChanged();
  void tintChanged();

 protected:
  void Update() override;

 private:
  bool open = false;
  float tint = 1;
};

}  // namespace automation
