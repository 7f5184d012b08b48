#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

#include "board/hub/KelmoSpawnerBase.h"

namespace save::test {

// A board hub that keeps what the save system writes into it, counts the start-up actions queued
// for it and hides the canvases it is given when a load fails.
class TestHub : public board::KelmoSpawnerBase {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QQuickItem> criticalErrorHiddenCanvasList READ HiddenCanvasList)

 public:
  using board::KelmoSpawnerBase::KelmoSpawnerBase;

  QList<QQuickItem*> CriticalErrorHiddenCanvasList() const override { return hiddenCanvases; }
  void AddActionAtStart(core::ActionQueueContext::Action action) override { startActions.push_back(std::move(action)); }

  QList<QQuickItem*> hiddenCanvases;
  std::vector<core::ActionQueueContext::Action> startActions;

 private:
  QQmlListProperty<QQuickItem> HiddenCanvasList() { return {this, &hiddenCanvases}; }
};

}  // namespace save::test
