#pragma once

#include <vector>

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QVariantList>

#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "progression/lab/LabInventoryEntry.h"
#include "progression/lab/LabMachinePlate.h"
#include "progression/lab/LabRules.h"
#include "save/record/KelmoSaveData2.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/sound/Sound.h"

namespace platform {
class TopNotchOffsetGroup;
}

namespace progression {

// The recipe lab, a scene of its own beside the board: it reads the newest save itself, lays the
// board's items out as an inventory by level, lets the player split and merge them and put the
// recipe's wanted items into the oven, and writes its copy of the save back when the player leaves,
// when the game is paused and when it quits. The board is rebuilt from that file on the way back.
//
// The scene has no registry: the lab publishes the scene's shell services itself before anything
// else of the scene wakes.
class Lab : public engine::Component {
  Q_OBJECT
  // The scene's services.
  Q_PROPERTY(core::Data* data MEMBER data)
  Q_PROPERTY(core::FontManager* fontManager MEMBER fontManager)
  Q_PROPERTY(shell::Sound* sound MEMBER sound)
  Q_PROPERTY(shell::ConfirmPopup* confirmPopup MEMBER confirmPopup)
  Q_PROPERTY(shell::ShortMessage* shortMessage MEMBER shortMessage)
  Q_PROPERTY(shell::BackButtonHandler* backButtonHandler MEMBER backButtonHandler)
  Q_PROPERTY(QQmlListProperty<platform::TopNotchOffsetGroup> topNotchOffsetGroupList READ TopNotchList)
  // The oven plates in order; plate i takes the step's i-th wanted level.
  Q_PROPERTY(QQmlListProperty<progression::LabMachinePlate> plateList READ PlateList)

  // What the scene shows.
  Q_PROPERTY(QVariantList inventoryLevels READ InventoryLevels NOTIFY inventoryLevelsChanged)
  Q_PROPERTY(int currentLabDataIndex READ CurrentLabDataIndex NOTIFY progressChanged)
  Q_PROPERTY(int stepCount READ StepCount NOTIFY progressChanged)
  Q_PROPERTY(int recipeNumber READ RecipeNumber NOTIFY progressChanged)
  Q_PROPERTY(QString progressText READ ProgressText NOTIFY progressChanged)
  Q_PROPERTY(double progressFill READ ProgressFill NOTIFY progressChanged)
  Q_PROPERTY(QString platedCountText READ PlatedCountText NOTIFY platesChanged)
  Q_PROPERTY(bool experimentReady READ ExperimentReady NOTIFY platesChanged)
  Q_PROPERTY(int lastKelmoLevel READ LastKelmoLevel NOTIFY inventoryLevelsChanged)
  Q_PROPERTY(bool notchActive READ NotchActive NOTIFY notchChanged)
  Q_PROPERTY(bool loadFailed READ LoadFailed CONSTANT)

 public:
  explicit Lab(QObject* parent = nullptr);

  // --- the recipe ---
  int RecipeNumber() const { return -TargetOf(kelmoSaveData2); }
  int CurrentLabDataIndex() const { return currentLabDataIndex; }
  // Clamps to 0 .. step count, records the progress and shows it.
  void SetCurrentLabDataIndex(int index);
  int StepCount() const { return static_cast<int>(labDataList.size()); }
  int PrevProgress() const { return progression::PrevProgress(labDataList, currentLabDataIndex); }
  int CurrentProgress() const { return progression::CurrentProgress(labDataList, currentLabDataIndex); }
  int NextProgress() const { return progression::NextProgress(labDataList, currentLabDataIndex); }
  QString ProgressText() const { return progressText; }
  double ProgressFill() const { return CurrentProgress() / 100.0; }

  // --- the inventory and the plates ---
  QVariantList InventoryLevels() const;
  int LastKelmoLevel() const { return inventory.highest; }
  const LabInventory& Inventory() const { return inventory; }
  int CountOf(int level) const;
  int InventoryAndPlateKelmoCount() const;
  bool CanSplit() const;
  bool Fulfilled() const { return progression::Fulfilled(PlateStates()); }
  QString PlatedCountText() const { return QString::number(PlatedCount(PlateStates())); }
  bool ExperimentReady() const { return experimentReady; }
  bool NotchActive() const { return notchActive; }
  bool LoadFailed() const { return loadFailed; }
  const save::KelmoSaveData2& Record() const { return kelmoSaveData2; }

  // --- the player's moves ---
  // A row's tap: into the oven, or the split-or-merge question when no plate wants it.
  void Plate(LabInventoryEntry& entry);
  void Unplate(LabMachinePlate& plate);
  Q_INVOKABLE void ConfirmRunExperiment();
  Q_INVOKABLE void ConfirmSaveAndGoToMain();
  void RunExperiment();
  void SplitOnce(int level);
  void SplitAllTheWay(int level);
  void Merge(int level);

  // --- leaving ---
  void SyncToKelmoSaveData();
  // Writes the lab's copy; a failure is logged and nothing is written. Never after a failed load.
  void Save();
  void SaveAndGoToMain();

 signals:
  void inventoryLevelsChanged();
  void inventoryChanged();
  void progressChanged();
  void platesChanged();
  void notchChanged();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void PublishServices();
  engine::Routine LeaveOnceSettled();
  bool LoadRecord();
  void ApplySettings();
  void UpdatePlateList();
  void MoveFromInventoryToPlate(LabInventoryEntry& entry, size_t plateIndex);
  void OpenMismatchDialog(int level);
  void OpenSplitDialog(int level);
  void ShowCompletedConfirmPopup();
  void DeleteAllKelmoOnPlate();
  void RefreshProgressText();
  void SetExperimentReady(bool ready);
  void InventoryChanged();
  std::vector<LabPlate> PlateStates() const;
  static void Toast(const char* strRef);
  static platform::IPlatformConfirmPopup* Dialog();
  QQmlListProperty<platform::TopNotchOffsetGroup> TopNotchList() { return {this, &topNotchOffsetGroupList}; }
  QQmlListProperty<LabMachinePlate> PlateList() { return {this, &plateList}; }

 public:
  QPointer<core::Data> data;
  QPointer<core::FontManager> fontManager;
  QPointer<shell::Sound> sound;
  QPointer<shell::ConfirmPopup> confirmPopup;
  QPointer<shell::ShortMessage> shortMessage;
  QPointer<shell::BackButtonHandler> backButtonHandler;
  QList<platform::TopNotchOffsetGroup*> topNotchOffsetGroupList;
  QList<LabMachinePlate*> plateList;

 private:
  save::KelmoSaveData2 kelmoSaveData2;
  LabInventory inventory;
  std::vector<LabStep> labDataList;
  int currentLabDataIndex = 0;
  QString progressText;
  bool experimentReady = false;
  bool notchActive = false;
  bool loadFailed = false;
};

}  // namespace progression
