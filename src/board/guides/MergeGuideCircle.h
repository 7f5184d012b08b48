#pragma once

#include <array>

#include <QPointF>
#include <QPointer>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace board {

class Kelmo;

// The circle that teaches a new player the first merges: every other second it picks two items of level
// 1 (or else two of level 2) and glides from the first to the second, so that the player sees which two
// belong together. After the player's third merge it goes for good. Declared inside the circle's
// picture, whose parent it positions it in.
class MergeGuideCircle : public engine::Component {
  Q_OBJECT
  // True while a pair is pointed out; the picture shows only then.
  Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
  // The circle's centre in its picture's parent.
  Q_PROPERTY(QPointF position READ Position NOTIFY positionChanged)

 public:
  static constexpr int kMergesTaught = 3;

  using engine::Component::Component;

  bool Shown() const { return shown; }
  QPointF Position() const { return position; }

 signals:
  void shownChanged();
  void positionChanged();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine PointOutPairs();
  void Clear();
  bool PairPresent() const;
  QPointF CentreOf(const Kelmo* kelmo) const;

  std::array<QPointer<Kelmo>, 2> targets;
  // How far along from the first item to the second, 0 to 1.
  double t = 0;
  bool shown = false;
  QPointF position;
};

}  // namespace board
