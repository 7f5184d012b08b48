/*
 * Decides whether the costume's bonuses apply, from the hub's purchased costumes and its highest
 * level. The overloads that take a hub hold the rules; those without one fetch the board's hub and
 * answer false when there is none. Install plugs the latter into the stain spawner and the fever
 * manager.
 */
#include "shop/events/FirstAnniversaryUtil.h"

#include <algorithm>

#include "automation/fever/FeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "board/stain/StainSpawner.h"

namespace shop {

bool FirstAnniversaryUtil::BaseCondition(board::IKelmoSpawner& hub) {
  return std::ranges::any_of(hub.PurchasedCostumeList(),
                             [](const core::QelInt& id) { return id.ToInt() == kCostumeId; });
}

bool FirstAnniversaryUtil::FeverRiceIncomeBonusEnabled(board::IKelmoSpawner& hub) {
  return BaseCondition(hub) && hub.LastKelmoLevel() > kFeverBonusAboveLevel;
}

bool FirstAnniversaryUtil::StainDoubleSpawnEnabled(board::IKelmoSpawner& hub) {
  return BaseCondition(hub) && hub.LastKelmoLevel() > kStainDoubleSpawnAboveLevel;
}

bool FirstAnniversaryUtil::BaseCondition() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub && BaseCondition(*hub);
}

bool FirstAnniversaryUtil::FeverRiceIncomeBonusEnabled() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub && FeverRiceIncomeBonusEnabled(*hub);
}

bool FirstAnniversaryUtil::StainDoubleSpawnEnabled() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub && StainDoubleSpawnEnabled(*hub);
}

void FirstAnniversaryUtil::Install() {
  // The lambdas capture nothing and look the hub up on each call, so Install may run before a hub
  // exists, and a costume bought later counts without installing again.
  board::StainSpawner::StainDoubleSpawnEnabled = [] { return StainDoubleSpawnEnabled(); };
  automation::FeverManager::FeverRiceIncomeBonusEnabled = [] { return FeverRiceIncomeBonusEnabled(); };
}

}  // namespace shop
