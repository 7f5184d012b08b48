/*
 * Loads the game tables and their texts from the data folder and publishes them, with lookup
 * groups built from them, as state shared by all code that reads Data. Start drives the path: read
 * both files, decode the texts, decode the tables, build the groups, publish, then hand the string
 * tables to the font manager. Loading happens once, and a failure before publishing leaves DataSet
 * unset. Binary searches over achievement tiers and the display setting setters complete the
 * component.
 */
#include "core/tables/Data.h"

#include "engine/Log.h"

#include <string>
#include <system_error>

#include <QQmlEngine>

#include "core/tables/DataLoadError.h"
#include "core/tables/KelmoTextAsset.h"
#include "core/text/FontManager.h"

#ifndef KELMO_BUILD_DATA_DIR
#define KELMO_BUILD_DATA_DIR ""
#endif

namespace core {

namespace {

// Looks for installed data relative to the executable: /opt/game/bin/app leads to
// /opt/game/share/kelmo/data. If the link cannot be read or that folder does not exist, the folder
// compiled into the program is returned without checking it.
std::filesystem::path FindDataFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = exe.parent_path().parent_path() / "share" / "kelmo" / "data";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return std::filesystem::path(KELMO_BUILD_DATA_DIR);
}

// Searched for on first use and then kept; SetDataFolder writes through this reference, whereas
// DefaultDataFolder searches afresh and ignores such an override.
std::filesystem::path& Folder() {
  static std::filesystem::path folder = FindDataFolder();
  return folder;
}

// Binary search that needs the list in ascending order of Threshold. The lower form gives the
// first index whose threshold is at least val, the upper form the first above val, and both give
// list.size() if there is none. For thresholds 10, 20, 20, 30 and val 20, lower gives 1 and upper
// gives 3.
template <auto Threshold, bool Upper>
size_t Bound(const std::vector<AchievementData>& list, int64_t val) {
  size_t position = 0;
  size_t count = list.size();
  while (count > 0) {
    const size_t step = count / 2;
    const size_t probe = position + step;
    const int64_t threshold = (list[probe].*Threshold).ToLong();
    const bool goRight = Upper ? !(val < threshold) : threshold < val;
    if (goRight) {
      position = probe + 1;
      // The probe is ruled out together with the step entries before it, hence the extra 1.
      count -= step + 1;
    } else {
      count = step;
    }
  }
  return position;
}

}  // namespace

std::filesystem::path Data::DefaultDataFolder() {
  return FindDataFolder();
}

void RegisterDataQmlTypes() {
  qmlRegisterType<Data>("Kelmo", 1, 0, "Data");
}

// The tables load before any other component of the scene reads them; only the registry goes first.
Data::Data(QObject* parent) : engine::Component(parent) {
  SetExecutionOrder(-95000);
}

// A DataLoadError ends here as a log entry and the loadFailed signal, and the return keeps the
// string tables from being shared.
void Data::Start() {
  try {
    AssignSharedDataSetConditional();
  } catch (const DataLoadError& e) {
    const QString reason = QString::fromUtf8(e.what());
    engine::Log::Error(reason);
    emit loadFailed(reason);
    return;
  }
  if (auto* fontManager = FontManager::Instance.Get()) ShareStringTables(*fontManager);
}

void Data::SetCurrentLanguageCode(KelmoLanguageCode code) {
  // Setting the current value again emits nothing, so listeners hear only real changes. The
  // setting is stored before the signal, so they read the new value; the next two setters work
  // alike.
  if (code == CurrentLanguageCode()) return;
  DisplaySettings::Current().CurrentLanguageCode = code;
  emit displaySettingsChanged();
}

void Data::SetIsBigNumberNotationOn(bool on) {
  if (on == IsBigNumberNotationOn()) return;
  DisplaySettings::Current().IsBigNumberNotationOn = on;
  emit displaySettingsChanged();
}

void Data::SetIsBigScreenOn(bool on) {
  if (on == IsBigScreenOn()) return;
  DisplaySettings::Current().IsBigScreenOn = on;
  emit displaySettingsChanged();
}

// The pointers handed over point into DataSet and own nothing, so a newly published set has to be
// shared again before the old one goes. An absent table is passed as null.
void Data::ShareStringTables(FontManager& fontManager) {
  if (!DataSet) return;
  auto table = [](const std::optional<StringTable>& t) { return t ? &*t : nullptr; };
  fontManager.stringTables = {table(DataSet->StrKoData), table(DataSet->StrJaData), table(DataSet->StrChData),
                              table(DataSet->StrTwData), table(DataSet->StrEnData)};
  // Labels that showed their raw references until now resolve themselves.
  fontManager.NotifyLanguageChanged();
}

const std::filesystem::path& Data::DataFolder() {
  return Folder();
}

void Data::SetDataFolder(std::filesystem::path folder) {
  Folder() = std::move(folder);
}

// Keeps a set that is already published, so changing the data folder afterwards does not reload
// anything. After a failure DataSet is still empty and another call tries again.
void Data::AssignSharedDataSetConditional() {
  if (DataSet) return;
  auto dataSet = LoadSharedDataSet();
  const auto file = (DataFolder() / kTableFileName).string();
  if (!dataSet) throw DataLoadError("The game data file '" + file + "' holds no tables");
  try {
    AssignDataSet(std::move(dataSet));
  } catch (const DataLoadError& e) {
    throw DataLoadError("The game data file '" + file + "' is unusable: " + e.what());
  }
}

std::shared_ptr<const core::DataSet> Data::LoadSharedDataSet() {
  const auto tablePath = DataFolder() / kTableFileName;
  const auto stringPath = DataFolder() / kStringTableFileName;
  // Both files are read before either is decoded, so an exception while reading leaves the current
  // texts in place.
  const std::vector<uint8_t> buffer = KelmoTextAsset::Load(tablePath);
  const std::vector<uint8_t> strBuffer = KelmoTextAsset::Load(stringPath);
  try {
    auto texts = Serializer::Deserialize<std::optional<std::vector<QelString>>>(strBuffer, KelmoStrOptions);
    // This replaces the shared texts at once, and they stay replaced even if the table file then
    // proves damaged.
    KelmoStringTable::QelStringMap().texts =
        texts ? std::make_shared<const std::vector<QelString>>(std::move(*texts)) : nullptr;
  } catch (const CodecError& e) {
    throw DataLoadError("The game data file '" + stringPath.string() + "' is damaged: " + e.what());
  }
  try {
    auto dataSet = Serializer::Deserialize<std::optional<core::DataSet>>(buffer, DefaultOptions);
    // Null means that the data decoded properly but held no set; damaged data throws instead.
    return dataSet ? std::make_shared<const core::DataSet>(std::move(*dataSet)) : nullptr;
  } catch (const CodecError& e) {
    throw DataLoadError("The game data file '" + tablePath.string() + "' is damaged: " + e.what());
  }
}

// Decodes from memory without publishing the tables, though it does replace the shared texts. A
// CodecError reaches the caller as it is, since there is no file to name.
std::shared_ptr<const core::DataSet> Data::DeserializeDataSet(std::span<const uint8_t> buffer,
                                                              std::span<const uint8_t> strBuffer) {
  auto texts = Serializer::Deserialize<std::optional<std::vector<QelString>>>(strBuffer, KelmoStrOptions);
  KelmoStringTable::QelStringMap().texts =
      texts ? std::make_shared<const std::vector<QelString>>(std::move(*texts)) : nullptr;
  auto dataSet = Serializer::Deserialize<std::optional<core::DataSet>>(buffer, DefaultOptions);
  return dataSet ? std::make_shared<const core::DataSet>(std::move(*dataSet)) : nullptr;
}

DataLookupGroups Data::PrebuildDependentDataSet(const core::DataSet& dataSet) {
  return DataLookupGroups::Build(dataSet);
}

void Data::AssignDataSet(std::shared_ptr<const core::DataSet> dataSet) {
  if (!dataSet) throw DataLoadError("there are no tables");
  // Built before anything shared changes, so an exception here leaves the previous tables and
  // groups whole.
  DataLookupGroups groups = PrebuildDependentDataSet(*dataSet);
  Publish(std::move(dataSet), std::move(groups));
}

// Stopping halfway would mix old and new groups, so the work that may throw is done beforehand and
// only assignments remain.
void Data::Publish(std::shared_ptr<const core::DataSet> dataSet, DataLookupGroups groups) noexcept {
  // The groups first: whoever sees the tables also sees their groups.
  nonpurchaseProductOrderedGroup = std::move(groups.nonpurchaseProductOrderedGroup);
  nonpurchaseProductGroup = std::move(groups.nonpurchaseProductGroup);
  riceShopProductList = groups.riceShopProductList;
  freeShopProduct = groups.freeShopProduct;
  GatherStoredShopProductList = groups.GatherStoredShopProductList;
  franchiseShopProductOrderedGroup = std::move(groups.franchiseShopProductOrderedGroup);
  franchiseShopProductGroup = std::move(groups.franchiseShopProductGroup);
  achievementOrderedGroup = std::move(groups.achievementOrderedGroup);
  DataSet = std::move(dataSet);
}

void Data::ResetSharedDataSetForTests() {
  // Drops the tables before the groups are emptied, the reverse of publishing, so that tables are
  // not seen without their groups.
  DataSet.reset();
  Publish(nullptr, DataLookupGroups{});
}

size_t Data::AchievementData_ConditionOldArg_LowerBound(const std::vector<AchievementData>& list, int64_t val) {
  return Bound<&AchievementData::conditionOldArg, false>(list, val);
}
// The result is also the number of tiers reached at val: thresholds 10, 20, 30 and val 20 give 2.
size_t Data::AchievementData_ConditionOldArg_UpperBound(const std::vector<AchievementData>& list, int64_t val) {
  return Bound<&AchievementData::conditionOldArg, true>(list, val);
}
size_t Data::AchievementData_ConditionNewArg_LowerBound(const std::vector<AchievementData>& list, int64_t val) {
  return Bound<&AchievementData::conditionNewArg, false>(list, val);
}
size_t Data::AchievementData_ConditionNewArg_UpperBound(const std::vector<AchievementData>& list, int64_t val) {
  return Bound<&AchievementData::conditionNewArg, true>(list, val);
}

// Returns the old value of the upgrade's first step, so it relies on the ordered groups having
// been published. An unknown id and an id without steps both raise std::out_of_range; the second
// check is needed because front() on an empty list is undefined.
int64_t DataSet::GetShopProductIdInitialValue(std::string_view shopProductId) {
  const auto* steps = Data::nonpurchaseProductOrderedGroup.Find(QelString(shopProductId));
  if (!steps) throw std::out_of_range("no upgrade is named '" + std::string(shopProductId) + "'");
  if ((*steps)->empty()) throw std::out_of_range("the upgrade '" + std::string(shopProductId) + "' has no steps");
  return (*steps)->front().oldValue.ToLong();
}

}  // namespace core
