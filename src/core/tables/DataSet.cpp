/*
 * Turns signed item levels into table rows through one checked lookup, which throws
 * std::out_of_range naming the table when it is absent or too short.
 */
#include "core/tables/DataSet.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {
template <class R>
const R& Row(const Table<R>& table, size_t index, const char* name) {
  if (!table) throw std::out_of_range(std::string("table ") + name + " is absent");
  if (index >= table->size()) {
    throw std::out_of_range(std::string("table ") + name + " has no row " + std::to_string(index));
  }
  return (*table)[index];
}
}  // namespace

const ::core::KelmoData* DataSet::GetKelmoData(int32_t level) const {
  if (level > 0) return &Row(KelmoData, static_cast<size_t>(level) - 1, "KelmoData");
  // Widened before negating because INT32_MIN has no positive int32_t counterpart; level -1 reads
  // row 0 and level -11 row 10.
  if (level < 0) return &Row(LegendKelmoData, static_cast<size_t>(-static_cast<int64_t>(level)) - 1, "LegendKelmoData");
  return nullptr;
}

const ::core::KelmoData& DataSet::KelmoDataLast() const {
  return Row(KelmoData, KelmoDataCount - 1, "KelmoData");
}

}  // namespace core
