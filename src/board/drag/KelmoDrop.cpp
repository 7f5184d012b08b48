// What a drop means: the merge rule of a dropped item, and filling an order plate.
#include "board/achievements/AchievementRecord5.h"
#include "board/drag/KelmoDrag.h"
#include "board/features/IFeverManager.h"
#include "board/features/IOrderPlate.h"
#include "board/features/IOrderPlateRect.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/IPotKelmo.h"
#include "board/item/Kelmo.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace board {

namespace {

constexpr const char* kMutantIntoPotText = "\\이미 돌연변이가 된 켈모입니다. 마법 항아리에 넣으시겠습니까?";
constexpr const char* kNoMergeText = "\\합치기 방지된 켈모입니다. 도감 상세 정보에서 해제할 수 있습니다.";

QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// Items of the highest level never merge.
int HighestLevel() {
  if (core::Data::DataSet && core::Data::DataSet->KelmoData && !core::Data::DataSet->KelmoData->empty()) {
    return core::Data::DataSet->KelmoDataLast().id.ToInt();
  }
  return core::DataSet::KelmoDataCount;
}

bool Available(const Kelmo* kelmo) {
  return kelmo && !kelmo->toBeAutoMerged && !kelmo->toBeDestroyed;
}

}  // namespace

void Kelmo::NotifyEndDrag() {
  // A merge machine that took the item while the finger was on it walks it on; the drop merges nothing,
  // or the machine would find its group broken.
  if (toBeAutoMerged || toBeDestroyed) return;
  // Legendary and special items only stop where they are dropped.
  if (level <= 0) {
    ResetRoamingPosition();
    return;
  }
  static const std::vector<QPointer<Kelmo>> kNone;
  const auto& nearKelmos = kelmoDrag ? kelmoDrag->NearKelmoObjects() : kNone;

  if (!IsMutant() && kelmoDrag) {
    for (IOrderPlate* plate : kelmoDrag->NearOrderPlateObjects()) {
      if (plate->KelmoLevel() == level && !plate->Loaded()) {
        MoveToOrderPlate(plate);
        return;
      }
    }
  }

  if (IFeverManager::CurrentPhase() == FeverPhase::InFever) {
    ResetRoamingPosition();
    return;
  }

  for (const QPointer<Kelmo>& other : nearKelmos) {
    auto* pot = dynamic_cast<IPotKelmo*>(other.data());
    if (!pot || !Available(other)) continue;
    if (IsMutant()) {
      if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) {
        QPointer<Kelmo> self(this);
        QPointer<Kelmo> potItem(other);
        dialog->OpenYesNoPopup(
            Localized(kMutantIntoPotText),
            [self, potItem, pot] {
              if (auto* d = shell::ConfirmPopup::Instance.Get()) d->Close();
              if (self && potItem) pot->Put(self);
            },
            [] {
              if (auto* d = shell::ConfirmPopup::Instance.Get()) d->Close();
            });
      }
    } else {
      pot->Put(this);
    }
    return;
  }

  const int highest = HighestLevel();
  for (const QPointer<Kelmo>& other : nearKelmos) {
    if (!other || other->level != level || level >= highest || !Available(other) || other->IsMutant()) continue;
    IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
    if (!hub) break;
    if (hub->GetSkipManualMerge(level)) {
      shell::Toast(Localized(kNoMergeText), true);
      // Shows the switch that let this happen in the item details. The settings option carries it, so
      // that its toggle and the save agree; a board without the settings window switches it alone.
      if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) {
        config->SetIsShowNoMergeOn(true);
      } else if (!hub->ShowNoMerge()) {
        hub->SetShowNoMerge(true);
      }
      return;
    }
    const QVector3D dropPoint = GetLocalPosition();
    const int mergedLevel = level;
    hub->DespawnKelmo(this, false, false);
    hub->DespawnKelmo(other, false, false);
    hub->CheckNewLevelKelmo(mergedLevel + 1, true);
    hub->SpawnKelmoAtLocalPos(mergedLevel + 1, KelmoSpawnType::MergeNew, dropPoint, 0, 1, false, false);
    if (const auto gathered = hub->AchievementGathered()) {
      gathered->SetKelmoMergeCount(SaturatingAdd(gathered->KelmoMergeCount(), core::UInt128(1)));
    }
    online::KelmoLogManager::Add(online::KelmoLogEntry::Type::KelmoMergeManual, 0, mergedLevel);
    return;
  }

  ResetRoamingPosition();
}

void Kelmo::MoveToOrderPlate(IOrderPlate* plate) {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (plate && plate->KelmoLevel() == level && !plate->Loaded()) {
    plate->SetLoaded(true);
    // The item leaves the board but stays counted against the capacity.
    if (hub) hub->DespawnKelmo(this, true, false);
  }
  if (hub && hub->OrderPlateRect()) hub->OrderPlateRect()->CheckAllLoaded();
  shell::Sound::PlaySnap();
}

}  // namespace board
