#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "shell/behaviours/FeverStatus.h"

namespace kelmo::test {

// A fever controller that reports whatever phase a test puts it in.
class FakeFever : public QObject, public shell::IFeverStatus {
 public:
  enum class Phase { NoFever, Pending, Prologue, InFever };
  Phase phase = Phase::NoFever;
  int hideCalls = 0;

  bool IsInFever() const override { return phase == Phase::InFever; }
  bool IsNoFever() const override { return phase == Phase::NoFever; }
  bool IsPending() const override { return phase == Phase::Pending; }
  void DisabledUIStateForFever() override { ++hideCalls; }
};

// A loop stepped by hand and one scene object that behaviours are put on.
class BehaviourFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    shell::FeverStatus::Instance = nullptr;
    owner = std::make_unique<QQuickItem>();
  }
  void TearDown() override {
    owner.reset();
    shell::FeverStatus::Instance = nullptr;
    engine::Time::Reset();
  }

  // A behaviour on the scene object, awake after the next step.
  template <typename T>
  T* Add() {
    auto* c = new T();
    c->setParent(owner.get());
    c->Register();
    return c;
  }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i)
      loop.Step(dt);
  }
  // Seconds of frames at 60 a second.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  engine::Loop loop;
  std::unique_ptr<QQuickItem> owner;
};

}  // namespace kelmo::test

namespace kelmo::test {

// A component that counts the popup messages sent to its object.
class MessageListener : public engine::Component {
  Q_OBJECT
 public:
  int opened = 0;
  int closed = 0;
  Q_INVOKABLE void OnOpenPopup() { ++opened; }
  Q_INVOKABLE void OnClosePopup() { ++closed; }
};

}  // namespace kelmo::test
