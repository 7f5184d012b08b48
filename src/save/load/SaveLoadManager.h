#pragma once

#include <QPointer>

#include "board/features/ISaveLoadManager.h"
#include "core/storage/SystemLanguage.h"
#include "core/tables/StrBaseData.h"
#include "engine/Component.h"

namespace save {

// The scene's save manager: reads the save into the hub when the board starts and writes it when the
// game pauses or quits. A first start, with no save at all, sets up a new player.
class SaveLoadManager : public engine::Component, public board::ISaveLoadManager {
  Q_OBJECT
 public:
  using engine::Component::Component;
  static inline QPointer<SaveLoadManager> Instance;

  // --- loading and saving ---
  // Until the save files exist (they come with the save ring), every start is a first start.
  void Load(board::IKelmoSpawner& spawner) override;
  // Writing the save ring is not built yet: nothing is written and false is returned.
  bool Save(board::IKelmoSpawner& spawner) override;

  // --- a new player ---
  static void ProcessNewUser(board::IKelmoSpawner& spawner);
  // The complete new-player state: empty wallet and board, the first line full, the starting upgrades.
  static void ResetData(board::IKelmoSpawner& spawner);
  // A fresh id from 100,000,000 up to (not including) 1,000,000,000.
  static int NewUserPseudoId();
  static core::KelmoLanguageCode LanguageOfSystem(core::SystemLanguage language);
  static void ChangeLanguageBySystemLanguage();
  // Queues the three welcome dialogs as start-up actions of the hub.
  static void ShowFirstInstallWelcomePopup(board::IKelmoSpawner& spawner);
};

}  // namespace save
