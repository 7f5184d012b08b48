#pragma once

#include <QUrl>

#include "engine/Component.h"

namespace progression {

// The wanted item's picture on a waiting plate: the item itself when the player has reached its
// level, else a dark silhouette; it pulses gently either way.
class LabMachinePlateKelmoImage : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QUrl sprite READ Sprite NOTIFY changed)
  Q_PROPERTY(bool revealed READ Revealed NOTIFY changed)
  Q_PROPERTY(double pulseAlpha READ PulseAlpha NOTIFY pulsed)

 public:
  using engine::Component::Component;

  QUrl Sprite() const { return sprite; }
  void SetSprite(const QUrl& url);
  bool Revealed() const { return revealed; }
  void SetRevealed(bool on);
  double PulseAlpha() const { return pulseAlpha; }
  // 0.1 .. 0.4 and back every 0.4 s.
  static double PulseAt(double timeSec);

 signals:
  void changed();
  void pulsed();

 protected:
  void Update() override;

 private:
  QUrl sprite;
  bool revealed = false;
  double pulseAlpha = 0.1;
};

}  // namespace progression
