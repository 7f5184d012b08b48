/*
 * Runs the recipe lab from a working copy of the save. Awake loads and checks the record, builds
 * the inventory and the recipe's steps from it, and turns the stored progress into a step index.
 * Plate, Unplate, split and merge then change only the inventory and the plates in memory.
 * RunExperiment uses up the plated items and moves the index on, and the last step leads to the
 * completion dialog. Save folds inventory and plates back into the record before writing it. The
 * flag loadFailed, set in Awake, blocks saving and leaving through the dialogs, so Start can only
 * hand over to the splash.
 */
#include "progression/lab/Lab.h"

#include <exception>

#include "board/popups/KelmoBookEntryName.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "save/apply/SaveApply.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SavedSettings.h"
#include "shell/scene/KelmoScene.h"
#include "shell/scene/Splash.h"

namespace progression {

namespace {

// The lab wakes before every other component of its scene: it publishes the scene's services.
constexpr int kLabExecutionOrder = -100000;

// {0} takes the recipe number and {1} the percentage, in the order RefreshProgressText passes
// them.
constexpr const char* kProgressText = "\\레시피 {0}번: {1}% 완료";
constexpr const char* kNoItem = "\\켈모이 없습니다.";
constexpr const char* kOnlyTopItem = "\\유일한 최상위 켈모은 레시피 재료로 쓸 수 없습니다.";
constexpr const char* kLegendItem = "\\전설의 켈모은 레시피 재료로 쓸 수 없습니다.";
constexpr const char* kMismatch =
    "\\레시피 재료와 맞지 않는 켈모은 오븐에 넣을 수 없습니다.\\n\\n한 단계 낮은 레벨의 켈모 두 개로 분리하거나 같은 "
    "레벨의 켈모 두 개를 합쳐 다음 레벨로 만들 수 있습니다.";
constexpr const char* kMismatchTitle = "\\올바르지 않은 재료";
constexpr const char* kSplit = "\\분리하기";
constexpr const char* kMerge = "\\합치기";
constexpr const char* kFull = "\\켈모 최대 수량을 초과했습니다!";
constexpr const char* kLevelOneSplit = "\\밥풀뭉치는 분리할 수 없습니다.";
constexpr const char* kSplitHow = "\\끝까지 분리하거나 딱 한번만 분리할 수 있습니다.";
constexpr const char* kSplitHowTitle = "\\분리 방법";
constexpr const char* kAllTheWay = "\\끝까지";
constexpr const char* kOnce = "\\한번만";
constexpr const char* kNewTopMerge = "\\새로운 최상위 켈모이 생성되도록 합칠 수는 없습니다.";
constexpr const char* kNeedsTwo = "\\합치려면 동일한 레벨의 켈모이 하나 더 있어야 합니다.";
constexpr const char* kWrongMaterials = "\\올바른 재료를 넣어야 연구를 시작할 수 있습니다.";
constexpr const char* kStartQuestion = "\\연구를 시작하시겠습니까?\\n\\n오븐에 넣은 켈모은 사라집니다!!!";
// {1} is the progress before the step and {2} the progress after it, both read once the index has
// moved on.
constexpr const char* kStepDone = "\\레시피 {0}번 연구가 성공적으로 진행됐습니다.\\n\\n{1}% → {2}%";
constexpr const char* kRecipeDone = "\\레시피 {0}번을 발견했습니다!\\n\\n확인을 눌러 켈모 연구실을 나갑니다.";
constexpr const char* kLeaveQuestion =
    "\\레시피에 맞지 않는 켈모을 터치하면 켈모을 분리하거나 합칠 수 있습니다. 레시피 연구를 중단하고 켈모 "
    "연구실에서 나가시겠습니까?";

QString Text(const char* strRef) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef));
}
QString Text(const char* strRef, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef, args));
}

// Has the plain signature the dialogs expect, so it is passed directly as their close or "no"
// handler. It looks the popup up when called and does nothing if none is published.
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
}

// Scans the legend table for the id. It also answers false while the tables are not loaded, so
// false does not prove that the id is unknown.
bool IsLegendId(int target) {
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->LegendKelmoData) return false;
  for (const core::LegendKelmoData& legend : *tables->LegendKelmoData) {
    if (legend.id.ToInt() == target) return true;
  }
  return false;
}

}  // namespace

Lab::Lab(QObject* parent) : engine::Component(parent) {
  SetExecutionOrder(kLabExecutionOrder);
}

// --- set-up ---

void Lab::Awake() {
  PublishServices();
  if (!LoadRecord()) {
    // Nothing was read that could be written back: the scene never saves and hands over to the splash,
    // whose board load deals with the files.
    loadFailed = true;
    return;
  }
  // Comes before the step index is set, because that builds the progress text, which should
  // already be in the saved language.
  ApplySettings();
  inventory = InventoryOf(kelmoSaveData2);
  emit inventoryLevelsChanged();
  PrepareLabRecord(kelmoSaveData2);
  // Has to run before DataSet is read below. If there is still no data set, the recipe stays empty
  // and StepCount is 0.
  core::Data::AssignSharedDataSetConditional();
  const int target = TargetOf(kelmoSaveData2);
  if (core::Data::DataSet) labDataList = RecipeOf(*core::Data::DataSet, target);
  if (labDataList.empty()) {
    engine::Log::Error(QStringLiteral("LabData with target legend kelmo level %1 not found!").arg(target));
  }
  // Only reports the mismatch; set-up goes on with the plates there are. Targets are negative
  // here, so target -3 is logged as recipe 3.
  for (const LabStep& step : labDataList) {
    if (step.levels.size() > static_cast<size_t>(plateList.size())) {
      engine::Log::Error(QStringLiteral("Lab: a step of recipe %1 wants %2 items, the oven has %3 plates")
                             .arg(-target)
                             .arg(step.levels.size())
                             .arg(plateList.size()));
    }
  }
  // The record keeps a percentage, not an index, so the step is looked up from it. This must
  // precede UpdatePlateList, which shows what the current step wants.
  SetCurrentLabDataIndex(StepIndexFor(labDataList, StoredProgress(kelmoSaveData2, target)));
  UpdatePlateList();
  if (backButtonHandler) backButtonHandler->PushAction([this] { ConfirmSaveAndGoToMain(); });
  if (fontManager) {
    connect(fontManager, &core::FontManager::languageChanged, this, &Lab::RefreshProgressText, Qt::UniqueConnection);
  }
}

void Lab::PublishServices() {
  core::Data::Instance = data.data();
  core::FontManager::Instance = fontManager.data();
  shell::Sound::Instance = sound.data();
  shell::ConfirmPopup::Instance = confirmPopup.data();
  shell::ShortMessage::Instance = shortMessage.data();
  shell::BackButtonHandler::Instance = backButtonHandler.data();
}

// The check runs after the assignment, so after a failure kelmoSaveData2 may already hold the
// refused record. What keeps it from being written back is loadFailed, not an empty record.
bool Lab::LoadRecord() {
  try {
    // A file the migration could not bring to this version would be written back as something else.
    kelmoSaveData2 = save::SaveLoadManager::LoadMigratedKelmoSaveData2();
    // The same check as the board's: a record it would refuse (an unknown item level, say) is no
    // inventory to build either.
    save::CheckKelmoSaveData2(kelmoSaveData2);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(
        QStringLiteral("Lab: the save could not be loaded, back to the splash: %1").arg(QString::fromUtf8(e.what())));
  }
  return false;
}

void Lab::ApplySettings() {
  save::ApplySavedLanguage(kelmoSaveData2, data, fontManager, false);
  if (sound) sound->SetSfxAudioSourceActive(!kelmoSaveData2.muteSfxAudioSource);
  notchActive = kelmoSaveData2.notchSupport;
  for (platform::TopNotchOffsetGroup* group : topNotchOffsetGroupList) {
    if (group) group->SetNotchMarginActive(notchActive);
  }
  emit notchChanged();
}

void Lab::Start() {
  if (loadFailed) {
    StartRoutine(LeaveOnceSettled());
    return;
  }
  save::ApplySavedMixerLevels(kelmoSaveData2, sound);
}

// The splash loads as soon as the lab's own load has finished.
engine::Routine Lab::LeaveOnceSettled() {
  co_await engine::Until([] { return !shell::KelmoScene::IsLoading(); });
  shell::Splash::LoadSplashScene();
}

// --- the recipe ---

void Lab::SetCurrentLabDataIndex(int index) {
  // StepCount itself is a valid index and means that every step is done: a recipe of 4 steps uses
  // 0 to 4.
  currentLabDataIndex = std::clamp(index, 0, StepCount());
  // Changes the record in memory only; the file follows at the next Save.
  StoreProgress(kelmoSaveData2, TargetOf(kelmoSaveData2), CurrentProgress());
  RefreshProgressText();
}

void Lab::RefreshProgressText() {
  if (loadFailed) return;
  progressText = Text(kProgressText, {RecipeNumber(), CurrentProgress()});
  emit progressChanged();
}

// --- the inventory and the plates ---

QVariantList Lab::InventoryLevels() const {
  // Lists every level from the highest down to 1, including levels with no items left: a highest
  // of 4 gives 4, 3, 2, 1. Its change signal is emitted only in Awake, so a move that changed the
  // highest level would have to emit it too.
  QVariantList levels;
  for (int level = inventory.highest; level >= 1; --level)
    levels.push_back(level);
  return levels;
}

int Lab::CountOf(int level) const {
  const LabRow* row = inventory.RowOf(level);
  return row ? row->Count() : 0;
}

// Plated items and a loaded order count as well as the inventory, so putting an item into the oven
// frees no room for a split.
int Lab::InventoryAndPlateKelmoCount() const {
  const auto& loaded = kelmoSaveData2.currentOrderLoaded;
  return HeldCount(inventory, PlateStates(), loaded ? &*loaded : nullptr);
}

bool Lab::CanSplit() const {
  return progression::CanSplit(InventoryAndPlateKelmoCount(), kelmoSaveData2.maxSpawnCount.ToLong());
}

// A null plate becomes a default LabPlate instead of being skipped, which keeps each index here
// equal to the index in plateList. Plate relies on that when it passes on the result of PlateFor.
std::vector<LabPlate> Lab::PlateStates() const {
  std::vector<LabPlate> plates;
  plates.reserve(static_cast<size_t>(plateList.size()));
  for (const LabMachinePlate* plate : plateList)
    plates.push_back(plate ? LabPlate{plate->PlaceholderLevel(), plate->Level(), plate->Age()} : LabPlate{});
  return plates;
}

void Lab::UpdatePlateList() {
  std::vector<LabPlate> plates = PlateStates();
  PreparePlates(plates, labDataList, currentLabDataIndex);
  for (qsizetype i = 0; i < plateList.size(); ++i) {
    LabMachinePlate* plate = plateList[i];
    if (!plate) continue;
    const int wanted = plates[static_cast<size_t>(i)].wanted;
    plate->SetPlaceholderLevel(wanted);
    // A wanted item is revealed only if the inventory's highest level reaches it: with a highest
    // of 12, level 12 is shown and level 13 is not.
    if (wanted != 0) plate->SetPlaceholderRevealed(inventory.highest >= wanted);
  }
  SetExperimentReady(false);
  emit platesChanged();
}

// Signals even when the value stays the same, because the plated count shares the signal: filling
// the first of three plates leaves this false but changes the count.
void Lab::SetExperimentReady(bool ready) {
  experimentReady = ready;
  emit platesChanged();
}

void Lab::InventoryChanged() {
  emit inventoryChanged();
}

// --- the player's moves ---

void Lab::Toast(const char* strRef) {
  shell::Toast(Text(strRef), true);
}

platform::IPlatformConfirmPopup* Lab::Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

void Lab::Plate(LabInventoryEntry& entry) {
  shell::Sound::PlayButtonClick();
  const int level = entry.Level();
  switch (CheckPlating(inventory, level)) {
    case PlateRefusal::NoItem:
      Toast(kNoItem);
      return;
    case PlateRefusal::OnlyTopItem:
      Toast(kOnlyTopItem);
      return;
    case PlateRefusal::Legend:
      Toast(kLegendItem);
      return;
    case PlateRefusal::None:
      break;
  }
  if (const auto plate = PlateFor(PlateStates(), level)) {
    MoveFromInventoryToPlate(entry, *plate);
  } else {
    OpenMismatchDialog(level);
  }
}

// The index must name a non-null plate in plateList. An occupied plate is left as it is, and
// readiness is worked out again in either case.
void Lab::MoveFromInventoryToPlate(LabInventoryEntry& entry, size_t plateIndex) {
  LabMachinePlate* plate = plateList[static_cast<qsizetype>(plateIndex)];
  if (plate->Level() != 0) {
    engine::Log::Error(QStringLiteral("Not empty plate"));
  } else if (LabRow* row = inventory.RowOf(entry.Level()); row && !row->ages.empty()) {
    // Takes the last age of the row, and Unplate appends it again. From ages 5 and 9 the 9 is
    // plated, and taking it straight off restores 5, 9.
    const int age = row->ages.back();
    row->ages.pop_back();
    plate->SetLevel(entry.Level());
    plate->SetAge(age);
    // Signalled only once the item has left the row and reached the plate, so a listener that asks
    // for the total count doesn't miss it.
    InventoryChanged();
    emit plate->puff();
    shell::Sound::PlayKelmoNew();
  }
  const bool ready = Fulfilled();
  if (ready) shell::Sound::PlayDingaling();
  SetExperimentReady(ready);
}

void Lab::Unplate(LabMachinePlate& plate) {
  shell::Sound::PlayButtonClick();
  if (plate.Level() > 0) {
    if (LabRow* row = inventory.RowOf(plate.Level())) row->ages.push_back(plate.Age());
    plate.SetLevel(0);
    InventoryChanged();
  } else {
    engine::Log::Error(QStringLiteral("Already empty plate"));
  }
  // Taking an item off can't complete a step, so readiness is cleared without checking the plates.
  SetExperimentReady(false);
}

void Lab::OpenMismatchDialog(int level) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  // The handlers run later, so they capture the level by value and not the tapped row. A refusal
  // only shows a toast and returns without calling CloseDialog; a split or merge that goes through
  // closes the dialog itself.
  dialog->OpenTwoButtonPopup(
      Text(kMismatch),
      [this, level] {
        shell::Sound::PlayButtonClick();
        // Checked when the button is pressed, and before the level, because a split turns one item
        // into two.
        if (!CanSplit()) {
          Toast(kFull);
        } else if (level == 1) {
          Toast(kLevelOneSplit);
        } else {
          OpenSplitDialog(level);
        }
      },
      [this, level] {
        shell::Sound::PlayButtonClick();
        switch (CheckMerge(inventory, level)) {
          case MergeRefusal::WouldMakeNewTop:
            Toast(kNewTopMerge);
            return;
          case MergeRefusal::NeedsTwo:
            Toast(kNeedsTwo);
            return;
          case MergeRefusal::None:
            Merge(level);
            return;
        }
      },
      Text(kMismatchTitle), Text(kSplit), Text(kMerge), platform::Header::Normal, platform::ShowPosition::Center,
      CloseDialog, false);
}

void Lab::OpenSplitDialog(int level) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenTwoButtonPopup(
      Text(kSplitHow),
      [this, level] {
        shell::Sound::PlayButtonClick();
        SplitAllTheWay(level);
      },
      [this, level] {
        shell::Sound::PlayButtonClick();
        SplitOnce(level);
      },
      Text(kSplitHowTitle), Text(kAllTheWay), Text(kOnce), platform::Header::Normal, platform::ShowPosition::Center,
      CloseDialog, false);
}

void Lab::SplitOnce(int level) {
  // The qualifier is needed: inside the class the plain name finds the member, which takes only a
  // level. The same goes for CanSplit, SplitAllTheWay and Merge.
  progression::SplitOnce(inventory, level);
  InventoryChanged();
  CloseDialog();
  shell::Sound::PlayWhooshAir();
}

void Lab::SplitAllTheWay(int level) {
  const int64_t free = kelmoSaveData2.maxSpawnCount.ToLong() - InventoryAndPlateKelmoCount();
  // With a limit of 60 and 52 items held, 8 places are free. With 62 held the difference is -2 and
  // becomes 0. The upper bound keeps the value within an int.
  progression::SplitAllTheWay(inventory, level, static_cast<int>(std::clamp<int64_t>(free, 0, 1 << 30)));
  InventoryChanged();
  CloseDialog();
  shell::Sound::PlayWhooshAir();
}

// Expects CheckMerge to have returned None for this level; it doesn't check again.
void Lab::Merge(int level) {
  progression::Merge(inventory, level);
  InventoryChanged();
  CloseDialog();
  shell::Sound::PlayWhooshAir();
}

// --- the experiment ---

void Lab::ConfirmRunExperiment() {
  if (loadFailed) return;
  shell::Sound::PlayButtonClick();
  // Progress is stored when the last step runs, but completion is granted only when its dialog is
  // confirmed. This branch offers that dialog again when the recipe is already at its end.
  if (currentLabDataIndex >= StepCount()) {
    ShowCompletedConfirmPopup();
    return;
  }
  if (!Fulfilled()) {
    Toast(kWrongMaterials);
    return;
  }
  QString message = Text(kStartQuestion) + QStringLiteral("\n\n");
  QStringList names;
  for (const LabMachinePlate* plate : plateList) {
    if (plate && plate->Level() != 0)
      names.push_back(QString::fromStdString(board::GetKelmoBookEntryName(plate->Level())));
  }
  message += names.join(QLatin1Char('\n'));
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    dialog->OpenYesNoPopup(
        message,
        [this] {
          // Must close first: RunExperiment opens its result in the same popup, and closing
          // afterwards would dismiss that message.
          CloseDialog();
          RunExperiment();
        },
        CloseDialog);
  }
}

// The items are used up, not returned to the inventory. The puff is sent while the plate still has
// its level, and the placeholders stay empty until UpdatePlateList sets the next step's.
void Lab::DeleteAllKelmoOnPlate() {
  for (LabMachinePlate* plate : plateList) {
    if (!plate) continue;
    if (plate->Level() != 0) emit plate->puff();
    plate->SetLevel(0);
    plate->SetPlaceholderLevel(0);
  }
  emit platesChanged();
}

// Items and progress change together before the message opens, so a save made while it is showing
// holds both or, if made earlier, neither.
void Lab::RunExperiment() {
  DeleteAllKelmoOnPlate();
  SetCurrentLabDataIndex(currentLabDataIndex + 1);
  shell::Sound::PlayTadaA();
  shell::Sound::PlayKelmoNew();
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    dialog->Open(Text(kStepDone, {RecipeNumber(), PrevProgress(), CurrentProgress()}), [this] {
      UpdatePlateList();
      if (currentLabDataIndex < StepCount()) {
        CloseDialog();
      } else {
        ShowCompletedConfirmPopup();
      }
    });
  }
}

void Lab::ShowCompletedConfirmPopup() {
  shell::Sound::PlayLongTada();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->Open(Text(kRecipeDone, {RecipeNumber()}), [this] {
    CloseDialog();
    SyncToKelmoSaveData();
    const int target = TargetOf(kelmoSaveData2);
    GrantCompletion(kelmoSaveData2, target, IsLegendId(target));
    SaveAndGoToMain();
  });
}

// --- leaving ---

void Lab::ConfirmSaveAndGoToMain() {
  if (loadFailed) return;
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenYesNoPopup(
      Text(kLeaveQuestion),
      [this] {
        CloseDialog();
        SaveAndGoToMain();
      },
      CloseDialog);
}

// Runs at each Save, and twice when a recipe is completed, so SyncBack must tolerate being
// repeated on the same record.
void Lab::SyncToKelmoSaveData() {
  SyncBack(inventory, PlateStates(), kelmoSaveData2);
}

// Callers are not told of a failure, so SaveAndGoToMain goes on to the splash either way.
void Lab::Save() {
  if (loadFailed) return;
  try {
    SyncToKelmoSaveData();
    save::SaveLoadManager::SaveKelmoSaveData2(kelmoSaveData2);
  } catch (const std::exception& e) {
    engine::Log::Warning(
        QStringLiteral("Load before save lab state failed! Save will be skipped. %1").arg(QString::fromUtf8(e.what())));
  }
}

void Lab::SaveAndGoToMain() {
  if (loadFailed) return;
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::LabEnd, 0, 0);
  Save();
  shell::Splash::LoadSplashScene();
}

void Lab::OnApplicationPause(bool paused) {
  // Only going into the pause saves; resuming leaves the lab's state alone.
  if (paused) Save();
}

void Lab::OnApplicationQuit() {
  Save();
}

}  // namespace progression
