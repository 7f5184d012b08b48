#pragma once

#include <cstdint>
#include <vector>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlListProperty>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "minigames/tilegame/MahjongBoardRules.h"
#include "minigames/tilegame/MahjongTime.h"
#include "minigames/tilerules/MahjongGrid.h"
#include "minigames/tilerules/MahjongStageExcelData.h"
#include "save/record/KelmoSaveData2.h"

namespace platform {
class TopNotchOffsetGroup;
}  // namespace platform
namespace shell {
class CanvasGroupAlpha;
}  // namespace shell

namespace minigames {

class MahjongBlock;
class MahjongSelectionImage;
class MahjongLinkLine;
class MahjongStagePopup;
class MahjongStageButton;
class MahjongCoinGroup;

// The controller of the tile-linking scene "Mahjong". It reads the newest save into a copy of its own
// at creation, keeps it for the whole visit and changes only the tile-game fields of it; the copy is
// written back as the next save file when the game pauses or quits and when the player leaves, which
// always goes through "Splash" so that the board is rebuilt from it.
//
// A visit: the stage popup lists the stages; the stage after the last cleared one costs a coin (or a
// video after a failure); a stage builds its board from the stage table, fills it with a solvable
// arrangement and runs against a countdown. Two equal tiles that link with at most three straight
// segments vanish; quick chains and time-effect tiles add time; a board without a linkable pair is
// shuffled. The last pair clears the stage, the countdown running out fails it.
class Mahjong : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("platform/notch/TopNotchOffsetGroup.h")
  Q_MOC_INCLUDE("shell/behaviours/CanvasGroupAlpha.h")
  Q_MOC_INCLUDE("minigames/tilegame/MahjongSelectionImage.h")

  // --- scene content ---
  Q_PROPERTY(QStringList blockBodySprites MEMBER blockBodySprites)
  Q_PROPERTY(QString rewardVideoSprite MEMBER rewardVideoSprite)
  Q_PROPERTY(QString blockBodySpriteTimeEffect MEMBER blockBodySpriteTimeEffect)
  Q_PROPERTY(QColor effectBlockColor MEMBER effectBlockColor)
  Q_PROPERTY(QStringList guideImageSprites MEMBER guideImageSprites)
  Q_PROPERTY(QQuickItem* mahjongGrid MEMBER mahjongGrid)
  Q_PROPERTY(QQmlComponent* blockTemplate MEMBER blockTemplate)
  Q_PROPERTY(QQuickItem* mahjongLinkLineGroup MEMBER mahjongLinkLineGroup)
  Q_PROPERTY(QQmlComponent* linkLineTemplate MEMBER linkLineTemplate)
  Q_PROPERTY(QQuickItem* mahjongPoofGroup MEMBER mahjongPoofGroup)
  Q_PROPERTY(QQmlComponent* poofTemplate MEMBER poofTemplate)
  Q_PROPERTY(QQmlListProperty<minigames::MahjongSelectionImage> workingSet READ WorkingSetList)
  Q_PROPERTY(QObject* mahjongStagePopup READ StagePopupObject WRITE SetStagePopupObject)
  Q_PROPERTY(QObject* mahjongCoinGroup READ CoinGroupObject WRITE SetCoinGroupObject)
  Q_PROPERTY(shell::CanvasGroupAlpha* mahjongForegroundGroupAlpha MEMBER mahjongForegroundGroupAlpha)
  Q_PROPERTY(QQuickItem* mahjongForegroundGroup MEMBER mahjongForegroundGroup)
  Q_PROPERTY(shell::CanvasGroupAlpha* timerGroup MEMBER timerGroup)
  Q_PROPERTY(shell::CanvasGroupAlpha* stageNameTextGroup MEMBER stageNameTextGroup)
  Q_PROPERTY(QQmlListProperty<platform::TopNotchOffsetGroup> topNotchOffsetGroupList READ TopNotchList)
  // Effect sounds of the board (files of the audio folder).
  Q_PROPERTY(QString selectSound MEMBER selectSound)
  Q_PROPERTY(QString linkSound MEMBER linkSound)
  Q_PROPERTY(QString clearSound MEMBER clearSound)

  // --- what the scene shows ---
  Q_PROPERTY(QString timerText READ TimerText NOTIFY displayChanged)
  Q_PROPERTY(double timerGaugeFill READ TimerGaugeFill NOTIFY displayChanged)
  Q_PROPERTY(QString stageNameText READ StageNameText NOTIFY displayChanged)
  Q_PROPERTY(QString stageSeedText READ StageSeedText NOTIFY displayChanged)
  Q_PROPERTY(bool openStagePopupButtonVisible READ OpenStagePopupButtonVisible NOTIFY displayChanged)
  Q_PROPERTY(bool grayscale READ Grayscale NOTIFY displayChanged)
  Q_PROPERTY(bool notchActive READ NotchActive NOTIFY displayChanged)
  Q_PROPERTY(bool loadFailed READ LoadFailed NOTIFY displayChanged)
  Q_PROPERTY(int gameState READ GameStateValue NOTIFY displayChanged)
  Q_PROPERTY(int currentStageId READ CurrentStageId NOTIFY displayChanged)

 public:
  enum class MahjongGameState : int32_t { Prepare = 0, Populating = 1, Ongoing = 2, Timeout = 3, Finished = 4 };
  Q_ENUM(MahjongGameState)

  // Generator attempts before a board creation gives up.
  static constexpr int32_t MaxStagePopulationRetryCount = 1000;

  explicit Mahjong(QObject* parent = nullptr);
  ~Mahjong() override;

  // --- the stage popup and the coin group call these ---
  bool IsStartStageCoroRunning() const { return isStartStageCoroRunning; }
  // The tap on a stage button: a bought or cleared stage starts; the stage after the last cleared one
  // first costs a coin (or, after a failure and unless forceCoin, a video) and waits for a second tap.
  engine::Routine StartStageCoro(MahjongStageButton* stageButton, bool forceCoin);
  // Fills the popup from the save copy and opens it; flashStageId 0 flashes nothing.
  Q_INVOKABLE void OpenStagePopup(int flashStageId);
  Q_INVOKABLE void CloseConfirmPopupAndOpenStagePopup(int flashStageId);
  Q_INVOKABLE void HideMahjongForegroundGroup();
  Q_INVOKABLE void ShowMahjongForegroundGroup();
  Q_INVOKABLE void ShowMahjongCoinGroup();
  Q_INVOKABLE void HideMahjongCoinGroup();
  Q_INVOKABLE void HideOpenStagePopupButton();
  Q_INVOKABLE void ShowOpenStagePopupButton();
  MahjongGameState GameState() const { return gameState; }
  bool IsPrepareState() const { return gameState == MahjongGameState::Prepare; }
  // A coin was spent on the stage after the last cleared one.
  Q_INVOKABLE void CommitNextStagePurchased();
  // The retry video was watched: the stage is bought without a coin.
  Q_INVOKABLE void CommitNextStagePurchasedWithoutCoin();
  static MahjongMinutesSeconds GetMinutesSeconds(double seconds) { return minigames::GetMinutesSeconds(seconds); }
  static QString GetMinuteSecondString(double seconds) { return minigames::GetMinuteSecondString(seconds); }

  // --- the scene's buttons and the back key ---
  // The reopen button.
  Q_INVOKABLE void OpenStagePopupFromButton();
  // The back key and the leave button.
  Q_INVOKABLE void ConfirmSaveAndGoToMain();
  Q_INVOKABLE void SaveAndGoToMain();

  // --- taps on tiles ---
  void OnClick(MahjongBlock* block);

  // --- state ---
  const save::KelmoSaveData2& KelmoSaveData2() const { return kelmoSaveData2; }
  save::KelmoSaveData2& KelmoSaveData2() { return kelmoSaveData2; }
  int LastClearedStageId() const { return kelmoSaveData2.mahjongLastClearedStageId.ToInt(); }
  // The running stage is the one after the last cleared: the one that costs a coin.
  bool IsCoinConsumedStage() const { return currentStageId == LastClearedStageId() + 1; }
  int CurrentStageId() const { return currentStageId; }
  int CoinAmount() const;
  float TotalTime() const { return totalTime; }
  float ElapsedTime() const { return elapsedTime; }
  int StageSeed() const { return stageSeed; }
  int RemovedCount() const { return removedCount; }
  int TotalBlockCount() const { return totalBlockCount; }
  int StreakCount() const { return streakCount; }
  bool LoadFailed() const { return loadFailed; }
  QQuickItem* MahjongLinkLineGroup() const { return mahjongLinkLineGroup; }
  int MahjongGridConstraintCount() const { return columns; }
  // Layout rows and columns of the board on screen.
  int Rows() const { return rows; }
  int Columns() const { return columns; }
  // The tile at layout position (r, c), 0-based, or null.
  MahjongBlock* BlockAt(int r, int c) const;
  // Playing-grid cell (with the ring) of a tile, and the tile of a cell.
  Int2D Get2DIndex(const MahjongBlock* block) const;
  MahjongBlock* GetBlock(Int2D cell) const;
  // Centre of the picture of layout tile (r, c), in the link line group's frame.
  QPointF GetBlockCenter(int r, int c) const;
  // The playing grid of the board now: marked and removed tiles count as empty.
  MahjongGrid CreateGridData() const;
  // Hint: taps the first linkable pair found, as a player would. Nothing in the scene calls it.
  void AdviseNextLink();

  // Saves the copy (the coin group's count included). False when nothing was written.
  bool Save();

  // --- display ---
  QString TimerText() const { return timerText; }
  double TimerGaugeFill() const { return timerGaugeFill; }
  QString StageNameText() const { return stageNameText; }
  QString StageSeedText() const { return stageSeedText; }
  bool OpenStagePopupButtonVisible() const { return openStagePopupButtonVisible; }
  bool Grayscale() const { return grayscale; }
  bool NotchActive() const { return notchActive; }
  int GameStateValue() const { return static_cast<int>(gameState); }

  QStringList blockBodySprites;
  QString rewardVideoSprite;
  QString blockBodySpriteTimeEffect;
  QColor effectBlockColor = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1);
  QStringList guideImageSprites;
  QPointer<QQuickItem> mahjongGrid;
  QPointer<QQmlComponent> blockTemplate;
  QPointer<QQuickItem> mahjongLinkLineGroup;
  QPointer<QQmlComponent> linkLineTemplate;
  QPointer<QQuickItem> mahjongPoofGroup;
  QPointer<QQmlComponent> poofTemplate;
  QList<MahjongSelectionImage*> workingSet;
  QPointer<MahjongStagePopup> mahjongStagePopup;
  QPointer<MahjongCoinGroup> mahjongCoinGroup;
  QPointer<shell::CanvasGroupAlpha> mahjongForegroundGroupAlpha;
  QPointer<QQuickItem> mahjongForegroundGroup;
  QPointer<shell::CanvasGroupAlpha> timerGroup;
  QPointer<shell::CanvasGroupAlpha> stageNameTextGroup;
  QList<platform::TopNotchOffsetGroup*> topNotchOffsetGroupList;
  QString selectSound;
  QString linkSound;
  QString clearSound;

 signals:
  void displayChanged();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // --- stage start and board creation ---
  engine::Routine StartGameCoro();
  engine::Routine CreateBoardStageCoro(int stageId, bool shuffle, std::vector<MahjongKindCount> blockIdCountDict);
  engine::Routine ConvertStageDataToBlockIdDataNewCoro(const MahjongStageExcelData& record);
  engine::Routine ConvertStageDataToBlockIdDataShuffleCoro(const MahjongStageExcelData& record,
                                                           std::vector<MahjongKindCount> blockIdCountDict);
  engine::Routine OpenFirstStageGuideCoro();
  engine::Routine OpenGuidePopupCoro(QString msg, QString button1Text, int imageIndex);
  engine::Routine ShuffleCoro();
  engine::Routine StartBlinkCoro();
  engine::Routine RevealLinkLineSegmentsCoro(std::vector<QPointer<MahjongLinkLine>> lines, QPointer<MahjongBlock> top,
                                             QPointer<MahjongBlock> block);
  void DestroyBoard();
  void ApplyGridDataToBlocks(const MahjongGrid& gridData, const MahjongSolution& solution,
                             const MahjongStageExcelData& record);
  void ApplyMaterialToBlocks(bool grayscale);
  void ResetStateAndStopAllCoroutines(bool shuffle);
  void ResizeMahjongForegroundGroup();
  void StopBlinkAndDropSelection();

  // --- taps, links and removal ---
  std::vector<QPointer<MahjongLinkLine>> CreateLinkLineSegments(const std::vector<Int2D>& path);
  void RemoveMatchingPair(MahjongBlock* top, MahjongBlock* block);
  void CreatePoof(MahjongBlock* block);

  // --- time and results ---
  float UpdateTimerText();
  void HandleStreakBonusTime();
  void HandleTimeEffectBlockBonusTime(const MahjongBlock* top, const MahjongBlock* block);
  void SetToTimeoutAndOpenPopup();
  void OpenTimeoutPopup();
  void SetToFinishedAndOpenPopup();
  void OpenFinishPopup();
  void UpdateLastClearedStageId();
  void TryVideoReward();

  // --- view ---
  void ClearStageNameText();
  void ClearElapsedTimeText();
  void SetStageSeedText(int64_t seed);
  void ClearStageSeedText();
  void EnableNotchSupport(bool on);
  void SetGameState(MahjongGameState state);
  void OpenLoadFailureDialog();
  void PlayClip(const QString& file);
  bool LoadRecord();

  QObject* StagePopupObject() const;
  void SetStagePopupObject(QObject* popup);
  QObject* CoinGroupObject() const;
  void SetCoinGroupObject(QObject* group);
  QQmlListProperty<MahjongSelectionImage> WorkingSetList() { return {this, &workingSet}; }
  QQmlListProperty<platform::TopNotchOffsetGroup> TopNotchList() { return {this, &topNotchOffsetGroupList}; }

  // --- state ---
  std::vector<QPointer<MahjongBlock>> blocks;  // row-major, rows x columns
  int rows = 0;
  int columns = 0;
  float totalTime = 60;
  float elapsedTime = 0;
  double lastRealtimeSinceStartup = 0;
  double lastMatchTime = 0;
  int currentStageId = 1;
  int stageSeed = 0;
  MahjongGameState gameState = MahjongGameState::Prepare;
  bool isStagePopulatedSuccessfully = false;
  bool isStartStageCoroRunning = false;
  int raiseCount = 0;
  int removedCount = 0;
  int totalBlockCount = 0;
  float stageNameTextGroupAlpha = 1;
  int streakCount = 0;
  save::KelmoSaveData2 kelmoSaveData2;
  bool loadFailed = false;
  engine::RoutineId blinkRoutine;
  int boardGeneration = 0;  // counts board creations; a line reveal acts only on its own board

  QString timerText;
  double timerGaugeFill = 1;
  QString stageNameText;
  QString stageSeedText;
  bool openStagePopupButtonVisible = false;
  bool grayscale = false;
  bool notchActive = false;
};

}  // namespace minigames
