#pragma once

#include <cstdint>
#include <vector>

#include <QPointer>
#include <QQmlListProperty>

#include "board/lines/GatherButton.h"
#include "board/lines/SpawnPlanRules.h"
#include "engine/Component.h"

namespace board {

// One layout of production-line buttons (1, 3 or 10 of them, in line order) and the tap on it: the
// whole group is one tap target, and a tap collects the stock of every active line into one plan.
// The hub keeps three groups and shows one.
class GatherButtonGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<board::GatherButton> gatherButtonList READ GatherButtonListProperty NOTIFY
                 gatherButtonListChanged)
  // The group's scene object is active: it is the group the board shows.
  Q_PROPERTY(bool active READ Active WRITE SetActive NOTIFY activeChanged)

 public:
  using engine::Component::Component;

  int GatherButtonCount() const { return static_cast<int>(gatherButtonList.size()); }
  int CanSpawnGatherButtonCount() const;
  // The button of a line; an index past the group logs an error and gives none.
  GatherButton* Item(int index) const;
  void AddGatherButton(GatherButton* button);
  // Puts a button at its line's place, for layouts that make their buttons one by one.
  Q_INVOKABLE void PlaceGatherButton(int index, board::GatherButton* button);

  bool Active() const { return active; }
  void SetActive(bool value);

  // The tap.
  Q_INVOKABLE void SpawnNewKelmo() { SpawnNewKelmoInternal(false); }
  // The automatic spawning item's tap: the same, without toasts (it repeats every frame while nothing
  // spawns). True when anything spawned.
  Q_INVOKABLE bool SpawnNewKelmoSilent() { return SpawnNewKelmoInternal(true); }
  bool SpawnNewKelmoInternal(bool silent);

  static PlanWorth CalculateL1CountAndMaxLevel(std::span<const KelmoSpawnPlanEntry> plan) {
    return board::CalculateL1CountAndMaxLevel(plan);
  }
  // Advances the timer of every line that can spawn (time spent away, loading).
  void UpdateAllGatherRefillUsec(int64_t usec);

 signals:
  void gatherButtonListChanged();
  void activeChanged();

 private:
  QQmlListProperty<GatherButton> GatherButtonListProperty();
  static void AppendButton(QQmlListProperty<GatherButton>* list, GatherButton* button);
  static qsizetype ButtonCount(QQmlListProperty<GatherButton>* list);
  static GatherButton* ButtonAt(QQmlListProperty<GatherButton>* list, qsizetype index);
  static void ClearButtons(QQmlListProperty<GatherButton>* list);

  std::vector<QPointer<GatherButton>> gatherButtonList;
  bool active = true;
};

}  // namespace board
