// The ring of save files: slot arithmetic, file names, the newest-slot preference, deleting and
// restoring.
#include <QDir>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "save/load/SaveLoadManager.h"
#include "shell/scene/Splash.h"

namespace save {

// C++ gives % the sign of the dividend, so a plain remainder would turn a step back from slot 0
// into -1. With m = 10, x = -1 becomes (-1 + 10) % 10 = 9, and x = 10 becomes 0. m must be
// positive.
int SaveLoadManager::PositiveMod(int x, int m) {
  return ((x % m) + m) % m;
}

int SaveLoadManager::GetSaveSlot() {
  return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(saveDataSlotKey), 0);
}

// The slot is wrapped here, so callers may pass one step past either end: SaveFileName() hands in
// GetSaveSlot() + 1 as it is. Slot 0 has a name of its own, while slot 3 gives save3.dat.
QString SaveLoadManager::GetSaveLoadFileNameOnly(int saveDataSlot) {
  const int slot = PositiveMod(saveDataSlot, maxSaveDataSlot);
  return slot == 0 ? QString::fromLatin1(localSaveFileName) : QStringLiteral("save%1.dat").arg(slot);
}

QString SaveLoadManager::GetSaveLoadFilePathName(int saveDataSlot) {
  return QDir(core::KelmoApplication::PersistentDataPath()).filePath(GetSaveLoadFileNameOnly(saveDataSlot));
}

QString SaveLoadManager::LoadFileName() {
  return GetSaveLoadFilePathName(GetSaveSlot());
}

// The file after the newest one, which is the oldest once the ring is full. The file that
// LoadFileName() gives is thus left alone while a new save is being written.
QString SaveLoadManager::SaveFileName() {
  return GetSaveLoadFilePathName(GetSaveSlot() + 1);
}

// Changes the pointer in memory and on disk together, or throws with the old value back in memory.
void SaveLoadManager::StoreSlot(int slot) {
  const QString key = QString::fromLatin1(saveDataSlotKey);
  const int previous = GetSaveSlot();
  core::KelmoPlayerPrefs::SetInt(key, slot);
  try {
    // The store replaces its file whole (a temporary file, synced, then renamed), so a failure or a
    // power cut leaves the old pointer, never a damaged one.
    core::KelmoPlayerPrefs::Save();
  } catch (...) {
    // Without this, GetSaveSlot() would go on reporting a slot that was never stored, and the next
    // save or load would work from the wrong file.
    core::KelmoPlayerPrefs::SetInt(key, previous);
    throw;
  }
}

void SaveLoadManager::IncreaseSaveDataSlotAndWrite() {
  StoreSlot(PositiveMod(GetSaveSlot() + 1, maxSaveDataSlot));
}

void SaveLoadManager::DecreaseSaveDataSlotAndWrite() {
  StoreSlot(PositiveMod(GetSaveSlot() - 1, maxSaveDataSlot));
}

void SaveLoadManager::ResetSaveDataSlotAndWrite() {
  // SaveKelmoSaveData2() skips bytes equal to the last ones it wrote. Once the ring is reset those
  // bytes must be forgotten, or an unchanged game would count as saved without a file being
  // written.
  lastSaveDataArray.reset();
  StoreSlot(0);
}

void SaveLoadManager::DeleteAllSaveFiles() {
  // Refusing comes first, so that a save of the board still in memory cannot bring the deleted
  // progress back.
  RefuseSavesUntilBoardRebuilt();
  for (int slot = 0; slot < maxSaveDataSlot; ++slot)
    core::KelmoFile::Delete(GetSaveLoadFilePathName(slot));
  ResetSaveDataSlotAndWrite();
}

void SaveLoadManager::DeleteSaveFileAndReloadScene() {
  DeleteAllSaveFiles();
  // With the automatic tester loaded, the board is reloaded under it instead of replacing everything.
  if (engine::Scenes* scenes = engine::Scenes::Current()) {
    if (engine::Scene* tester = scenes->GetSceneByName(QStringLiteral("Kelmo Tester")); tester && tester->Root()) {
      for (QObject* child : tester->Root()->children()) {
        // The method is looked up by name at run time, so its signature in this string must match
        // the tester's. The first child that has it takes over, and the splash scene below is then
        // not loaded from here.
        if (child->metaObject()->indexOfMethod("UnloadMainSceneAndAddSplashScene()") < 0) continue;
        QMetaObject::invokeMethod(child, "UnloadMainSceneAndAddSplashScene");
        return;
      }
    }
  }
  shell::Splash::LoadSplashScene();
}

// The restored file takes the next slot, and the pointer moves only after the write has succeeded.
// The other files stay in the ring as fallbacks for Load().
void SaveLoadManager::StoreRestoredSaveFile(const QByteArray& bytes) {
  RefuseSavesUntilBoardRebuilt();
  core::KelmoFile::WriteAllBytesAtomically(SaveFileName(), bytes);
  IncreaseSaveDataSlotAndWrite();
}

void SaveLoadManager::ReplaceAllSaveFilesWith(const QByteArray& bytes) {
  RefuseSavesUntilBoardRebuilt();
  // Must be 1: the pointer is reset to 0 and then increased once, which lands on this slot. The
  // new file is written before the others are deleted, so a failed write leaves the old files in
  // place.
  constexpr int kOnlySlot = 1;
  core::KelmoFile::WriteAllBytesAtomically(GetSaveLoadFilePathName(kOnlySlot), bytes);
  for (int slot = 0; slot < maxSaveDataSlot; ++slot) {
    if (slot != kOnlySlot) core::KelmoFile::Delete(GetSaveLoadFilePathName(slot));
  }
  ResetSaveDataSlotAndWrite();
  IncreaseSaveDataSlotAndWrite();
}

void SaveLoadManager::RestoreSaveAndRestart(const QByteArray& bytes) {
  StoreRestoredSaveFile(bytes);
  shell::Splash::LoadSplashScene();
}

void SaveLoadManager::ReplaceSavesAndRestart(const QByteArray& bytes) {
  ReplaceAllSaveFilesWith(bytes);
  shell::Splash::LoadSplashScene();
}

// Load() clears the flag when it starts to rebuild the board. Repeated calls are harmless, and
// only the first one logs.
void SaveLoadManager::RefuseSavesUntilBoardRebuilt() {
  if (!savesRefused)
    engine::Log::Info(
        QStringLiteral("SaveLoadManager: the save files were replaced; no save until the board is rebuilt"));
  savesRefused = true;
}

}  // namespace save
