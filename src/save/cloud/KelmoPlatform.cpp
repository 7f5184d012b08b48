/*
 * Packs a save file from disk and a short account summary into one blob for the cloud, and puts a
 * downloaded blob in place of the local saves. The running board supplies the summary through
 * CurrentMetadata(), which feeds the blob, the overwrite questions and the rollback checks alike.
 * A downloaded blob is split into named entries; its save file entry is decoded and staged before
 * local files are touched, and the splash scene is loaded last.
 */
#include "save/cloud/KelmoPlatform.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include "board/hub/KelmoSpawner.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/storage/FileError.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/DateTime.h"
#include "engine/Log.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "save/apply/DeviceClock.h"
#include "save/codec/SaveCodec.h"
#include "save/load/SaveLoadManager.h"
#include "shell/scene/Splash.h"

namespace save::cloud {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// The bare file name of slot 0 is the save file's key inside a blob. Packing, loading and the age
// report go through here, so they agree on the key.
QString SaveFileKey() {
  return SaveLoadManager::GetSaveLoadFileNameOnly(0);
}

// A board with no item yet has reached no level, which has no book entry.
std::string LevelName(int level) {
  return level >= 1 ? board::GetKelmoBookEntryName(level) : std::to_string(level);
}

// Arguments {0} to {4} describe the cloud copy and {5} to {9} the running game, both in the order
// level, experience, gems, rice rate, date. A text whose placeholders do not format is logged and
// returned raw, so the caller still has a question to show.
QString FormatQuestion(const char* textId, const CloudMetadata& cloud) {
  const CloudMetadata current = KelmoPlatform::CurrentMetadata();
  const QString text = platform::PlatformInterface::Text(QString::fromLatin1(textId));
  try {
    return QString::fromStdString(core::CompositeFormat(
        text.toStdString(),
        {LevelName(cloud.level), core::LocalizedTextUtil::Postfixed(core::UInt128(uint64_t(cloud.levelExp))),
         core::LocalizedTextUtil::Postfixed(cloud.gem), core::LocalizedTextUtil::Postfixed(cloud.riceRate),
         core::DateTime{cloud.saveDate}, LevelName(current.level),
         core::LocalizedTextUtil::Postfixed(core::UInt128(uint64_t(current.levelExp))),
         core::LocalizedTextUtil::Postfixed(current.gem), core::LocalizedTextUtil::Postfixed(current.riceRate),
         core::DateTime{KelmoPlatform::LocalNowTicks()}}));
  } catch (const core::FormatError& e) {
    engine::Log::Error(QStringLiteral("KelmoPlatform: %1: %2").arg(QString::fromLatin1(textId), e.what()));
    return text;
  }
}

void ShowLoadError(const QString& why) {
  platform::PlatformSaveUtil::ShowLoadErrorPopup(
      platform::PlatformInterface::Text(QStringLiteral("platform_cloud_load_fail")) + QStringLiteral("\n\n") + why);
}

}  // namespace

// Shifts the UTC clock by the device's present offset, which is negative west of Greenwich. At
// UTC+9 the offset is 32,400 seconds, so 324,000,000,000 ticks are added.
int64_t KelmoPlatform::LocalNowTicks() {
  const int64_t utc = DeviceClock::UtcNowTicks();
  const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
  return utc + int64_t{offsetSeconds} * kTicksPerSecond;
}

// The hub supplies only level, gems and rice rate. The other fields keep their starting values,
// and without a hub the date is still the current local time.
CloudMetadata KelmoPlatform::CurrentMetadata() {
  CloudMetadata m{0, 1, {}, {}, LocalNowTicks()};
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) {
    m.level = hub->LastKelmoLevel();
    m.gem = hub->Gem();
    m.riceRate = hub->RiceGatheringAmountPerSec();
  }
  return m;
}

// The save bytes come from disk but the summary comes from the running game, so the two match only
// when the game was saved just before. Whatever file LoadFileName() names is stored under the slot
// 0 key, because that is the one key loading looks for.
QByteArray KelmoPlatform::SerializeSaveData() {
  const CloudMetadata current = CurrentMetadata();
  const BlobEntries entries = {
      {SaveFileKey(), core::KelmoFile::ReadAllBytes(SaveLoadManager::LoadFileName())},
      {QString::fromLatin1(ACCOUNT_LEVEL_KEY), EncodeInt32(current.level)},
      {QString::fromLatin1(ACCOUNT_LEVEL_EXP_KEY), EncodeInt32(current.levelExp)},
      {QString::fromLatin1(ACCOUNT_GEM_KEY), EncodeAmount(current.gem)},
      {QString::fromLatin1(ACCOUNT_RICE_RATE_KEY), EncodeAmount(current.riceRate)},
      {QString::fromLatin1(SAVE_DATE_KEY), EncodeInt64(current.saveDate)},
  };
  return EncodeBlob(entries);
}

std::optional<platform::IPlatformSaveUtil::Entries> KelmoPlatform::DeserializeSaveData(const QByteArray& bytes) {
  return DecodeBlob(bytes);
}

void KelmoPlatform::LoadDataAndLoadSplashScene(const Entries& remoteSaveDict) {
  // Everything that can go wrong is tried before the first save is deleted.
  auto saveFile = remoteSaveDict.find(SaveFileKey());
  if (saveFile == remoteSaveDict.end() || saveFile->second.isEmpty())
    return ShowLoadError(QStringLiteral("the cloud copy holds no save file"));
  // The decoded record is thrown away; only whether decoding throws matters here.
  try {
    const auto* data = reinterpret_cast<const uint8_t*>(saveFile->second.constData());
    (void)DeserializeKelmoSaveData2(std::span<const uint8_t>(data, static_cast<size_t>(saveFile->second.size())));
  } catch (const std::exception& e) {
    return ShowLoadError(QStringLiteral("the cloud copy's save file does not read: %1").arg(e.what()));
  }
  const QString target = SaveLoadManager::GetSaveLoadFilePathName(0);
  // Staging beside the target lets the later rename stay within one folder.
  const QString staged = target + QStringLiteral(".cloud");
  try {
    core::KelmoFile::WriteAllBytesAtomically(staged, saveFile->second);
  } catch (const core::FileError& e) {
    return ShowLoadError(QString::fromUtf8(e.what()));
  }

  // This has to come before the rename, since QFile::rename does not overwrite an existing file.
  // The staged copy must already be complete, as it may be the only save left after this step.
  SaveLoadManager::DeleteAllSaveFiles();
  // When the rename fails, the bytes still in memory are written straight to the target and the
  // staged copy is removed.
  if (!QFile::rename(staged, target)) {
    try {
      core::KelmoFile::WriteAllBytesAtomically(target, saveFile->second);
      core::KelmoFile::Delete(staged);
    } catch (const core::FileError& e) {
      // The cloud's save stays in the staged file; the board refuses to save over anything meanwhile.
      return ShowLoadError(QStringLiteral("%1 (kept in %2)").arg(QString::fromUtf8(e.what()), staged));
    }
  }
  for (const auto& [key, value] : remoteSaveDict) {
    // The save file is already in place from the steps above.
    if (key == SaveFileKey()) continue;
    // The key is appended to the data folder's path, so a name that is not a plain file name is
    // skipped, and the remaining entries are still written.
    if (!IsPlainFileName(key)) {
      engine::Log::Warning(QStringLiteral("KelmoPlatform: skipped the cloud entry \"%1\"").arg(key));
      continue;
    }
    try {
      core::KelmoFile::WriteAllBytes(core::KelmoApplication::PersistentDataPath() + QLatin1Char('/') + key, value);
    } catch (const core::FileError& e) {
      // The summary files are for diagnosis only; the game reads the save file.
      engine::Log::Error(QString::fromUtf8(e.what()));
    }
  }
  // Reached only with the new save in place; the failures that show the load error return earlier
  // and leave the current scene running.
  platform::PlatformInterface::AddPlayLog(&platform::IPlatformLogEntryType::GameCloudLoadEnd, 0);
  shell::Splash::LoadSplashScene();
}

QString KelmoPlatform::GetEditorSaveResultText(const QByteArray& savedData, const Entries& remoteSaveDict,
                                               const QString& path) {
  // How old the uploaded save is: from its own save time, in whole seconds rounded up, so the save
  // written for this upload reads 1 sec.
  int64_t ageSeconds = 0;
  // The age stays 0 when the blob has no save file or the file does not decode, which sets those
  // cases apart from a real age of at least 1.
  if (auto file = remoteSaveDict.find(SaveFileKey()); file != remoteSaveDict.end()) {
    try {
      const auto* data = reinterpret_cast<const uint8_t*>(file->second.constData());
      const KelmoSaveData2 record =
          DeserializeKelmoSaveData2(std::span<const uint8_t>(data, static_cast<size_t>(file->second.size())));
      const int64_t elapsed = DeviceClock::UtcNowTicks() - int64_t(record.savedAtUtcTicks);
      // Adding one tick less than a second makes the division round up: 25,000,001 ticks give
      // 35,000,000 / 10,000,000 = 3 seconds. An elapsed time of zero, or a negative one after the
      // clock was set back, is raised to 1.
      ageSeconds = std::max<int64_t>(1, (elapsed + kTicksPerSecond - 1) / kTicksPerSecond);
    } catch (const std::exception& e) {
      engine::Log::Error(QStringLiteral("KelmoPlatform: %1").arg(e.what()));
    }
  }
  const CloudMetadata m = MetadataOf(remoteSaveDict).value_or(CloudMetadata{});
  return QString::fromStdString(core::CompositeFormat(
      "세이브 완료 - age: {0} sec, size: {1} bytes, accountLevel = {2}, accountLevelExp = {3}, accountGem = {4}, "
      "savedDate = {5}, path = {6}",
      {ageSeconds, static_cast<int64_t>(savedData.size()), m.level, m.levelExp, m.gem, m.saveDate, path}));
}

// The inner int conversion drops any fraction, so 59.9 seconds of play would be reported as 59,000
// milliseconds. Without a hub the result is zero.
std::chrono::milliseconds KelmoPlatform::GetPlayed() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return std::chrono::seconds(hub ? int64_t(int(hub->PlayTimeSec())) : 0);
}

// A blob that does not decode is described with the values of a default CloudMetadata instead of
// failing.
QString KelmoPlatform::GetDesc(const QByteArray& bytes) {
  const CloudMetadata m = GetCloudMetadataFromBytes(bytes).value_or(CloudMetadata{});
  return QString::fromStdString(core::CompositeFormat("Level {0} / Exp {1} / Gem {2}", {m.level, m.levelExp, m.gem}));
}

void KelmoPlatform::DebugPrintCloudMetadata(const QByteArray& bytes) {
  (void)GetCloudMetadataFromBytes(bytes);
}

bool KelmoPlatform::IsValidCloudMetadata(const QByteArray& bytes) {
  const auto m = GetCloudMetadataFromBytes(bytes);
  return m && IsValid(*m);
}

std::optional<CloudMetadata> KelmoPlatform::GetCloudMetadataFromBytes(const QByteArray& bytes) {
  const auto entries = DecodeBlob(bytes);
  if (!entries) return std::nullopt;
  return MetadataOf(*entries);
}

QString KelmoPlatform::GetLoadOverwriteConfirmMessage(const CloudMetadata& cloud) {
  return FormatQuestion("platform_load_confirm_popup", cloud);
}

QString KelmoPlatform::GetSaveOverwriteConfirmMessage(const CloudMetadata& cloud) {
  return FormatQuestion("platform_save_confirm_popup", cloud);
}

// The cloud:: prefix is required: an unqualified call would find this one-argument member instead
// of the two-argument function. The parameter named cloud does not get in the way, because lookup
// of a name before :: ignores variables.
bool KelmoPlatform::IsLoadRollback(const CloudMetadata& cloud) {
  return cloud::IsLoadRollback(cloud, CurrentMetadata());
}

bool KelmoPlatform::IsSaveRollback(const CloudMetadata& cloud) {
  return cloud::IsSaveRollback(cloud, CurrentMetadata());
}

}  // namespace save::cloud
