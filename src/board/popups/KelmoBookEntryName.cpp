/*
 * Joins an item's number and its localized name through a pattern that is itself localized; the
 * overload by level finds the row first and falls back to a placeholder name.
 */
#include "board/popups/KelmoBookEntryName.h"

#include <cstdlib>

#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"

namespace board {

std::string GetKelmoBookEntryName(const core::KelmoData& kelmoData) {
  const int id = kelmoData.id.ToInt();
  const std::string name = core::LocalizedTextUtil::Localized(kelmoData.name);
  // The sign only picks the pattern, and the number is shown without it: id -3 reads "[3] Name".
  return core::LocalizedTextUtil::Localized(id > 0 ? "\\{0}. {1}" : "\\[{0}] {1}", {std::abs(id), name});
}

std::string GetKelmoBookEntryName(int level) {
  const auto& tables = core::Data::DataSet;
  const bool normal = level >= 1 && level <= core::DataSet::KelmoDataCount;
  const bool legend = level <= -1 && level >= -core::DataSet::LegendKelmoDataCount;
  if (tables && (normal || legend)) {
    try {
      // A null row falls through to the warning and placeholder, just as a thrown out_of_range
      // does.
      if (const core::KelmoData* row = tables->GetKelmoData(level)) return GetKelmoBookEntryName(*row);
    } catch (const std::out_of_range&) {
      // A table shorter than its levels names the level as unknown, below.
    }
  }
  engine::Log::Warning(QStringLiteral("Out of range kelmo level: %1").arg(level));
  return core::LocalizedTextUtil::Localized("\\?. ???");
}

}  // namespace board
