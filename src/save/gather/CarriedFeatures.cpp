/*
 * Decides, feature by feature, whether a save can read live state from the game, and fills the
 * gaps from an earlier record. A constant table ties each feature to a function that copies its
 * members; the carry step walks that table and runs the copy wherever the live object is absent.
 * Presence is looked up anew on each call, so the answer can change as managers come and go.
 */
#include "save/gather/CarriedFeatures.h"

#include "board/features/ISpecialFeaturesSaved.h"
#include "board/features/IWhacACatMinigame.h"
#include "board/hub/KelmoSpawner.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"

namespace save {

namespace {

using R = KelmoSaveData2;
using CopyMembersFn = void (*)(const R& from, R& to);

// The fold expands to one assignment per listed member, so `CopyMembers<&R::screenOrientation>` is
// just `to.screenOrientation = from.screenOrientation`. Each member list yields its own plain
// function, which is what lets lists of different lengths and types share one table. A member left
// out of its list is not carried.
template <auto... Members>
void CopyMembers(const R& from, R& to) {
  ((to.*Members = from.*Members), ...);
}

struct FeatureMembers {
  SavedFeature feature;
  CopyMembersFn copy;
};

// Every member a feature owns in the record, written by the save from that feature alone.
constexpr FeatureMembers kFeatureMembers[] = {
    {SavedFeature::PlatedRewards,
     CopyMembers<&R::platedKelmoLevelList, &R::platedFreeLuckyDrawTicketList, &R::platedFreeLuckyDrawRefillTicketList,
                 &R::platedFreeLuckyDrawDoubleTicketList, &R::platedRiceQelUInt128List, &R::platedGemQelUInt128List>},
    {SavedFeature::SpecialFeaturesBar,
     CopyMembers<&R::autoMergerCooltimeRemainMsecList, &R::autoMergerStackCountList, &R::autoMergerActivatedList,
                 &R::autoMergerCooltimeTotalMsec, &R::autoMergerGatherCount, &R::lootBoxCooltimeRemainMsecList,
                 &R::lootBoxCooltimeTotalMsec, &R::lootBoxRewardGem, &R::lootBox2CooltimeRemainMsecList,
                 &R::lootBox2CooltimeTotalMsec, &R::lootBox2RewardGem, &R::fastAutoMergerGatherCount,
                 &R::autoMergerStackCount>},
    {SavedFeature::RunningOrder, CopyMembers<&R::currentOrderData, &R::currentOrderRemainSec, &R::currentOrderLoaded>},
    {SavedFeature::Sound, CopyMembers<&R::muteBgmAudioSource, &R::muteSfxAudioSource, &R::bgmAudioVolume,
                                      &R::sfxAudioVolume, &R::gatherStoredMaxSfxEnabled>},
    {SavedFeature::SettingsOptions,
     CopyMembers<&R::notchSupport, &R::bottomNotchSupport, &R::performanceMode, &R::lockScreenOrientation, &R::alwaysOn,
                 &R::bigNumberNotation, &R::bigScreen, &R::hideSpawnEffect, &R::rewardVideoNewImage,
                 &R::hideScreenshotButton, &R::enableLuckyDrawSlow, &R::disableKelmoSort, &R::blurWatchdog,
                 &R::vibrateOnFeverPrologue, &R::disableRoam, &R::showNoMerge, &R::fastAutoMergerOnlyMode,
                 &R::lowLevelKelmoRemoval, &R::showKelmoCount>},
    {SavedFeature::ScreenOrientation, CopyMembers<&R::screenOrientation>},
    {SavedFeature::WhacACatPopup, CopyMembers<&R::whacACatShakeSuppression>},
    {SavedFeature::Skins, CopyMembers<&R::purchasedBackgroundSet, &R::purchasedFloorSet, &R::purchasedMusicSet,
                                      &R::background, &R::floor, &R::music>},
};

}  // namespace

// Null covers three cases: no hub, a hub with no feature group, and a group that does not
// implement the saved interface, since `dynamic_cast` turns a null or unrelated pointer into null.
// Callers must check the result.
board::ISpecialFeaturesSaved* SavedSpecialFeatures() {
  const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub ? dynamic_cast<board::ISpecialFeaturesSaved*>(hub->SpecialFeatureGroup()) : nullptr;
}

bool HoldsFeature(SavedFeature feature) {
  switch (feature) {
    case SavedFeature::Sound:
      return shell::Sound::Instance.Get() != nullptr;
    // Both features depend on the same popup, so they are held or carried together.
    case SavedFeature::SettingsOptions:
    case SavedFeature::ScreenOrientation:
      return shell::ConfigPopup::Instance.Get() != nullptr;
    case SavedFeature::Skins:
      return shell::SkinManager::Instance.Get() != nullptr;
    case SavedFeature::SpecialFeaturesBar:
      return SavedSpecialFeatures() != nullptr;
    // The hub's plated rewards and its order area are written by the save itself; a board without
    // them writes none.
    case SavedFeature::PlatedRewards:
    case SavedFeature::RunningOrder:
      return true;
    case SavedFeature::WhacACatPopup:
      return board::IWhacACatStagePopup::Instance.Get() != nullptr;
  }
  // Reached only for a value outside the enumerators; false makes the feature count as not held.
  return false;
}

void CarryUnheldFeatures(const KelmoSaveData2& from, KelmoSaveData2& to) {
  for (const FeatureMembers& members : kFeatureMembers) {
    // Members of a held feature stay untouched in `to`. With no Sound instance, for example, its
    // five members are overwritten from `from`, whatever `to` had in them.
    if (!HoldsFeature(members.feature)) members.copy(from, to);
  }
}

}  // namespace save
