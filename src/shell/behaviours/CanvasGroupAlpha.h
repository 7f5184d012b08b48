#pragma once

#include <functional>

#include <QPointer>

#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"

namespace shell {

// A smooth fade of a canvas group towards a target alpha, on game or unscaled time. A fade always
// starts afresh: from 0 towards a visible target, from 1 towards 0, taking 1 / alphaSpeed seconds.
class CanvasGroupAlpha : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::CanvasGroup* canvasGroup MEMBER canvasGroup)
  Q_PROPERTY(double targetAlpha READ TargetAlpha WRITE SetTargetAlpha NOTIFY targetAlphaChanged)
  Q_PROPERTY(double alphaSpeed MEMBER alphaSpeed)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(bool alwaysInteractable MEMBER alwaysInteractable)
  Q_PROPERTY(bool disableRaycasts MEMBER disableRaycasts)
  Q_PROPERTY(double blendRatio MEMBER blendRatio)
  Q_PROPERTY(bool targetReached READ TargetReached)

 public:
  QPointer<CanvasGroup> canvasGroup;
  double alphaSpeed = 0;
  bool useUnscaledTime = false;
  bool alwaysInteractable = false;
  bool disableRaycasts = false;
  double blendRatio = 1;

  double TargetAlpha() const { return targetAlpha_; }
  // A visible target makes the group respond (and catch touches unless disableRaycasts); a target of
  // 0 or less lets touches through and leaves the group responding only if alwaysInteractable.
  void SetTargetAlpha(double value);
  Q_INVOKABLE void SetTargetAlphaOne();
  Q_INVOKABLE void SetTargetAlphaZero();
  Q_INVOKABLE void SetAlphaImmediately(double value);
  bool TargetReached() const;

  // Called once when the group next sits at the target, then forgotten: set it again for the next fade.
  const std::function<void()>& OnTargetReached() const { return onTargetReached_; }
  void SetOnTargetReached(std::function<void()> action) { onTargetReached_ = std::move(action); }

 signals:
  void targetAlphaChanged();

 protected:
  void Update() override;

 private:
  double targetAlpha_ = 1;
  std::function<void()> onTargetReached_;
};

}  // namespace shell
