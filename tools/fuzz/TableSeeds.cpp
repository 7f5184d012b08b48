// Writes a few small table inputs in the fuzz target's form (two bytes of string-table length, the
// string table, the table file) into a folder.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"

namespace {

using core::Data;
using core::QelLong;
using core::ShopProductData;

core::ShopProductData Step(const char* productId, int64_t oldValue, int64_t newValue) {
  ShopProductData row;
  row.productId = productId;
  row.oldValue = QelLong(oldValue);
  row.newValue = QelLong(newValue);
  return row;
}

// The smallest tables that the loader's groups accept.
core::DataSet Loadable() {
  core::DataSet set;
  set.KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    row.name = "\\$켈모 " + std::to_string(level) + "$";
    set.KelmoData->push_back(row);
  }
  set.LegendKelmoData.emplace();
  // The legend ids count down from -1 to -LegendKelmoDataCount, while the ids in the loop above
  // count up from 1.
  for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level) {
    core::LegendKelmoData row;
    row.id = level;
    set.LegendKelmoData->push_back(row);
  }
  // The two rows of an upgrade form a chain: the first goes from 10 to 20, and the second starts
  // at that 20 and ends at 30.
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
    set.*upgrade.table = std::vector<ShopProductData>{Step(upgrade.id, 10, 20), Step(upgrade.id, 20, 30)};
  set.ShopProductData_MaxSpawnCount = std::vector<ShopProductData>{Step("maxSpawnCount", 3, 50)};
  set.ShopProductData_Free = std::vector<ShopProductData>{Step("free", 0, 0)};
  // The table is present but has no rows, which is not the same as leaving the optional unset.
  set.ShopProductData_GemToRice.emplace();
  return set;
}

void Save(const std::filesystem::path& path, const std::optional<core::DataSet>& set, core::CodecOptions tableOptions,
          core::CodecOptions textOptions) {
  core::StringNumbering numbering;
  // The tables must be serialized first: this call fills the numbering with their strings, and the
  // string table on the next line is made from numbering.Texts(). In the reverse order it would
  // miss them.
  const auto tables = core::Serializer::Serialize(set, tableOptions, &numbering);
  const auto texts = core::Serializer::Serialize(std::optional<std::vector<core::QelString>>(numbering.Texts()),
                                                 textOptions, &numbering);
  // The length field has two bytes, so 65535 is the longest string table it can state; a longer
  // one would be cut to its low 16 bits and the reader would split the input in the wrong place.
  if (texts.size() > 0xFFFF) throw std::runtime_error("the string table of a seed is too long");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Low byte first, as the fuzz target reads it: 300 bytes (0x012C) are written as 0x2C, 0x01 and
  // come back as 0x2C | 0x01 << 8.
  const char length[2] = {static_cast<char>(texts.size() & 0xFF), static_cast<char>(texts.size() >> 8)};
  out.write(length, 2);
  out.write(reinterpret_cast<const char*>(texts.data()), static_cast<std::streamsize>(texts.size()));
  out.write(reinterpret_cast<const char*>(tables.data()), static_cast<std::streamsize>(tables.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  core::CodecOptions plainTables = Data::DefaultOptions;
  plainTables.compression = core::Compression::None;
  core::CodecOptions plainTexts = Data::KelmoStrOptions;
  plainTexts.compression = core::Compression::None;
  Save(folder / "loadable.bin", Loadable(), Data::DefaultOptions, Data::KelmoStrOptions);
  Save(folder / "loadable-plain.bin", Loadable(), plainTables, plainTexts);
  // Here a data set exists with none of its tables set, whereas the next seed serializes an absent
  // data set.
  Save(folder / "empty-tables.bin", core::DataSet{}, Data::DefaultOptions, Data::KelmoStrOptions);
  Save(folder / "no-tables.bin", std::nullopt, plainTables, plainTexts);
  std::printf("wrote the table seeds to %s\n", folder.string().c_str());
  return 0;
}
