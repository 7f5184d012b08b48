#pragma once

#include "save/record/KelmoSaveData2.h"

namespace board {
class IKelmoSpawner;
class ISpecialFeaturesSaved;
}  // namespace board

namespace save {

// The parts of the game whose saved members a save cannot always read from the game: features the
// board does not run yet, and managers a scene may lack. While one is not held, a save takes its
// members from the record last loaded, unchanged, so that no save loses them.
enum class SavedFeature {
  PlatedRewards,       // rewards waiting on plates beside the board
  SpecialFeaturesBar,  // automatic merge machines and loot boxes, with their upgrades
  RunningOrder,        // the order shown on the plates
  Sound,               // music and effects switches and volumes
  SettingsOptions,     // the option toggles of the settings window
  ScreenOrientation,   // the orientation the screen was locked to
  WhacACatPopup,       // the whack-a-cat screen's shake switch
  Skins,               // chosen and owned backgrounds, floors and music
};

// Whether the game holds the feature's state now, so that a save reads it and a load sets it.
bool HoldsFeature(SavedFeature feature);

// The board's special-features bar, when the board has one that keeps its own state.
board::ISpecialFeaturesSaved* SavedSpecialFeatures();

// Copies into `to` the members of every feature the game does not hold, from `from`.
void CarryUnheldFeatures(const KelmoSaveData2& from, KelmoSaveData2& to);

}  // namespace save
