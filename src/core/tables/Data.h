#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "core/codec/CodecOptions.h"
#include "core/codec/Serializer.h"
#include "core/tables/DataLookupGroups.h"
#include "core/tables/DataSet.h"
#include "core/tables/DataSetCodec.h"
#include "core/tables/StrBaseData.h"
#include "core/text/DisplaySettings.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace core {

class FontManager;

// The owner of the game tables: loads them once per process from the data folder, together with
// their lookup groups, and carries the display settings of the running game. As a scene component
// it loads the tables in its first-frame step and hands the string tables to the font manager.
class Data : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int currentLanguageCode READ CurrentLanguageCodeValue WRITE SetCurrentLanguageCodeValue NOTIFY
                 displaySettingsChanged)
  Q_PROPERTY(bool isBigNumberNotationOn READ IsBigNumberNotationOn WRITE SetIsBigNumberNotationOn NOTIFY
                 displaySettingsChanged)
  Q_PROPERTY(bool isBigScreenOn READ IsBigScreenOn WRITE SetIsBigScreenOn NOTIFY displaySettingsChanged)

 public:
  explicit Data(QObject* parent = nullptr);

  // The scene's data component, published by the scene registry.
  static inline engine::Published<Data> Instance;

  static constexpr const char* kTableFileName = "Kelmo-MsgPack.bytes";
  static constexpr const char* kStringTableFileName = "KelmoStr-MsgPack.bytes";

  // --- codec options ---
  // Tables: texts as string numbers, compressed or not.
  static inline const CodecOptions DefaultNoCompOptions{StringMode::StringNumber, Compression::None};
  static inline const CodecOptions DefaultOptions{StringMode::StringNumber, Compression::Lz4BlockArray};
  // The string table: texts as masked bytes, compressed or not.
  static inline const CodecOptions KelmoStrNoCompOptions{StringMode::StringTable, Compression::None};
  static inline const CodecOptions KelmoStrOptions{StringMode::StringTable, Compression::Lz4BlockArray};
  // Everything outside the data files: texts as [masked bytes].
  static inline const CodecOptions MaskedOptions{StringMode::MaskedBytes, Compression::None};

  // --- the loaded tables, published together with their lookup groups ---
  // Absent until the first load succeeds; never replaced afterwards.
  static inline std::shared_ptr<const core::DataSet> DataSet;
  static inline OrderedMap<QelString, const DataLookupGroups::Rows*> nonpurchaseProductOrderedGroup;
  static inline OrderedMap<QelString, DataLookupGroups::StepsByOldValue> nonpurchaseProductGroup;
  static inline const DataLookupGroups::Rows* riceShopProductList = nullptr;
  static inline const ShopProductData* freeShopProduct = nullptr;
  static inline const DataLookupGroups::Rows* GatherStoredShopProductList = nullptr;
  static inline std::optional<OrderedMap<QelString, std::vector<const ShopProductData*>>>
      franchiseShopProductOrderedGroup;
  static inline std::optional<OrderedMap<QelString, DataLookupGroups::StepsByOldValue>> franchiseShopProductGroup;
  static inline OrderedMap<QelString, const std::vector<AchievementData>*> achievementOrderedGroup;

  // --- display settings of the running game ---
  // Kept in the process-wide DisplaySettings that every text reads; the settings popup writes them.
  KelmoLanguageCode CurrentLanguageCode() const { return DisplaySettings::Current().CurrentLanguageCode; }
  void SetCurrentLanguageCode(KelmoLanguageCode code);
  bool IsBigNumberNotationOn() const { return DisplaySettings::Current().IsBigNumberNotationOn; }
  void SetIsBigNumberNotationOn(bool on);
  bool IsBigScreenOn() const { return DisplaySettings::Current().IsBigScreenOn; }
  void SetIsBigScreenOn(bool on);

  // --- the data folder ---
  // Where the two data files are read from. By default the folder share/kelmo/data beside the
  // program's bin folder, else the one the build generated.
  static const std::filesystem::path& DataFolder();
  static std::filesystem::path DefaultDataFolder();
  static void SetDataFolder(std::filesystem::path folder);

  // --- loading ---
  // Loads the tables and builds their groups unless they are loaded; publishes both only when all
  // of it succeeded, so after a failure nothing is published and the next call tries again.
  // Throws DataLoadError naming the file and the reason.
  static void AssignSharedDataSetConditional();
  // Reads both files of the data folder; throws DataLoadError. Returns null for a nil document.
  static std::shared_ptr<const core::DataSet> LoadSharedDataSet();
  // Reads the string table into the shared string map, then the tables against it; throws
  // CodecError. Returns null when the table document is nil.
  static std::shared_ptr<const core::DataSet> DeserializeDataSet(std::span<const uint8_t> buffer,
                                                                 std::span<const uint8_t> strBuffer);
  // The lookup groups of a data set, which they point into; throws DataLoadError.
  static DataLookupGroups PrebuildDependentDataSet(const core::DataSet& dataSet);
  // Builds the groups of the given tables and publishes both; throws DataLoadError and then
  // publishes nothing.
  static void AssignDataSet(std::shared_ptr<const core::DataSet> dataSet);
  // Forgets the published tables, so that a test can load others.
  static void ResetSharedDataSetForTests();
  // Points the font manager's string tables at the loaded ones; nothing while none are loaded.
  static void ShareStringTables(FontManager& fontManager);

  // --- generic documents with DefaultOptions ---
  template <class T>
  static std::vector<uint8_t> Serialize(const T& value) {
    return Serializer::Serialize(value, DefaultOptions);
  }
  template <class T>
  static T Deserialize(std::span<const uint8_t> bytes) {
    return Serializer::Deserialize<T>(bytes, DefaultOptions);
  }
  // Numbers the texts from 1 again, then serializes.
  template <class T>
  static std::vector<uint8_t> SerializeDataSetWithComparison(const T& value) {
    KelmoStringTable::StringNumberDict().Clear();
    return Serialize(value);
  }

  // --- tier searches over a table ordered by one threshold, on plain values ---
  // First position whose threshold is not less than / greater than val.
  static size_t AchievementData_ConditionOldArg_LowerBound(const std::vector<AchievementData>& list, int64_t val);
  static size_t AchievementData_ConditionOldArg_UpperBound(const std::vector<AchievementData>& list, int64_t val);
  static size_t AchievementData_ConditionNewArg_LowerBound(const std::vector<AchievementData>& list, int64_t val);
  // The number of tiers whose threshold is at most val.
  static size_t AchievementData_ConditionNewArg_UpperBound(const std::vector<AchievementData>& list, int64_t val);

 signals:
  void displaySettingsChanged();
  // The tables could not be loaded; `reason` names the file and what is wrong with it.
  void loadFailed(const QString& reason);

 protected:
  void Start() override;

 private:
  int CurrentLanguageCodeValue() const { return static_cast<int>(CurrentLanguageCode()); }
  void SetCurrentLanguageCodeValue(int code) { SetCurrentLanguageCode(static_cast<KelmoLanguageCode>(code)); }
  static void Publish(std::shared_ptr<const core::DataSet> dataSet, DataLookupGroups groups) noexcept;
};

// Makes Data declarable in scenes, in the game's QML module.
void RegisterDataQmlTypes();

}  // namespace core
