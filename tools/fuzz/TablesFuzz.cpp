// Feeds any bytes to the reader of the game's data tables. The input is split in two: its first
// two bytes give the length of the string table (little-endian), which follows; the rest is the
// table file. Reading must end in tables or in CodecError/DataLoadError.
#include <algorithm>

#include "core/codec/CodecError.h"
#include "core/tables/Data.h"
#include "core/tables/DataLoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t textBytes = std::min<size_t>(size_t{data[0]} | (size_t{data[1]} << 8), size - 2);
  const std::span<const uint8_t> texts(data + 2, textBytes);
  const std::span<const uint8_t> tables(data + 2 + textBytes, size - 2 - textBytes);
  try {
    const auto set = core::Data::DeserializeDataSet(tables, texts);
    if (set) core::Data::PrebuildDependentDataSet(*set);
  } catch (const core::CodecError&) {
  } catch (const core::DataLoadError&) {
  }
  return 0;
}
