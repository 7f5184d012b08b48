#include "progression/costumes/CostumeEntry.h"

#include "board/features/CostumeRules.h"
#include "board/hub/KelmoSpawner.h"

namespace progression {

void CostumeEntry::SetCurrentCostumeData(const core::CostumeData* costume) {
  currentCostumeData = costume;
  UpdateCostumeData();
}

void CostumeEntry::UpdateCostumeData() {}

void CostumeEntry::Open() {}

void CostumeEntry::Toggle(bool) {}

bool CostumeEntry::Purchase() {
  return false;
}

bool CostumeEntry::IsEnabledCostumeId(int id) {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub && board::CostumeRules::IsEnabledCostumeId(*hub, id);
}

bool CostumeEntry::IsEnabledCostumeKelmoLevel(int level) {
  return board::CostumeRules::IsEnabledCostumeKelmoLevel(level);
}

void CostumeEntry::ToggleCostumeId(int id, bool on) {
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get())
    board::CostumeRules::ToggleCostumeId(*hub, id, on);
}

}  // namespace progression
