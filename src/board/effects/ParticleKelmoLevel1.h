#pragma once

#include <cstdint>
#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVector3D>

#include "engine/Component.h"

namespace board {

// The burst of level-1 items that a loot box sends to the production lines: it glides to its target
// and, on arrival, adds its per-line amounts to the lines' stock, puffs and shows a short effect.
class ParticleKelmoLevel1 : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* target MEMBER target)
  Q_PROPERTY(double smoothTime MEMBER smoothTimeSec)
  Q_PROPERTY(QQmlComponent* effectPrefab MEMBER effectPrefab)
  Q_PROPERTY(int kelmoLevel READ KelmoLevel WRITE SetKelmoLevel NOTIFY kelmoLevelChanged)

 public:
  using engine::Component::Component;

  static constexpr double kEffectLifeSec = 2;

  void SetTarget(QQuickItem* value) { target = value; }
  // One amount per production line, by line index. Lines that the board no longer shows at arrival, or
  // that were unlocked after launch, are simply not credited.
  void SetAdditionalKelmoSpawner(std::vector<int64_t> perLine) { additionalKelmoSpawner = std::move(perLine); }
  int KelmoLevel() const { return kelmoLevel; }
  void SetKelmoLevel(int level);
  bool HasArrived() const { return arrived; }

 signals:
  void kelmoLevelChanged();

 protected:
  void Update() override;

 private:
  void Arrive();
  engine::Routine EndAfterEffect(QPointer<QQuickItem> effect);

  QPointer<QQuickItem> target;
  double smoothTimeSec = 0.1;
  QPointer<QQmlComponent> effectPrefab;
  std::vector<int64_t> additionalKelmoSpawner;
  QVector3D smoothDampVel;
  int kelmoLevel = 1;
  bool arrived = false;
};

}  // namespace board
