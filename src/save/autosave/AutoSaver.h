#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "save/load/SaveLoadManager.h"

namespace save {

// Saves the game every ten minutes of play. Paused or background time does not count, fever mode
// and the whack-a-cat game switch it off while they run, and a save that fails ends it for the scene.
class AutoSaver : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  Q_PROPERTY(int autoSaveTime MEMBER autoSaveTime)
  Q_PROPERTY(bool autoSaveState READ AutoSaveState WRITE SetAutoSaveState NOTIFY autoSaveStateChanged)

 public:
  using engine::Component::Component;
  static inline QPointer<AutoSaver> Instance;

  static constexpr const char* kAutoSavedText = "\\자동 저장 되었습니다.";

  // Seconds of game time between automatic saves.
  int autoSaveTime = 600;
  bool autoSaveState = true;
  QPointer<SaveLoadManager> saveLoadManager;

  bool AutoSaveState() const { return autoSaveState; }
  void SetAutoSaveState(bool value);
  // Saves through the wired manager with the scene's board.
  bool AutoSave();

 signals:
  void autoSaveStateChanged();

 protected:
  void Start() override;

 private:
  engine::Routine SavePeriodically();
};

}  // namespace save
