/*
 * Runs one production line's button, which either picks the line for the dialog's caller or edits
 * how many items a tap on that line spawns. The custom counts live in the hub's dictionary, keyed
 * by line index, and an entry there is what makes the switch show as on. The line index has to be
 * set before the initial state, because the lookup and the text both use it. A click then goes by
 * the mode stored at setup, and a typed count travels through a popup into the dictionary before
 * the dialog is opened again.
 */
#include "board/lines/CustomSpawnAtOnceButton.h"

#include <QPointer>

#include "board/hub/KelmoSpawner.h"
#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"

namespace board {

namespace {
constexpr const char* kCustomCountMessage =
    "\\{0}호기의 한번 터치에 생성할 켈모 숫자를 입력하세요. 최소 1부터 최대 {1}까지 입력할 수 있습니다.";
constexpr const char* kCustomCountTitle = "\\확인";
constexpr const char* kRangeError = "\\오류: 최소 1부터 최대 {0}까지의 정수여야합니다.";

QString Localized(const char* text, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text, args));
}
QString Localized(const char* text) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text));
}

// Back to the dialog of custom counts, which shows the row again.
void ReopenCustomSpawnAtOncePopup() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get())
    dialog->OpenCustomSpawnAtOncePopup();
}
}  // namespace

void CustomSpawnAtOnceButton::SetCoreIndex(int value) {
  coreIndex = value;
  emit changed();
}

int64_t CustomSpawnAtOnceButton::SpawnAtOnceCapacity() const {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  // Without a hub the capacity is 0, and ParseCustomCount then refuses every number.
  return hub ? hub->GetGatherButtonSpawnAtOnceCount(coreIndex) : 0;
}

void CustomSpawnAtOnceButton::SetToggle(bool on) {
  // The flag must be up before the handler runs. Otherwise showing a line with a stored count of 3
  // and a capacity of 10 would overwrite the 3 with 10. It also covers a handler that runs
  // directly on the changed signal sent from inside the call.
  updatingToggle = true;
  toggleOn = on;
  OnToggleValueChanged(on);
  updatingToggle = false;
}

void CustomSpawnAtOnceButton::SetInitialState(int mode, shell::ConfirmPopup* dialog) {
  switch (static_cast<platform::CoreIndexSelectionMode>(mode)) {
    case platform::CoreIndexSelectionMode::CustomSpawnAtOnce:
      SetInitialCustomSpawnAtOnceState();
      return;
    case platform::CoreIndexSelectionMode::SimpleButton:
      // The callback outlives this call, so it holds the dialog weakly and does nothing once the
      // dialog is gone.
      SetInitialSimpleButtonState([dialog = QPointer<shell::ConfirmPopup>(dialog)](int line) {
        if (dialog) dialog->OnCoreIndexSelected(line);
      });
      return;
    default:
      return;
  }
}

void CustomSpawnAtOnceButton::SetInitialCustomSpawnAtOnceState() {
  selectionMode = platform::CoreIndexSelectionMode::CustomSpawnAtOnce;
  toggleVisible = true;
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  SetToggle(hub && hub->CustomSpawnAtOnceDict().contains(core::QelInt(coreIndex)));
  UpdateButtonState(toggleOn);
  UpdateTextCustomSpawnAtOnce();
}

void CustomSpawnAtOnceButton::SetInitialSimpleButtonState(std::function<void(int)> callback) {
  selectionMode = platform::CoreIndexSelectionMode::SimpleButton;
  toggleVisible = false;
  // There is no switch in this mode to enable the button, so it is made clickable here.
  UpdateButtonState(true);
  buttonCallback = std::move(callback);
  UpdateTextSimpleButton();
}

void CustomSpawnAtOnceButton::UpdateTextCustomSpawnAtOnce() {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub || !hub->OwnerGameObjectValid()) return;
  text = Localized(customSpawnAtOnceButtonText, {coreIndex + 1, hub->GetEffectiveSpawnAtOnceCount(coreIndex)});
  emit changed();
}

void CustomSpawnAtOnceButton::UpdateTextSimpleButton() {
  text = Localized(simpleButtonText, {coreIndex + 1});
  emit changed();
}

void CustomSpawnAtOnceButton::OnClick() {
  switch (selectionMode) {
    case platform::CoreIndexSelectionMode::SimpleButton:
      OnClickSimpleButton();
      return;
    case platform::CoreIndexSelectionMode::CustomSpawnAtOnce:
      OnClickCustomSpawnAtOnce();
      return;
    default:
      // A button the dialog never set up: said, and nothing happens.
      engine::Log::Error(QStringLiteral("CustomSpawnAtOnceButton.OnClick: selection mode out of range: %1")
                             .arg(static_cast<int>(selectionMode)));
  }
}

void CustomSpawnAtOnceButton::OnClickSimpleButton() {
  if (buttonCallback) buttonCallback(coreIndex);
}

std::optional<int64_t> CustomSpawnAtOnceButton::ParseCustomCount(const QString& input, int64_t spawnAtOnceCapacity) {
  bool ok = false;
  // The whole trimmed text must be an integer that fits an int: " 7 " gives 7, while "", "3.5" and
  // an overflowing number clear ok. With a capacity of 5, "5" is accepted and "6" is not.
  const int value = input.trimmed().toInt(&ok);
  if (!ok || value < 1 || value > spawnAtOnceCapacity) return std::nullopt;
  return value;
}

void CustomSpawnAtOnceButton::OnClickCustomSpawnAtOnce() {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!dialog || !hub) return;
  const int64_t capacity = SpawnAtOnceCapacity();
  const int line = coreIndex;
  // Line and capacity are captured by value, so the answer does not depend on this button still
  // existing, and the limit checked is the one the message showed. The popup and hub are looked up
  // afresh for the same reason.
  const auto onYes = [line, capacity] {
    platform::IPlatformConfirmPopup* popup = shell::ConfirmPopup::Instance.Get();
    IKelmoSpawner* spawner = KelmoSpawner::Instance.Get();
    if (popup && spawner) {
      if (const auto count = ParseCustomCount(popup->InputFieldText(), capacity)) {
        spawner->CustomSpawnAtOnceDict()[core::QelInt(line)] = core::QelLong(*count);
      } else {
        ShowRangeErrorMessage(capacity);
      }
    }
    // Runs after a refused count too, so the player returns to the dialog with the old count kept.
    ReopenCustomSpawnAtOncePopup();
  };
  // No character validation is requested for the field, which leaves ParseCustomCount to reject
  // bad text.
  dialog->OpenInputFieldPopup(Localized(kCustomCountMessage, {coreIndex + 1, capacity}), onYes,
                              &ReopenCustomSpawnAtOncePopup, Localized(kCustomCountTitle), platform::Header::Normal,
                              QString::number(hub->GetEffectiveSpawnAtOnceCount(coreIndex)),
                              QString::fromStdString(core::CompositeFormat("1 ~ {0}", {capacity})),
                              platform::CharacterValidation::None);
}

void CustomSpawnAtOnceButton::ShowRangeErrorMessage(int64_t spawnAtOnceCapacity) {
  shell::Toast(Localized(kRangeError, {spawnAtOnceCapacity}), true);
}

void CustomSpawnAtOnceButton::OnToggleValueChanged(bool b) {
  toggleOn = b;
  UpdateButtonState(b);
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub) return;
  // Only a change made by the player reaches the dictionary. Switching on starts at the full
  // capacity, which a click on the button can then lower.
  if (!updatingToggle) {
    if (b) {
      hub->CustomSpawnAtOnceDict()[core::QelInt(coreIndex)] = core::QelLong(SpawnAtOnceCapacity());
    } else {
      hub->CustomSpawnAtOnceDict().erase(core::QelInt(coreIndex));
    }
  }
  // Comes after the dictionary change because the text asks the hub for the count now in effect.
  UpdateTextCustomSpawnAtOnce();
}

void CustomSpawnAtOnceButton::UpdateButtonState(bool b) {
  buttonInteractable = b;
  emit changed();
}

}  // namespace board
