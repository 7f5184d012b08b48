/*
 * Sets each spacer's implicit width so that a row's label and spacer together are as wide as the
 * widest label.
 */
#include "shell/sound/SoundLayoutGroup.h"

#include <algorithm>

#include "engine/Log.h"

namespace shell {

void SoundLayoutGroup::AdjustMargins() {
  if (flexMarginSources.isEmpty()) return;
  if (flexMargins.size() < flexMarginSources.size()) {
    engine::Log::Error(QStringLiteral("SoundLayoutGroup: %1 sources but only %2 spacers; the rows stay as they are")
                           .arg(flexMarginSources.size())
                           .arg(flexMargins.size()));
    return;
  }
  qreal widest = 0;
  for (const QQuickItem* source : flexMarginSources)
    widest = std::max(widest, source ? source->width() : 0.0);
  // Sources 80 and 120 wide give spacers of 40 and 0; a null source counts as width 0.
  for (qsizetype i = 0; i < flexMarginSources.size(); ++i) {
    if (flexMargins[i])
      flexMargins[i]->setImplicitWidth(widest - (flexMarginSources[i] ? flexMarginSources[i]->width() : 0.0));
  }
}

}  // namespace shell
