#include "shell/message/ShortMessage.h"

#include <algorithm>

#include "engine/Time.h"
#include "shell/sound/Sound.h"

namespace shell {

namespace {
constexpr double kNominalFrameSeconds = 1.0 / 60;
}  // namespace

void Toast(const QString& text, bool isError) {
  if (platform::IPlatformShortMessage* toast = ShortMessage::Instance.Get()) toast->Show(text, isError);
}

void ShortMessage::Show(const QString& msg, bool isError) {
  shown_ = true;
  warning_ = isError;
  emit changed();
  if (playingAnimation_) StopRoutine(playingAnimation_);
  playingAnimation_ = StartRoutine(ShowAnimation(msg));
  if (playErrorSound) {
    playErrorSound();
  } else {
    Sound::PlayError();
  }
}

void ShortMessage::SetText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  emit changed();
}

void ShortMessage::SetScale(double x, double y) {
  if (scaleX_ == x && scaleY_ == y) return;
  scaleX_ = x;
  scaleY_ = y;
  emit changed();
}

engine::Routine ShortMessage::ShowAnimation(QString msg) {
  SetText(QString());
  // The step is fixed for the whole animation, from the frame that started it. A toast raised while
  // the clock stands (before the first frame) still stretches in at the pace of an ordinary frame.
  double frameSeconds = engine::Time::deltaTime;
  if (frameSeconds <= 0)
    frameSeconds = engine::Time::unscaledDeltaTime > 0 ? engine::Time::unscaledDeltaTime : kNominalFrameSeconds;
  const double step = frameSeconds / stretchTime;

  double t = 0;
  while (t < 1) {
    SetScale(1, std::clamp(t, 0.0, 1.0));
    t += step;
    if (t > 0.5) SetText(msg);
    co_await engine::NextFrame();
  }
  SetScale(1, 1);
  co_await engine::Seconds(visibleTime);

  t = 0;
  do {
    SetScale(1, std::clamp(1 - t, 0.0, 1.0));
    t += step;
    if (t > 0.5) SetText(QString());
    co_await engine::NextFrame();
  } while (t < 1);

  SetScale(0, 0);
  shown_ = false;
  emit changed();
  playingAnimation_ = {};
}

}  // namespace shell
