#pragma once

#include "engine/Routine.h"
#include "shell/config/ConfigPopup.h"
#include "shell/config/ConfigRules.h"

namespace shell {

// What the settings window needs of its scene beyond the shell: the board's facts and options, the
// registry's notch groups and the play log's upload. The scene registry gives one to the window; each
// call reads the board published at that moment, and without a board the readings are those of an
// empty game and the options go nowhere.
class IConfigPopupScene {
 public:
  virtual ~IConfigPopupScene() = default;

  virtual bool HasBoard() const = 0;
  virtual bool LoadedAtLeastOnce() const = 0;
  virtual bool CheatMode() const = 0;
  // The saved player's pseudo id and the last service gift taken, for the player-id line.
  virtual int32_t UserPseudoId() const = 0;
  virtual int32_t LastConsumedServiceIndex() const = 0;
  // Group size of the fast automatic merge; the rows about it show only above 1.
  virtual int FastAutoMergerGatherCount() const = 0;
  virtual int AutoMergerCount() const = 0;
  virtual float FreeLuckyDrawTimeScale() const = 0;
  virtual bool IsFeverUnlocked() const = 0;
  virtual CloudSaveReadings ReadCloudSaveState() const = 0;

  // The board's side of an option (the rest the window applies itself).
  virtual void ApplyBoardOption(ConfigPopup::Option option, bool on) = 0;
  virtual void RefreshCurrencyTexts() = 0;
  // The registry's top or bottom notch groups.
  virtual void SetNotchMarginActive(bool bottom, bool active) = 0;
  // Sends the play log to support with a tag, showing progressText meanwhile.
  virtual engine::Routine UploadPlayLog(QString progressText, QString tag, QString detail) = 0;
};

}  // namespace shell
