// Reading the ring: the walk from the newest file back, one attempt, one file.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/storage/FileError.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "engine/Log.h"
#include "online/notice/INoticeManager.h"
#include "online/playlog/KelmoLogManager.h"
#include "save/load/NotSupportedKelmoSaveDataVersionException.h"
#include "save/load/SaveFileNotFoundException.h"
#include "save/load/SaveLoadManager.h"

#include <stdexcept>
#include <string>
#include "save/load/SaveSteps.h"
#include "shell/config/ConfigPopup.h"

namespace save {

namespace {

QString Text(const std::exception& e) {
  return QString::fromUtf8(e.what());
}

// Only a plain missing file counts as missing, not some failure derived from it.
template <class E>
bool IsExactly(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return typeid(e) == typeid(E);
  } catch (...) {
    return false;
  }
}

// One file back. The walk must go on even when the preference cannot be stored, so the pointer then
// moves in memory alone.
void StepBack() {
  try {
    SaveLoadManager::DecreaseSaveDataSlotAndWrite();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("SaveLoadManager: %1").arg(Text(e)));
    core::KelmoPlayerPrefs::SetInt(
        QString::fromLatin1(SaveLoadManager::saveDataSlotKey),
        SaveLoadManager::PositiveMod(SaveLoadManager::GetSaveSlot() - 1, SaveLoadManager::maxSaveDataSlot));
  }
}

}  // namespace

void SaveLoadManager::Load(board::IKelmoSpawner& spawner) {
  // The board is being built from the ring as it is now, so its saves are the newest again.
  savesRefused = false;
  online::LoadExceptionList exceptionList;
  const int newestSlot = GetSaveSlot();
  for (int attempt = 0; attempt < maxSaveDataSlot; ++attempt) {
    try {
      if (LoadInternal(spawner)) {
        if (attempt > 0) engine::Log::Error(QStringLiteral("Save data rolled back %1 time(s)...!!!").arg(attempt));
        return;
      }
      exceptionList.push_back(std::make_exception_ptr(std::runtime_error("Kelmo Save Data Load Exception")));
      StepBack();
    } catch (const NotSupportedKelmoSaveDataVersionException& e) {
      engine::Log::Warning(Text(e));
      exceptionList.push_back(std::current_exception());
      // A newer game wrote this file. Loading an older one would roll the player back, and the next
      // saves would overwrite the newer files, so the walk ends here with the pointer on the newest.
      try {
        StoreSlot(newestSlot);
      } catch (const std::exception& slotFailure) {
        engine::Log::Error(QStringLiteral("SaveLoadManager: %1").arg(Text(slotFailure)));
      }
      ProcessCriticalLoadErrorPrelude(exceptionList);
      ProcessUpdateNeededError(e.SaveFileVersion());
      return;
    } catch (const SaveFileNotFoundException& e) {
      // A missing file is the normal state of a first start.
      engine::Log::Info(Text(e));
      exceptionList.push_back(std::current_exception());
      StepBack();
    } catch (const std::exception& e) {
      engine::Log::Error(QStringLiteral("SaveLoadManager: load failed: %1").arg(Text(e)));
      exceptionList.push_back(std::current_exception());
      StepBack();
      online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GameLoadFailure, 0, GetSaveSlot());
    }
  }

  const bool allMissing = std::all_of(exceptionList.begin(), exceptionList.end(), IsExactly<SaveFileNotFoundException>);
  if (allMissing) {
    ProcessNewUser(spawner);
    return;
  }
  engine::Log::Error(QStringLiteral("All save files cannot be loaded....T.T"));
  ProcessWtfError(exceptionList);
}

bool SaveLoadManager::LoadInternal(board::IKelmoSpawner& spawner) {
  const SaveSteps& steps = SaveSteps::Current();
  KelmoSaveData2 data = LoadKelmoSaveData2();
  if (data.version.ToInt() < 1) return false;
  steps.migrate(data);
  const int version = data.version.ToInt();
  if (version < LatestVersion) {
    throw std::runtime_error("[CRITICAL ERROR] Latest version " + std::to_string(LatestVersion) +
                             " not match save file latest version field " + std::to_string(version) + "!!!");
  }
  if (version > LatestVersion) {
    if (!core::KelmoApplication::IsEditor()) throw NotSupportedKelmoSaveDataVersionException(version);
    engine::Log::Error(QStringLiteral(
        "NotSupportedKelmoSaveDataVersionException should be thrown at this point in devices. In editor, you can "
        "proceed without error..."));
  }
  // The whole record is checked before the game is touched: an attempt that fails changes nothing.
  steps.check(data);
  steps.apply(data, spawner);
  lastLoadedRecord = std::make_shared<const KelmoSaveData2>(std::move(data));
  // The editor reads the developers' notices.
  if (core::KelmoApplication::IsEditor()) shell::ConfigPopup::SetNoticeDbPostfix(QStringLiteral("Dev"));
  if (online::INoticeManager* notices = online::INoticeManager::Instance.Get()) notices->CheckNoticeSilently();
  return true;
}

KelmoSaveData2 SaveLoadManager::LoadMigratedKelmoSaveData2() {
  KelmoSaveData2 record = LoadKelmoSaveData2();
  MigrateKelmoSaveData2(record);
  const int version = record.version.ToInt();
  if (version != LatestVersion) {
    throw std::runtime_error("save version " + std::to_string(version) + " is not " + std::to_string(LatestVersion));
  }
  return record;
}

KelmoSaveData2 SaveLoadManager::LoadKelmoSaveData2() {
  const QString path = LoadFileName();
  if (!core::KelmoFile::Exists(path)) throw SaveFileNotFoundException(path);
  QByteArray bytes;
  try {
    bytes = core::KelmoFile::ReadAllBytes(path);
  } catch (const core::FileError&) {
    if (!core::KelmoFile::Exists(path)) throw SaveFileNotFoundException(path);
    throw;
  }
  if (bytes.isEmpty()) throw SaveFileNotFoundException(path);
  return SaveSteps::Current().deserialize(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
}

void SaveLoadManager::MigrateKelmoSaveData2(KelmoSaveData2& data) {
  SaveSteps::Current().migrate(data);
}

}  // namespace save
