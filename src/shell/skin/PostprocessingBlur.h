#pragma once

#include "engine/Component.h"

namespace shell {

// The idle blur: after `blurWatchdogTime` seconds of game time with no touch, held mouse button or
// held key, the screen freezes into one blurred picture and every open popup is closed (except while
// a progress message is up). Any input ends the blur at the next frame. Disabled, it watches nothing.
// The template captures the scene once when `enableBlur` turns on and shows that picture blurred.
class PostprocessingBlur : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool enableBlur READ EnableBlur NOTIFY blurChanged)
  Q_PROPERTY(double blurWatchdogTime READ BlurWatchdogTime WRITE SetBlurWatchdogTime)
  // Counts the captures asked for; the template takes a new picture whenever it changes.
  Q_PROPERTY(int captureCount READ CaptureCount NOTIFY captureRequested)

 public:
  using engine::Component::Component;

  bool EnableBlur() const { return enableBlur; }
  double BlurWatchdogTime() const { return blurWatchdogTime; }
  void SetBlurWatchdogTime(double seconds) { blurWatchdogTime = seconds; }
  int CaptureCount() const { return captureCount; }

  // The board forwards its touches here.
  Q_INVOKABLE void UpdateLastTouchTime();
  void ActivateWatchdog();
  void DeactivateWatchdog();

  // The size of the two reduced blur stages for a screen: a 32nd of each side.
  static int ReducedSize(int screenSide) { return screenSide / 32; }

 signals:
  void blurChanged();
  void captureRequested();

 protected:
  void Awake() override { UpdateLastTouchTime(); }
  void Update() override;
  void OnApplicationPause(bool paused) override {
    (void)paused;
    UpdateLastTouchTime();
  }

 private:
  void UpdateState();

  double lastTouchTime = 0;
  double blurWatchdogTime = 10;
  bool enableBlur = false;
  int captureCount = 0;
};

}  // namespace shell
