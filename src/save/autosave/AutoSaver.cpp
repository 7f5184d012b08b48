/*
 * Runs a timed loop that saves through the wired manager and shows a toast after each success. The
 * loop ends when AutoSave returns false, which also happens without a manager or a board, but an
 * exception is only logged and the next period begins.
 */
#include "save/autosave/AutoSaver.h"

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "shell/message/ShortMessage.h"

namespace save {

void AutoSaver::SetAutoSaveState(bool value) {
  if (autoSaveState == value) return;
  autoSaveState = value;
  emit autoSaveStateChanged();
}

bool AutoSaver::AutoSave() {
  board::IKelmoSpawner* spawner = board::KelmoSpawner::Instance.Get();
  if (!saveLoadManager || !spawner) return false;
  return saveLoadManager->Save(*spawner);
}

void AutoSaver::Start() {
  if (core::KelmoApplication::IsRealSwitchDevice()) {
    engine::Log::Info(QStringLiteral("AutoSaver disabled in Switch devices."));
    return;
  }
  StartRoutine(SavePeriodically());
}

engine::Routine AutoSaver::SavePeriodically() {
  for (;;) {
    co_await engine::Seconds(autoSaveTime);
    // The switch is read only when a period ends. If it is off at that moment, the save is
    // skipped, not postponed, and a full new period has to pass.
    if (!autoSaveState) continue;
    try {
      if (!AutoSave()) co_return;
      shell::Toast(QString::fromStdString(core::LocalizedTextUtil::Localized(kAutoSavedText)));
    } catch (const std::exception& e) {
      // One bad save is no reason to stop saving.
      engine::Log::Error(QStringLiteral("AutoSaver: %1").arg(QString::fromUtf8(e.what())));
    }
  }
}

}  // namespace save
