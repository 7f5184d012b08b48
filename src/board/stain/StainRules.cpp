/*
 * Asks each item for its place and passes those within reach on to evadeTo with the target from
 * EvasionTarget.
 */
#include "board/stain/StainRules.h"

#include "board/pool/KelmoOrderedSet.h"

namespace board {

int StainRules::PushAway(QVector3D stain, const KelmoOrderedSet& items, const ItemAccess& access) {
  // Calling an unset std::function would throw, so missing access means nobody is sent.
  if (!access.activeLocalPosition || !access.evadeTo) return 0;
  int sent = 0;
  for (Kelmo* kelmo : items) {
    const std::optional<QVector3D> position = access.activeLocalPosition(kelmo);
    if (!position) continue;
    // An item 50 to the right of the stain is sent to 143 to its right.
    if (const std::optional<QVector3D> target = EvasionTarget(stain, *position)) {
      access.evadeTo(kelmo, *target);
      ++sent;
    }
  }
  return sent;
}

}  // namespace board
