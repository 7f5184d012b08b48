#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QPointer>
#include <QString>

#include "board/features/ISaveLoadManager.h"
#include "core/storage/SystemLanguage.h"
#include "core/tables/StrBaseData.h"
#include "engine/Component.h"
#include "online/support/SaveIncident.h"
#include "platform/services/IPlatformSaveLoadManager.h"
#include "save/record/KelmoSaveData2.h"

namespace save {

// The scene's save manager. It owns the ring of nine save files in the data folder, "save.dat" and
// "save1.dat" to "save8.dat", with the preference "Save Data Slot" naming the newest: each save goes
// into the slot after it, so the ring holds the nine most recent distinct saves. At the board's first
// frame it reads the newest file that works, stepping back one file at a time; when none does it sets
// up a new player, asks for an update or stops the game behind the critical-error dialogs.
//
// The ring operations are static: the side scenes, the cloud save and the support tools share them.
// Nothing is saved before a load or a new game has set the hub up, nor after the save files were
// replaced behind the board (a cloud load, a recovery, deleting them all) until the board is rebuilt.
class SaveLoadManager : public engine::Component,
                        public board::ISaveLoadManager,
                        public platform::IPlatformSaveLoadManager,
                        public online::ISaveIncidentFlow {
  Q_OBJECT
 public:
  using engine::Component::Component;
  static inline QPointer<SaveLoadManager> Instance;

  static constexpr int32_t LatestVersion = KelmoSaveData2::LatestVersion;
  // Normal items a load puts back on the board; the lowest levels beyond this are dropped.
  static constexpr int MaxNormalKelmoCountByLoad = 1000;
  static constexpr const char* localSaveFileName = "save.dat";
  static constexpr int maxSaveDataSlot = 9;
  static constexpr const char* saveDataSlotKey = "Save Data Slot";
  static constexpr bool Verbose = false;

  // --- the ring of save files ---
  // The remainder in [0, m).
  static int PositiveMod(int x, int m);
  // The newest slot; 0 without the preference.
  static int GetSaveSlot();
  // "save.dat" for slot 0, "save{n}.dat" for the others; any integer counts round the ring.
  static QString GetSaveLoadFileNameOnly(int saveDataSlot);
  static QString GetSaveLoadFilePathName(int saveDataSlot);
  // The newest file, and the one the next save writes.
  static QString LoadFileName();
  static QString SaveFileName();
  // Move the newest slot one forward or back and store the preference at once. When it cannot be
  // stored the slot keeps its old value and the failure is raised.
  static void IncreaseSaveDataSlotAndWrite();
  static void DecreaseSaveDataSlotAndWrite();
  // Slot 0, and forgets the bytes last written.
  static void ResetSaveDataSlotAndWrite();
  // Deletes the nine files (a missing one is no error), resets the slot and refuses saves until the
  // board is rebuilt, so that the old board cannot write its state over whatever comes next.
  static void DeleteAllSaveFiles();
  // Deletes every save file and starts again from the splash.
  static void DeleteSaveFileAndReloadScene();
  // Puts a save that came from outside (the cloud, a recovery code) into the ring as its newest file
  // and refuses saves until the board is rebuilt from it. Raises core::FileError when it cannot.
  static void StoreRestoredSaveFile(const QByteArray& bytes);
  // Makes a save from outside (a user save code) the ring's only file, in slot 1, and refuses saves
  // until the board is rebuilt. The file is written whole before any other is deleted, so a failed
  // write (core::FileError) leaves the ring as it was.
  static void ReplaceAllSaveFilesWith(const QByteArray& bytes);
  // min when val is below min (tested first), else val up to max, else max.
  template <class T>
  static T Clamp(T val, T min, T max) {
    if (val < min) return min;
    return val <= max ? val : max;
  }

  // --- saving ---
  // Gathers the game into a fresh record and writes it into the ring. False when refused or failed.
  bool Save(board::IKelmoSpawner& spawner) override;
  // Writes a record into the next slot, unless its bytes equal those this process wrote last. On a
  // failure the player sees "Writing to disk failed!!!" and the ring is as it was.
  static bool SaveKelmoSaveData2(const KelmoSaveData2& data);
  // The bytes this process last stored in the ring.
  static const std::optional<QByteArray>& LastSaveDataArray() { return lastSaveDataArray; }
  // From a restore of the save files until the next load, every save is refused.
  static void RefuseSavesUntilBoardRebuilt();
  static bool SavesRefused() { return savesRefused; }
  // Forgets what this process remembers of the ring (the bytes last written, the record last loaded,
  // a refusal), as a fresh start of the game has it; for tests that play several starts in one process.
  static void ForgetProcessMemory() {
    lastSaveDataArray.reset();
    lastLoadedRecord.reset();
    savesRefused = false;
  }

  // --- loading ---
  // Reads the ring into the hub, newest file first; see the class comment.
  void Load(board::IKelmoSpawner& spawner) override;
  // One attempt on the newest file: true when applied, false for a version below 1; raises otherwise.
  // A record is checked whole before anything of it is applied, so a failed attempt changes nothing.
  static bool LoadInternal(board::IKelmoSpawner& spawner);
  // The newest file's record as stored, of any version. Raises SaveFileNotFoundException for a
  // missing or empty file and lets every other failure through.
  static KelmoSaveData2 LoadKelmoSaveData2();
  static void MigrateKelmoSaveData2(KelmoSaveData2& data);
  // The newest file's record brought up to this version, for the side scenes and the lucky-draw shop
  // that work on a copy of their own. Raises as LoadKelmoSaveData2 does, and when the migration cannot
  // reach this version (a newer file), so that nothing else is ever written back.
  static KelmoSaveData2 LoadMigratedKelmoSaveData2();
  // The record the last successful load applied, whose members of features not built yet each save
  // carries on; none after a new game.
  static const KelmoSaveData2* LastLoadedRecord() { return lastLoadedRecord.get(); }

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
  static void CloseConfirmPopupAndCheckNoticeSilently();

  // --- when no file could be loaded ---
  // The dialog that asks for an update; it stays open.
  static void ProcessUpdateNeededError(int saveFileVersion);
  // Logs the failures, hides the board and returns the stack trace that travels with them.
  static QString ProcessCriticalLoadErrorPrelude(const online::LoadExceptionList& exceptionList);
  static void ProcessWtfError(const online::LoadExceptionList& exceptionList);
  // The critical-error dialogs replace each other and never leave the player without one.
  static void ProcessCriticalLoadError(const online::LoadExceptionList& exceptionList, const QString& st);
  static void AskAgainToReportSaveData(const online::LoadExceptionList& exceptionList, const QString& st);
  static void EnterRecoveryCode(const online::LoadExceptionList& exceptionList, const QString& st,
                                bool notCriticalError);
  static void UploadSaveFileAsync(const online::LoadExceptionList& exceptionList, const QString& st,
                                  bool notCriticalError);

  // --- the cloud save's questions ---
  QString GetLoadOverwriteConfirmMessage(const QByteArray& bytes) override;
  QString GetSaveOverwriteConfirmMessage(const QByteArray& bytes) override;
  bool IsLoadRollback(const QByteArray& bytes) override;
  bool IsSaveRollback(const QByteArray& bytes) override;
  // Saves with the scene's board; on any failure the save-error dialog is open and the cloud save
  // must stop, so that an old file never goes up under the current summary.
  bool SaveBeforeCloudSave() override;

  // --- the support tools' way back ---
  void ReturnToCriticalLoadError(const online::LoadExceptionList& exceptionList, const QString& st) override {
    ProcessCriticalLoadError(exceptionList, st);
  }
  void AskForRecoveryCode(const online::LoadExceptionList& exceptionList, const QString& st,
                          bool notCriticalError) override {
    EnterRecoveryCode(exceptionList, st, notCriticalError);
  }
  void DeleteSavesAndRestart() override { DeleteSaveFileAndReloadScene(); }
  QString SaveFileOlderBy(int olderBy) const override { return GetSaveLoadFilePathName(GetSaveSlot() - olderBy); }
  void RestoreSaveAndRestart(const QByteArray& bytes) override;
  void ReplaceSavesAndRestart(const QByteArray& bytes) override;

 private:
  static void StoreSlot(int slot);
  static void ShowSaveFailure();

  static inline std::optional<QByteArray> lastSaveDataArray;
  static inline bool savesRefused = false;
  static inline std::shared_ptr<const KelmoSaveData2> lastLoadedRecord;
};

}  // namespace save
