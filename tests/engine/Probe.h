/*
 * Turns engine callbacks into lines such as "p:Update", so that a test can compare the order of
 * steps across components as one list. That list outlives each test, so a test has to clear it
 * first.
 */
#pragma once

#include <functional>

#include <QStringList>

#include "engine/Component.h"

// A component that writes every step it receives into a shared journal.
class Probe : public engine::Component {
  Q_OBJECT
 public:
  static QStringList& Journal() {
    static QStringList journal;
    return journal;
  }
  std::function<void()> onUpdate;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the callback, so the step is recorded even when onUpdate throws.
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* step) {
    Journal() << (objectName().isEmpty() ? QString() : objectName() + ":") + QString::fromLatin1(step);
  }
};
