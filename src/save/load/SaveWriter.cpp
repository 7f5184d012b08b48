// Writing the game into the ring.
#include <algorithm>
#include <limits>

#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SaveSteps.h"
#include "shell/dialog/ConfirmPopup.h"

namespace save {

namespace {

constexpr const char* kNotLoadedWarning =
    "****** Save() called before first Load(). There might be an error during Load(). Save() will be skipped to "
    "prevent losing your save data.";
constexpr const char* kWriteFailed = "Writing to disk failed!!!";
// The leading backslash belongs to the text handed to LocalizedTextUtil; the log uses the plain
// one above.
constexpr const char* kWriteFailedText = "\\Writing to disk failed!!!";

// A null or empty list gives 0, as does one without a positive level.
int HighestLevel(const ArrayOf<core::QelInt>& levels) {
  int highest = 0;
  if (levels) {
    for (const core::QelInt level : *levels)
      highest = std::max(highest, level.ToInt());
  }
  return highest;
}

// Free plus paid gems, capped at the largest 64-bit count without overflowing on the way.
int64_t GemsForLog(const KelmoSaveData2& data) {
  const core::UInt128 cap(static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  const core::UInt128 free = std::min(data.freeGemQelUInt128.ToUInt128(), cap);
  const core::UInt128 paid = std::min(data.paidGemQelUInt128.ToUInt128(), cap);
  // Both parts are already at most 2^63 - 1, so their sum is at most 2^64 - 2 and cannot wrap in
  // 128 bits. The last min brings it back under the cap, so that it fits the signed result.
  const core::UInt128 sum = std::min(free + paid, cap);
  return static_cast<int64_t>(sum.s0);
}

}  // namespace

// Both early exits return false without a dialog. A caller that must tell the player has to test
// for them itself, as SaveBeforeCloudSave() does.
bool SaveLoadManager::Save(board::IKelmoSpawner& spawner) {
  if (!spawner.LoadedAtLeastOnce()) {
    engine::Log::Warning(QString::fromLatin1(kNotLoadedWarning));
    return false;
  }
  if (savesRefused) {
    engine::Log::Info(QStringLiteral("SaveLoadManager: save refused, the board is older than the save files"));
    return false;
  }
  // Gathering runs outside the try block of SaveKelmoSaveData2(), so an exception from it leaves
  // this method.
  return SaveKelmoSaveData2(SaveSteps::Current().gather(spawner, LastLoadedRecord()));
}

bool SaveLoadManager::SaveKelmoSaveData2(const KelmoSaveData2& data) {
  // Tested here as well as in Save(), so that a record handed in directly is refused too.
  if (savesRefused) {
    engine::Log::Info(QStringLiteral("SaveLoadManager: save refused, the save files were replaced"));
    return false;
  }
  try {
    const std::vector<uint8_t> encoded = SaveSteps::Current().serialize(data);
    const QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
    // An unchanged game counts as saved but uses no slot. Otherwise repeated saves of one state
    // would push the older states out of the ring.
    if (lastSaveDataArray && *lastSaveDataArray == bytes) return true;

    // Kept in a variable because SaveFileName() names a different file once the pointer has moved,
    // and the editor's copy below needs this one.
    const QString path = SaveFileName();
    core::KelmoFile::WriteAllBytesAtomically(path, bytes);
    // Must follow the write: moved earlier, the pointer could name a missing or outdated file. If
    // storing it fails, StoreSlot() restores the old slot and throws, and a retry writes to the
    // same path again.
    IncreaseSaveDataSlotAndWrite();
    // Only now is the save in the ring: a retry after a failure above must write again.
    lastSaveDataArray = bytes;
    if (core::KelmoApplication::IsEditor()) {
      // The save is already in the ring here, so a failed text copy is only logged and must not
      // reach the outer handlers, which would report the whole save as failed.
      try {
        core::KelmoFile::WriteAllText(path + QStringLiteral(".base64.txt"), QString::fromLatin1(bytes.toBase64()));
      } catch (const std::exception& e) {
        engine::Log::Info(QStringLiteral("SaveLoadManager: no Base64 copy: %1").arg(QString::fromUtf8(e.what())));
      }
    }
    online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GameSaved, HighestLevel(data.kelmoLevelList),
                                 GemsForLog(data));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("SaveLoadManager: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    engine::Log::Error(QStringLiteral("SaveLoadManager: unknown failure while saving"));
  }
  // Reached only from the handlers above, after serializing, writing, moving the pointer or
  // logging has thrown.
  ShowSaveFailure();
  return false;
}

void SaveLoadManager::ShowSaveFailure() {
  engine::Log::Error(QString::fromLatin1(kWriteFailed));
  // The popup may not exist; the failure is then still put in both logs.
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) {
    dialog->Open(QString::fromStdString(core::LocalizedTextUtil::Localized(kWriteFailedText)));
  }
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GameSaveFailure, 0, 0);
}

// True means that the save was written or that nothing had changed since the last one. The spawner
// is fetched here because the caller has none to pass.
bool SaveLoadManager::SaveBeforeCloudSave() {
  board::IKelmoSpawner* spawner = board::KelmoSpawner::Instance.Get();
  // A refused save opens no dialog of its own, but the player must still learn that nothing went up.
  if (!spawner || !spawner->LoadedAtLeastOnce() || savesRefused) {
    ShowSaveFailure();
    return false;
  }
  try {
    // A failed write has shown the dialog already.
    return Save(*spawner);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("SaveLoadManager: %1").arg(QString::fromUtf8(e.what())));
  }
  // Reached when an exception has left Save(), such as one from gathering the record, which Save()
  // does not report itself.
  ShowSaveFailure();
  return false;
}

}  // namespace save
