#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "core/numbers/UInt128.h"
#include "engine/Component.h"

namespace board {

class GatherRicePooler;

// The floating "+N" over an item that has just earned rice. It lives 0.56 s (or until its animation
// is nearly over) and then goes back to its pool, where it stays visible-but-transparent.
class GatherRiceAnim : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)
  Q_PROPERTY(double alpha READ Alpha NOTIFY alphaChanged)
  Q_PROPERTY(bool textVisible READ TextVisible NOTIFY textChanged)

 public:
  using engine::Component::Component;

  static constexpr double kTimeToLiveSec = 0.56;

  // The text becomes "+" and the amount times the live event's income ratio, saturating.
  void SetGatherRice(core::UInt128 rice);
  Q_INVOKABLE void ActivateText(bool visible);
  // The template calls it once its animation is 95 % through.
  Q_INVOKABLE void AnimationFinished() { ReturnToPool(); }

  QString Text() const { return text; }
  double Alpha() const { return alpha; }
  void SetAlpha(double value);
  bool TextVisible() const { return textVisible; }
  double TimeToLive() const { return timeToLiveSec; }
  bool IsInPool() const { return inPool; }
  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }

 signals:
  void textChanged();
  void alphaChanged();

 protected:
  void Update() override;

 private:
  friend class GatherRicePooler;
  // Back to the pool at most once per spawn, whichever of the life time and the animation ends first.
  void ReturnToPool();

  QPointer<GatherRicePooler> pool;
  QString text;
  double alpha = 1;
  bool textVisible = true;
  double timeToLiveSec = 0;
  bool inPool = false;
};

}  // namespace board
