#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "engine/Component.h"
#include "platform/services/PopupOptions.h"
#include "shell/dialog/ConfirmPopup.h"

namespace board {

// One line's button in the dialog's row of production lines. As a custom spawn-at-once button it
// shows the line's count per tap and, with its switch on, lets the player type one from 1 up to the
// count bought in the shop; as a simple button it hands its line to the dialog's caller.
class CustomSpawnAtOnceButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int coreIndex READ CoreIndex WRITE SetCoreIndex NOTIFY changed)
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool buttonInteractable READ ButtonInteractable NOTIFY changed)
  Q_PROPERTY(bool toggleVisible READ ToggleVisible NOTIFY changed)
  Q_PROPERTY(bool toggleOn READ ToggleOn NOTIFY changed)

 public:
  static constexpr const char* customSpawnAtOnceButtonText = "\\{0}호기: {1:n0}개";
  static constexpr const char* simpleButtonText = "\\{0}호기";

  using engine::Component::Component;

  int CoreIndex() const { return coreIndex; }
  void SetCoreIndex(int value);
  QString Text() const { return text; }
  bool ButtonInteractable() const { return buttonInteractable; }
  bool ToggleVisible() const { return toggleVisible; }
  bool ToggleOn() const { return toggleOn; }
  platform::CoreIndexSelectionMode SelectionMode() const { return selectionMode; }

  // The count the shop sold for this line: the most a custom count may be.
  int64_t SpawnAtOnceCapacity() const;

  // Set up by the dialog as it opens, by the dialog's selection mode: a simple button hands its line to
  // the dialog, which runs its caller's action; a button of no mode is left as it is.
  Q_INVOKABLE void SetInitialState(int selectionMode, shell::ConfirmPopup* dialog);
  Q_INVOKABLE void SetInitialCustomSpawnAtOnceState();
  void SetInitialSimpleButtonState(std::function<void(int coreIndex)> buttonCallback);
  void UpdateTextCustomSpawnAtOnce();
  void UpdateTextSimpleButton();

  Q_INVOKABLE void OnClick();
  void OnClickCustomSpawnAtOnce();
  void OnClickSimpleButton();
  // The switch's change handler: on stores the full bought count as the line's custom count, off
  // removes it, so that the line uses its own count again.
  Q_INVOKABLE void OnToggleValueChanged(bool b);
  void UpdateButtonState(bool b);

  // The warning toast for a typed count outside 1..capacity.
  static void ShowRangeErrorMessage(int64_t spawnAtOnceCapacity);
  // A typed count: the custom count it stands for, or none (no whole number, or outside 1..capacity).
  static std::optional<int64_t> ParseCustomCount(const QString& input, int64_t spawnAtOnceCapacity);

 signals:
  void changed();

 private:
  void SetToggle(bool on);

  int coreIndex = 0;
  QString text;
  bool buttonInteractable = true;
  bool toggleVisible = false;
  bool toggleOn = false;
  std::function<void(int)> buttonCallback;
  platform::CoreIndexSelectionMode selectionMode = platform::CoreIndexSelectionMode::DontCare;
  // Set while the button sets its own switch, so that the change stores nothing.
  bool updatingToggle = false;
};

}  // namespace board
