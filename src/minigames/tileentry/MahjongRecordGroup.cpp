/*
 * Rebuilds the record lines without the empty strings and emits changed() each time, even for an
 * equal list.
 */
#include "minigames/tileentry/MahjongRecordGroup.h"

namespace minigames {

void MahjongRecordGroup::SetRecordTextList(const std::vector<std::string>& recordTextList) {
  QStringList texts;
  for (const std::string& text : recordTextList)
    if (!text.empty()) texts << QString::fromStdString(text);
  recordTexts = texts;
  emit changed();
}

}  // namespace minigames
