/*
 * On waking, detaches and destroys the plates found under its owner.
 */
#include "automation/plated/KelmoPlatedRect.h"

#include <QQuickItem>

#include "automation/plated/PlatedReward.h"
#include "engine/Loop.h"

namespace automation {

void KelmoPlatedRect::Awake() {
  QObject* area = Owner();
  if (!area) return;
  for (PlatedReward* reward : area->findChildren<PlatedReward*>()) {
    QObject* plate = reward->Owner();
    if (auto* item = qobject_cast<QQuickItem*>(plate)) item->setParentItem(nullptr);
    // A reward component sitting on the area itself goes alone, leaving the area in place.
    engine::Destroy(plate && plate != area ? plate : reward);
  }
}

}  // namespace automation
