#pragma once

#include <QPointer>
#include <QRectF>

#include "engine/Component.h"
#include "minigames/whackacat/WhacACat.h"
#include "minigames/whackacat/WhacACatAnimator.h"

namespace minigames {

// One hole of the board and the animation of its figure. The game sends figures out through the
// three start operations; a hit or a run-out window sends them back.
class WhacACatHole : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(minigames::WhacACat* cat MEMBER cat)
  // The animation runs only while the game's window is open.
  Q_PROPERTY(bool animatorEnabled READ AnimatorEnabled WRITE SetAnimatorEnabled NOTIFY animationChanged)
  // --- what the hole shows ---
  Q_PROPERTY(double rise READ Rise NOTIFY animationChanged)
  Q_PROPERTY(bool bonked READ Bonked NOTIFY animationChanged)
  Q_PROPERTY(int holeIndex READ HoleIndex CONSTANT)

 public:
  explicit WhacACatHole(QObject* parent = nullptr);

  QPointer<WhacACat> cat;

  void StartPeep(int faceIndex, bool isCat, bool isShielded);
  void StartImmediatePop(int faceIndex, bool isCat, bool isShielded);
  void StartPeepOnly(int faceIndex, bool isCat);
  // A shielded figure only loses its shield (false). Otherwise a hittable cat's window ends as a hit,
  // and the figure is sent back down (true).
  bool Hit();
  // Clears the start and retreat triggers, fires "Hit" and ends any window without counting it.
  void ResetAllTriggersAndSetHit();
  void TriggerSafeRetreat() { animator_.SetTrigger(WhacACatAnimator::Trigger::SafeRetreat); }

  // Hidden for more than the reuse interval, and not sent out since.
  bool CatNotAppearedSufficiently() const;
  QRectF CatRect() const;
  bool CatWeak() const;
  bool IsCat() const;
  bool CatAppeared() const;
  void SetCatAppeared(bool appeared);
  int HoleIndex() const;

  bool AnimatorEnabled() const { return animatorEnabled_; }
  void SetAnimatorEnabled(bool enabled);
  const WhacACatAnimator& Animator() const { return animator_; }
  double Rise() const { return animator_.Rise(); }
  bool Bonked() const { return animator_.Bonked(); }

 signals:
  void animationChanged();

 protected:
  void Update() override;

 private:
  void Start(WhacACatAnimator::Trigger trigger, int faceIndex, bool isCat, bool isShielded);

  WhacACatAnimator animator_;
  bool animatorEnabled_ = true;
};

}  // namespace minigames
