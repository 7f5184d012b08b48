#pragma once

#include <limits>

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include "engine/Component.h"
#include "minigames/whackacat/WhacACatMinigame.h"

namespace minigames {

class WhacACatHole;

// The figure in one hole: a cat or a wolf, maybe shielded, hittable only during the window that its
// appearance opens. It reports the end of every window of a cat to the game, which counts the game's
// end from these reports.
class WhacACat : public engine::Component {
  Q_OBJECT
  // Touches are tested against this item's rectangle.
  Q_PROPERTY(QQuickItem* rt MEMBER rt)
  Q_PROPERTY(minigames::WhacACatMinigame* whacACatMinigame MEMBER whacACatMinigame)
  // Its WhacACatHole.
  Q_PROPERTY(QObject* whacACatHole READ HoleObject WRITE SetHoleObject)
  // --- what the figure shows ---
  Q_PROPERTY(bool isCat READ IsCat NOTIFY lookChanged)
  Q_PROPERTY(bool isShielded READ IsShielded NOTIFY lookChanged)
  // The normal face, or the frightened one that a cat wears once its shield is knocked off.
  Q_PROPERTY(bool catFaceVisible READ CatFaceVisible NOTIFY lookChanged)
  Q_PROPERTY(bool catFaceFrightenedVisible READ CatFaceFrightenedVisible NOTIFY lookChanged)
  Q_PROPERTY(int catSpriteIndex READ CatSpriteIndex NOTIFY lookChanged)
  Q_PROPERTY(bool weak READ Weak NOTIFY weakChanged)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> rt;
  QPointer<WhacACatMinigame> whacACatMinigame;
  QPointer<WhacACatHole> whacACatHole;

  bool IsCat() const { return isCat_; }
  void SetIsCat(bool isCat);
  bool IsShielded() const { return isShielded_; }
  // The normal face shows and the frightened one hides whichever way the flag goes.
  void SetIsShielded(bool shielded);
  bool CatFaceVisible() const { return catFaceVisible_; }
  bool CatFaceFrightenedVisible() const { return !catFaceVisible_; }
  int CatSpriteIndex() const { return catSpriteIndex_; }
  void SetCatImageSprite(int faceIndex);
  void SetCatWolfActive(bool isCat, bool isShielded);

  // --- the hittable window ---
  // Does nothing: the moment before the window opens, for the animation.
  void BeginPopPreWeak() {}
  // Opens the window: the stage's shielded length for a shielded figure, else its normal length.
  void BeginWeak();
  // Ends the window as an escape.
  void EndWeak() { SetWeak(false, true); }
  // Leaving the window of a cat counts its end, and with `runaway` an escape.
  void SetWeak(bool newWeak, bool runaway);
  // Leaves the window without counting anything.
  void SetWeakSilently() { SetWeakFlag(false); }
  // The shield goes and the frightened face shows; the window runs on as it was.
  void RemoveShield();

  bool Weak() const { return weak_; }
  bool Appeared() const { return appeared_; }
  void SetAppeared(bool appeared) { appeared_ = appeared; }
  // Game time at which the figure last became completely hidden; long ago when it never was.
  double CompletelyHiddenTime() const { return completelyHiddenTime_; }
  void SetCompletelyHiddenTime(double time) { completelyHiddenTime_ = time; }
  float WeakRemainTime() const { return weakRemainTime_; }
  float WeakTotalTime() const { return weakTotalTime_; }
  QRectF Rect() const;

  QObject* HoleObject() const;
  void SetHoleObject(QObject* hole);

 signals:
  void lookChanged();
  void weakChanged();

 protected:
  void Update() override;

 private:
  void SetWeakFlag(bool weak);

  bool isCat_ = true;
  bool isShielded_ = false;
  bool catFaceVisible_ = true;
  int catSpriteIndex_ = 0;
  bool weak_ = false;
  bool appeared_ = false;
  double completelyHiddenTime_ = -std::numeric_limits<double>::infinity();
  float weakRemainTime_ = 0;
  float weakTotalTime_ = 0;
};

}  // namespace minigames
