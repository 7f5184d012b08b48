/*
 * Looks an item level up in the shared tables and turns its sprite name into an atlas URL.
 */
#include "progression/lab/LabSprites.h"

#include <stdexcept>

#include "core/tables/Data.h"
#include "shell/atlas/Atlas.h"

namespace progression {

QUrl SpriteOfLevel(int level) {
  if (level == 0) return {};
  core::Data::AssignSharedDataSetConditional();
  const auto& tables = core::Data::DataSet;
  if (!tables) return {};
  // An unknown level ends as an empty URL, which LabMachinePlate::SetLevel tests for, instead of
  // an exception.
  try {
    const core::KelmoData* row = tables->GetKelmoData(level);
    return row ? shell::Atlas().spriteUrl(QString::fromStdString(row->sprite.ToString())) : QUrl();
  } catch (const std::out_of_range&) {
    return {};
  }
}

}  // namespace progression
