/*
 * Runs one tile-matching stage at a time, from the stage popup through board building, taps and
 * the clock to a result dialog that leads back to the popup. gameState is the gate: matching taps,
 * hints, pair removal and the clock act only while it is Ongoing. A match goes from OnClick
 * through the path search and the line animation to RemoveMatchingPair, which ends the stage or
 * asks for a shuffle when no link is left. Waiting steps are coroutines, so tiles may vanish under
 * them. kelmoSaveData2 holds progress in memory until Save writes it.
 */
#include "minigames/tilegame/Mahjong.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <random>

#include "core/tables/Data.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "minigames/tileentry/MahjongCoinGroup.h"
#include "minigames/tileentry/MahjongStageButton.h"
#include "minigames/tileentry/MahjongStagePopup.h"
#include "minigames/tilegame/MahjongBlock.h"
#include "minigames/tilegame/MahjongLinkLine.h"
#include "minigames/tilegame/MahjongSelectionImage.h"
#include "minigames/tilerules/MahjongRule.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/ads/KelmoAdContext.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SavedSettings.h"
#include "shell/behaviours/CanvasGroupAlpha.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/scene/KelmoScene.h"
#include "shell/scene/Splash.h"
#include "shell/sound/Sound.h"
#include "shop/products/PlatformAds.h"

namespace minigames {

namespace Rules = MahjongBoardRules;

namespace {

constexpr const char* kStageNone = "\\스테이지 ---";
// The format pads the id to three digits, so stage 7 reads 007.
constexpr const char* kStageName = "\\스테이지 {0:000}";
constexpr const char* kShuffling = "\\스테이지 셔플중";
constexpr const char* kGenerating = "\\스테이지 생성중";
constexpr const char* kShuffleFailed = "\\스테이지 셔플에 실패했습니다. 이런 일도 있군요!!! 다시 해 봅시다!";
constexpr const char* kGenerateFailed = "\\스테이지 생성에 실패했습니다. 이런 일도 있군요!!! 다시 해 봅시다!";
constexpr const char* kVideoOffer = "\\$켈모사천성 코인 대신 광고 시청 제안$";
constexpr const char* kRetryTitle = "\\스테이지 재도전";
constexpr const char* kYes = "\\예";
constexpr const char* kNo = "\\아니요";
constexpr const char* kNoCoin = "\\켈모사천성 코인이 부족합니다.";
constexpr const char* kGameTitle = "\\켈모사천성";
constexpr const char* kNext = "\\다음";
constexpr const char* kStartStage = "\\스테이지 {0:000} 시작";
constexpr const char* kStreakBonus = "\\3연속 보너스 {0}초가 추가됐습니다!";
constexpr const char* kTimeBonus = "\\{0}초가 추가됐습니다!";
constexpr const char* kFailMessage = "\\$켈모사천성 스테이지 실패 메시지$";
constexpr const char* kFailTitle = "\\스테이지 {0:000} 실패…";
constexpr const char* kOk = "\\확인";
constexpr const char* kClearMessage = "\\$켈모사천성 스테이지 클리어 메시지$";
constexpr const char* kFaster = "\\<color=green>최고 기록을 {0}초 단축했습니다!!!</color>";
constexpr const char* kSlower = "\\<color=brown>최고 기록보다 {0}초 더 걸렸습니다…</color>";
constexpr const char* kClearTitle = "\\스테이지 {0:000} 클리어!";
constexpr const char* kLeaveQuestion = "\\사천성 미니게임을 종료하시겠습니까?";
constexpr const char* kAbandonQuestion = "\\$스테이지 중단 확인 팝업 메시지$";
// The save could not be read: the texts live in tables that may be what failed, so it carries its
// own two languages.
constexpr const char* kLoadFailure =
    "The saved game could not be read, so the tile game cannot open. Nothing was changed.\n\n"
    "저장된 게임을 읽지 못해 켈모사천성을 열 수 없습니다. 아무것도 바뀌지 않았습니다.";

constexpr const char* kGuideMessages[] = {
    "\\켈모사천성에 오신 것을 환영합니다!",
    "\\켈모사천성은 같은 그림의 블록 두 개를 선택해 없애나가는 미니게임입니다.",
    "\\단, 선택한 두 블록이 연결되기 위해 최대 3개의 직선만 사용해야 합니다.",
    "\\위의 이미지는 올바른 연결의 예시입니다.",
    "\\왼쪽부터 각각 2개, 3개, 3개의 직선으로 연결되고 있죠.",
    "\\반대로 위의 이미지는 잘못된 연결의 예시입니다.",
    "\\두 블록이 연결되려면 반드시 4개의 직선이 필요하니까요.",
    "\\어렵지 않죠?",
    "\\60초 제한 시간 내 모든 블록을 없애 스테이지를 클리어하세요.",
    "\\그럼 지금 바로 첫 스테이지, 시작합니다!",
};
// Entry i is the index into guideImageSprites for kGuideMessages[i]; the fourth and fifth messages
// show picture 1. Both arrays must stay ten long, since OpenFirstStageGuideCoro counts to ten.
constexpr int kGuidePictures[] = {0, 0, 0, 1, 1, 2, 2, 0, 0, 0};

constexpr int kGuideImageHeight = 140;
constexpr double kShuffleWait = 1.5;
// Shared by all segments of a link, not spent on each: three segments get about 0.033 s apiece.
constexpr double kLineGrowSeconds = 0.1;
constexpr double kLineStaySeconds = 0.1;
// The first tiles vanish after 5 s; from then on a cycle takes 1.5 s hidden plus 3 s shown, 4.5 s
// in all.
constexpr double kBlinkDelay = 5;
constexpr double kBlinkHidden = 1.5;
constexpr double kBlinkShown = 3;
constexpr float kPoofScale = 0.6f;

QString Text(const char* strRef) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef));
}
QString Text(const char* strRef, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef, args));
}
QString F0(double value) {
  return QString::number(value, 'f', 0);
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}
platform::IPlatformProgressMessage* Progress() {
  return shell::ProgressMessage::Instance.Get();
}

// A narrow centred dialog of up to two buttons, with an optional picture.
void OpenDialog(const QString& msg, const QString& title, platform::Header header, const QString& btn1Text,
                platform::Action onBtn1, const QString& btn2Text = {}, platform::Action onBtn2 = {},
                platform::Action onCloseBtn = {}, const QString& popupSprite = {}) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // Without a dialog nothing opens and none of the actions run.
  if (!dialog) return;
  dialog->OpenGenericPopup(msg, std::move(onBtn1), std::move(onBtn2), {}, title, header, btn1Text, btn2Text, {}, {}, {},
                           false, popupSprite, {}, platform::WidthType::Narrow, 0, platform::ShowPosition::Center,
                           std::move(onCloseBtn), false, -1, {}, {}, {}, false, false,
                           platform::CoreIndexSelectionMode::DontCare, {}, {}, {}, {}, {});
}

// The stage table's entry of a stage id, clamped to the table.
int ClampStageId(int stageId) {
  const int count = static_cast<int>(MahjongStageExcelDataList::List().size());
  // The upper bound is held at 1 or more because std::clamp needs its low bound not to exceed the
  // high one. In a table of 200 stages, 0 becomes 1 and 250 becomes 200.
  return std::clamp(stageId, 1, std::max(count, 1));
}

const MahjongStageExcelData& StageOf(int stageId) {
  // The entry is taken by position, not looked up by id: stage 1 is entry 0, so the table has to
  // be in stage order without gaps.
  return MahjongStageExcelDataList::List()[static_cast<size_t>(ClampStageId(stageId) - 1)];
}

bool IsTileId(int32_t id) {
  // Empty cells and stones are not tiles to clear. The clear count, blinking, grayscale and
  // scaling all use this test, so they agree on what a tile is.
  return id != 0 && id != MahjongGrid::kStone;
}

}  // namespace

Mahjong::Mahjong(QObject* parent) : engine::Component(parent) {}

Mahjong::~Mahjong() = default;

// --- creation, first frame, pause and quit ---

bool Mahjong::LoadRecord() {
  try {
    // When loading throws, the member is not replaced and the caller gets false. Awake turns that
    // into loadFailed, which blocks saving, leaving through the normal way and starting stages.
    kelmoSaveData2 = save::SaveLoadManager::LoadMigratedKelmoSaveData2();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("Tile game: the save could not be loaded: %1").arg(e.what()));
  }
  return false;
}

void Mahjong::Awake() {
  shell::ConfigPopup::SetPerformanceMode(true);
  if (!LoadRecord()) {
    // Awake stops before touching anything that depends on the save. Start sees the flag and shows
    // the failure dialog instead of the stage popup.
    loadFailed = true;
    emit displayChanged();
    return;
  }
  // Comes before Start sets its first texts, so they are looked up in the saved language.
  save::ApplySavedLanguage(kelmoSaveData2, core::Data::Instance.Get(), core::FontManager::Instance.Get(), true);
  EnableNotchSupport(kelmoSaveData2.notchSupport);

  // Has to run before the first OpenStagePopup, which dereferences this list.
  Rules::PrepareClearTimes(kelmoSaveData2.mahjongClearTimeList, LastClearedStageId());
  // From here the coin group holds the live amount; Save copies it back into the save data through
  // CoinAmount.
  if (mahjongCoinGroup) mahjongCoinGroup->SetCoinAmount(kelmoSaveData2.mahjongCoinAmount.ToInt());
  if (mahjongStagePopup) mahjongStagePopup->SetRefillAllCoinsButtonActive(false);
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get())
    back->PushAction([this] { ConfirmSaveAndGoToMain(); });
}

void Mahjong::Start() {
  // The component is passed as a parameter, not captured. Parameters are copied into the coroutine
  // frame, while captures live in the lambda object, which is gone by the time the routine resumes
  // after its first wait.
  StartRoutine([](Mahjong* self) -> engine::Routine {
    if (self->loadFailed) {
      // The dialog waits for the scene change to end.
      co_await engine::Until([] { return !shell::KelmoScene::IsLoading(); });
      self->OpenLoadFailureDialog();
      co_return;
    }
    save::ApplySavedMixerLevels(self->kelmoSaveData2, shell::Sound::Instance.Get());
    co_await engine::NextFixedStep();
    if (self->mahjongStagePopup) self->mahjongStagePopup->GoToLastPage();
    self->ClearElapsedTimeText();
    self->ClearStageNameText();
    self->ClearStageSeedText();
    self->OpenStagePopup(0);
  }(this));
}

void Mahjong::OpenLoadFailureDialog() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) {
    // With no dialog to show the message, the scene is left at once, so the player is not stuck in
    // a game that cannot open.
    shell::Splash::LoadSplashScene();
    return;
  }
  dialog->Open(QString::fromUtf8(kLoadFailure), [] {
    CloseDialog();
    shell::Splash::LoadSplashScene();
  });
}

void Mahjong::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without a quit call, so progress is written at this point
  // too.
  if (paused) Save();
}

void Mahjong::OnApplicationQuit() {
  Save();
}

bool Mahjong::Save() {
  // A copy that was never read must not replace the player's file.
  if (loadFailed) return false;
  // Coins are spent in the coin group, so its amount must be copied before writing or the file
  // would keep the old number.
  kelmoSaveData2.mahjongCoinAmount = core::QelInt(CoinAmount());
  try {
    return save::SaveLoadManager::SaveKelmoSaveData2(kelmoSaveData2);
  } catch (const std::exception& e) {
    // An exception from the save layer is logged and reported as false, so pausing or quitting
    // carries on.
    engine::Log::Warning(QStringLiteral("Load before save!!! Save will be skipped. %1").arg(e.what()));
  }
  return false;
}

int Mahjong::CoinAmount() const {
  // The saved number stands in while no coin group is attached.
  return mahjongCoinGroup ? mahjongCoinGroup->CoinAmount() : kelmoSaveData2.mahjongCoinAmount.ToInt();
}

// --- leaving ---

void Mahjong::ConfirmSaveAndGoToMain() {
  if (loadFailed) return;
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // What leaving means depends on the state: between stages it asks whether to quit the minigame,
  // and in a running stage it only gives up the stage.
  switch (gameState) {
    case MahjongGameState::Prepare:
      if (dialog)
        dialog->OpenYesNoPopup(
            Text(kLeaveQuestion), [this] { SaveAndGoToMain(); }, [] { CloseDialog(); });
      return;
    case MahjongGameState::Ongoing:
      // When no coin is at stake the stage is dropped without a question. OpenStagePopup sets
      // Prepare, which halts the clock.
      if (!IsCoinConsumedStage()) {
        OpenStagePopup(0);
        return;
      }
      if (dialog)
        dialog->OpenYesNoPopup(
            Text(kAbandonQuestion),
            [this] {
              CloseDialog();
              // The clock keeps running behind the question, so the stage may have timed out by
              // the time the player answers. Without this second check the failure would be
              // handled twice.
              if (gameState == MahjongGameState::Ongoing) SetToTimeoutAndOpenPopup();
            },
            [] { CloseDialog(); });
      return;
    // A board being built finishes or fails by itself, and the two end states already have a
    // result dialog that leads back to the popup.
    case MahjongGameState::Populating:
    case MahjongGameState::Timeout:
    case MahjongGameState::Finished:
      return;
  }
}

void Mahjong::SaveAndGoToMain() {
  if (loadFailed) return;
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::MahjongEnd, 0, 0);
  Save();
  shell::Splash::LoadSplashScene();
}

// --- the stage popup ---

void Mahjong::OpenStagePopup(int flashStageId) {
  if (loadFailed) return;
  if (mahjongStagePopup) {
    // The popup keeps its own copy of the progress, so it is refreshed from the save before it
    // opens; otherwise a stage just cleared would still look locked.
    const int last = LastClearedStageId();
    mahjongStagePopup->SetLastClearedStageId(last, kelmoSaveData2.mahjongNextStagePurchased);
    const std::vector<core::QelFloat>& times = *kelmoSaveData2.mahjongClearTimeList;
    mahjongStagePopup->SetClearTimeList(times);
    mahjongStagePopup->SetTotalRecordText(last, times);
    mahjongStagePopup->UpdateNavigationText();
    mahjongStagePopup->SetFlashStageId(flashStageId);
    mahjongStagePopup->Open();
  }
  // Set even when there is no popup. Leaving Ongoing stops the clock in Update, makes taps have no
  // effect and ends the blink loop at its next check.
  SetGameState(MahjongGameState::Prepare);
}

void Mahjong::CloseConfirmPopupAndOpenStagePopup(int flashStageId) {
  CloseDialog();
  OpenStagePopup(flashStageId);
}

void Mahjong::OpenStagePopupFromButton() {
  // The button works only between stages, so it cannot throw away a running one.
  if (gameState != MahjongGameState::Prepare) return;
  OpenStagePopup(0);
}

void Mahjong::HideMahjongForegroundGroup() {
  if (mahjongForegroundGroupAlpha) mahjongForegroundGroupAlpha->SetAlphaImmediately(0);
}

void Mahjong::ShowMahjongForegroundGroup() {
  if (mahjongForegroundGroupAlpha) mahjongForegroundGroupAlpha->SetAlphaImmediately(1);
}

void Mahjong::ShowMahjongCoinGroup() {
  if (mahjongCoinGroup) mahjongCoinGroup->Show();
  // The coins and the timer with the stage name take turns: one call shows the first and hides the
  // others, and HideMahjongCoinGroup reverses it.
  if (timerGroup) timerGroup->SetAlphaImmediately(0);
  if (stageNameTextGroup) stageNameTextGroup->SetAlphaImmediately(0);
}

void Mahjong::HideMahjongCoinGroup() {
  if (mahjongCoinGroup) mahjongCoinGroup->Hide();
  if (timerGroup) timerGroup->SetAlphaImmediately(1);
  // Goes back to the stage's own title opacity instead of 1, so that value must be set before this
  // call.
  if (stageNameTextGroup) stageNameTextGroup->SetAlphaImmediately(stageNameTextGroupAlpha);
}

void Mahjong::ShowOpenStagePopupButton() {
  openStagePopupButtonVisible = true;
  emit displayChanged();
}

void Mahjong::HideOpenStagePopupButton() {
  openStagePopupButtonVisible = false;
  emit displayChanged();
}

QObject* Mahjong::StagePopupObject() const {
  return mahjongStagePopup.data();
}
void Mahjong::SetStagePopupObject(QObject* popup) {
  // qobject_cast yields null for an object of another type, so a wrong assignment clears the popup
  // and the null checks elsewhere skip it.
  mahjongStagePopup = qobject_cast<MahjongStagePopup*>(popup);
}
QObject* Mahjong::CoinGroupObject() const {
  return mahjongCoinGroup.data();
}
void Mahjong::SetCoinGroupObject(QObject* group) {
  mahjongCoinGroup = qobject_cast<MahjongCoinGroup*>(group);
}

// --- stage start ---

void Mahjong::CommitNextStagePurchased() {
  // The flag records a paid stage that has not been started; StartGameCoro spends it. The use
  // counter rises only on this path, not on the one without a coin.
  kelmoSaveData2.mahjongNextStagePurchased = true;
  kelmoSaveData2.mahjongCoinUseCount = core::QelInt(kelmoSaveData2.mahjongCoinUseCount.ToInt() + 1);
}

void Mahjong::CommitNextStagePurchasedWithoutCoin() {
  kelmoSaveData2.mahjongNextStagePurchased = true;
}

// A button that needs no purchase starts its stage straight away. One that does goes to the video
// offer after a failure, or else to the coin. Paying only unlocks the button, so the player has to
// tap again to play.
engine::Routine Mahjong::StartStageCoro(MahjongStageButton* stageButton, bool forceCoin) {
  // A second tap while a coin is still on its way ends here, which keeps it from spending another
  // coin.
  if (isStartStageCoroRunning || loadFailed) co_return;
  isStartStageCoroRunning = true;
  // Cleared however the routine ends, stopped ones included.
  struct Running {
    // The frame of the routine may outlive the component, so the flag is reset through a QPointer
    // and skipped when the component is gone.
    QPointer<Mahjong> self;
    ~Running() {
      if (self) self->isStartStageCoroRunning = false;
    }
  } running{this};
  QPointer<MahjongStageButton> button = stageButton;
  if (!button) co_return;

  if (button->GetState() != MahjongStageButton::ButtonState::LockedShouldPurchase) {
    currentStageId = button->StageId();
    HideMahjongForegroundGroup();
    co_await StartGameCoro();
    co_return;
  }
  // Choosing the coin in this offer calls the routine again with forceCoin set; without that flag
  // the same offer would open again.
  if (!forceCoin && kelmoSaveData2.mahjongLastStageFailed) {
    OpenDialog(
        Text(kVideoOffer), Text(kRetryTitle), platform::Header::Normal, Text(kYes),
        [this] {
          CloseDialog();
          TryVideoReward();
        },
        Text(kNo),
        [this, button] {
          CloseDialog();
          // The button may have been destroyed while the dialog was open, hence the check on the
          // captured QPointer.
          if (button) StartRoutine(StartStageCoro(button, true));
        },
        [] { CloseDialog(); }, rewardVideoSprite);
    // Returning while the dialog is still open clears the running flag, so the restart from its
    // second button is not turned away.
    co_return;
  }
  if (CoinAmount() > 0 && mahjongCoinGroup) {
    co_await mahjongCoinGroup->ConsumeCoinCoro(this, button);
    // The coin animation takes time and the button can disappear during it, so it is checked again
    // after the wait.
    if (button) {
      button->SetRecordText(QStringLiteral("--:--"));
      button->UpdateButtonState(MahjongStageButton::ButtonState::UnlockedNotCleared);
    }
    co_return;
  }
  shell::Toast(Text(kNoCoin));
}

engine::Routine Mahjong::StartGameCoro() {
  // A streak does not carry over from one stage to the next; a shuffle does not pass through here
  // and keeps it.
  streakCount = 0;
  lastMatchTime = 0;
  SetGameState(MahjongGameState::Populating);
  // The purchase is used up as the stage begins. If no board can be made, CreateBoardStageCoro
  // sets the flag again.
  if (IsCoinConsumedStage()) kelmoSaveData2.mahjongNextStagePurchased = false;
  co_await CreateBoardStageCoro(currentStageId, false, {});
}

void Mahjong::StopBlinkAndDropSelection() {
  if (blinkRoutine) StopRoutine(blinkRoutine);
  // The handle is emptied so that a later call does not stop a routine that is already over.
  blinkRoutine = {};
  // Line reveals are not stopped: the last one of a board may be the very routine that asked for the
  // shuffle. Each knows the board it was made on and leaves a newer one alone.
  ++boardGeneration;
  // The rings refer to tiles of the board about to go, so they must let go first.
  for (MahjongSelectionImage* ring : workingSet) {
    if (ring) ring->Deselect();
  }
}

void Mahjong::DestroyBoard() {
  for (const QPointer<MahjongBlock>& block : blocks) {
    if (!block) continue;
    if (QQuickItem* item = block->Item()) {
      // Hiding and unparenting take the tile out of the grid at once, whenever Destroy actually
      // frees it. Otherwise old tiles could take up places among the new ones.
      item->setVisible(false);
      item->setParentItem(nullptr);
      engine::Destroy(item);
    } else {
      engine::Destroy(block.data());
    }
  }
  blocks.clear();
  if (mahjongGrid) {
    // Sweeps up children that blocks does not track. childItems() returns a list of its own, so
    // unparenting does not disturb the loop.
    for (QQuickItem* child : mahjongGrid->childItems()) {
      child->setVisible(false);
      child->setParentItem(nullptr);
      engine::Destroy(child);
    }
  }
}

// Serves both a new stage and a shuffle. The shuffle flag keeps the clock, the bonus time and the
// scale and skips the guide, while a non-empty blockIdCountDict makes the arrangement reuse the
// remaining kinds instead of drawing new ones.
engine::Routine Mahjong::CreateBoardStageCoro(int stageId, bool shuffle,
                                              std::vector<MahjongKindCount> blockIdCountDict) {
  // 1. The stage.
  stageId = ClampStageId(stageId);
  stageNameText = Text(kStageName, {stageId});
  emit displayChanged();
  const MahjongStageExcelData& record = StageOf(stageId);

  // 2. Nothing of the old board may run on: a blink cycle or a ring would touch destroyed tiles.
  StopBlinkAndDropSelection();
  DestroyBoard();
  rows = record.rows;
  columns = record.columns;
  if (mahjongGrid) mahjongGrid->setProperty("columns", columns);
  // Cells are stored row by row, zero-based: with 10 columns, row 2 column 3 is entry 23. An entry
  // stays null when the template gives no tile.
  blocks.assign(static_cast<size_t>(rows) * columns, nullptr);

  // 3. The bare layout.
  const QString firstPicture = blockBodySprites.isEmpty() ? QString() : blockBodySprites.front();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      QQuickItem* item = blockTemplate && mahjongGrid ? engine::Instantiate(blockTemplate, mahjongGrid) : nullptr;
      MahjongBlock* block = MahjongBlock::Of(item);
      if (!block) {
        engine::Log::Error(QStringLiteral("Tile game: the tile template made no tile"));
        if (item) engine::Destroy(item);
        continue;
      }
      item->setObjectName(QStringLiteral("mahjongTile_%1_%2").arg(r).arg(c));
      block->mahjong = this;
      switch (static_cast<MahjongStage::BlockValue>(record.At(r, c))) {
        case MahjongStage::BlockValue::Stone:
          block->SetToStone();
          break;
        case MahjongStage::BlockValue::Block:
          // Kind 1 and the first picture only stand for "a tile goes here"; ApplyGridDataToBlocks
          // replaces both once an arrangement is found.
          block->SetBlockId(1);
          block->SetBlockImageSprite(firstPicture);
          block->Reveal();
          break;
        case MahjongStage::BlockValue::Empty:
          block->SetBlockId(0);
          block->Remove();
          break;
        default:
          throw std::out_of_range("stage layout value");
      }
      blocks[static_cast<size_t>(r) * columns + c] = block;
    }
  }

  // 4-5. The popup goes; the first visit learns the rules over the bare layout.
  if (mahjongStagePopup) mahjongStagePopup->CloseWithoutPrecondition();
  // The routine waits here until the guide is closed, so generation and the clock start after it.
  if (!shuffle && LastClearedStageId() == 0) co_await OpenFirstStageGuideCoro();

  // 6-9. The arrangement, behind the progress message.
  HideMahjongForegroundGroup();
  shell::OpenProgress(Text(shuffle ? kShuffling : kGenerating));
  if (shuffle) co_await engine::Seconds(kShuffleWait);
  // Only a successful arrangement sets this again. Reset first, it keeps the success of the
  // previous board from counting for this one.
  isStagePopulatedSuccessfully = false;
  if (!blockIdCountDict.empty()) {
    co_await ConvertStageDataToBlockIdDataShuffleCoro(record, std::move(blockIdCountDict));
  } else {
    co_await ConvertStageDataToBlockIdDataNewCoro(record);
  }
  shell::CloseProgress();

  if (!isStagePopulatedSuccessfully) {
    // 11. The purchase is given back, so the retry costs no second coin.
    if (stageId == LastClearedStageId() + 1) kelmoSaveData2.mahjongNextStagePurchased = true;
    if (platform::IPlatformConfirmPopup* dialog = Dialog())
      dialog->Open(Text(shuffle ? kShuffleFailed : kGenerateFailed), [this] { CloseConfirmPopupAndOpenStagePopup(0); });
    co_return;
  }

  // 10. The stage runs.
  SetGameState(MahjongGameState::Ongoing);
  // A shuffle keeps totalTime, so bonus seconds already earned are not lost.
  if (!shuffle)
    totalTime = static_cast<float>(record.Time) * (kelmoSaveData2.mahjongSlowMode ? Rules::kSlowModeFactor : 1);
  ApplyMaterialToBlocks(record.IsGrayscale);
  ShowMahjongForegroundGroup();
  if (!shuffle) ResizeMahjongForegroundGroup();
  if (mahjongForegroundGroup) mahjongForegroundGroup->setRotation(record.IsTilt ? Rules::kTiltDegrees : 0);
  // Must come before HideMahjongCoinGroup, which applies this value to the title.
  stageNameTextGroupAlpha = record.IsTransparentStageTitle ? Rules::kTransparentTitleAlpha : 1;
  HideMahjongCoinGroup();
  ResetStateAndStopAllCoroutines(shuffle);
  // Started last, because ResetStateAndStopAllCoroutines stops any blink routine and would end
  // this one too.
  if (!shuffle && record.IsBlink) blinkRoutine = StartRoutine(StartBlinkCoro());
}

// Searches for a solvable arrangement over many frames. On success it fills the tiles and sets
// isStagePopulatedSuccessfully; running out of frames simply returns, and the caller reads the
// flag.
engine::Routine Mahjong::ConvertStageDataToBlockIdDataNewCoro(const MahjongStageExcelData& record) {
  const int split = std::clamp(MahjongJobTest::TryCountPerBatch(), 1, 4);
  MahjongBlockArray array;
  array.rows = rows;
  array.columns = columns;
  for (const QPointer<MahjongBlock>& block : blocks)
    array.blocks.push_back(block.data());
  const int kinds = static_cast<int>(std::max<qsizetype>(blockBodySprites.size(), 1));
  // Fewer frames are allowed as the split grows, which keeps the product of the two near
  // MaxStagePopulationRetryCount.
  const int frames = MaxStagePopulationRetryCount / split;
  for (int i = 0; i < frames; ++i) {
    // Shows that work goes on. With a split of 4 a dot appears every 2 frames and a new line every
    // 50, so a line holds 25 dots.
    if (i % std::max(10 / split, 1) == 0) {
      if (platform::IPlatformProgressMessage* progress = Progress()) {
        const bool newLine = i % std::max(200 / split, 1) == 0;
        progress->SetMessageText(progress->MessageText() + (newLine ? QStringLiteral("\n.") : QStringLiteral(".")));
      }
    }
    MahjongSolution solution;
    MahjongGrid grid;
    int32_t seed = 0;
    // A missing tile keeps the search from running at all; the routine then ends without success
    // and the caller shows the failure dialog.
    if (std::ranges::find(array.blocks, nullptr) == array.blocks.end() &&
        MahjongJobTest::TryFindSolvableGridDataParallelJobs(split, kinds, array, solution, grid, seed)) {
      stageSeed = seed;
      ApplyGridDataToBlocks(grid, solution, record);
      isStagePopulatedSuccessfully = true;
      SetStageSeedText(stageSeed);
      co_return;
    }
    // Giving up the frame after each batch lets the progress message redraw.
    co_await engine::NextFrame();
  }
}

engine::Routine Mahjong::ConvertStageDataToBlockIdDataShuffleCoro(const MahjongStageExcelData& record,
                                                                  std::vector<MahjongKindCount> blockIdCountDict) {
  const auto appendToProgress = [](const QString& text) {
    if (platform::IPlatformProgressMessage* progress = Progress())
      progress->SetMessageText(progress->MessageText() + text);
  };
  appendToProgress(QStringLiteral("\n."));
  const int kinds = static_cast<int>(std::max<qsizetype>(blockBodySprites.size(), 1));
  for (int i = 0; i < MaxStagePopulationRetryCount; ++i) {
    if (i >= 1 && i % 10 == 0) appendToProgress(i % 200 == 0 ? QStringLiteral("\n.") : QStringLiteral("."));
    // Each try draws its own seed and stores it before use, so the seed shown on success is the
    // one that produced the board.
    stageSeed = core::KelmoRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    std::mt19937 random(static_cast<uint32_t>(stageSeed));
    if (auto board = Rules::TryFindSolvableGridDataShuffle(record, random, &blockIdCountDict, kinds)) {
      ApplyGridDataToBlocks(board->grid, board->solution, record);
      isStagePopulatedSuccessfully = true;
      SetStageSeedText(stageSeed);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void Mahjong::ApplyGridDataToBlocks(const MahjongGrid& gridData, const MahjongSolution& solution,
                                    const MahjongStageExcelData& record) {
  // The solution decides which cells get the time effect, so the two cells of an effect pair
  // belong to the same link.
  const auto timePairs = Rules::TimeEffectPairs(solution, record.TimeEffectCount);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      // gridData has a border one cell wide, so its cell (1, 1) is the board's tile (0, 0).
      MahjongBlock* block = blocks[static_cast<size_t>(r - 1) * columns + (c - 1)];
      if (!block) continue;
      const int32_t v = gridData.At(r, c);
      if (v == MahjongGrid::kStone) {
        block->SetToStone();
        continue;
      }
      if (v == 0) {
        block->SetBlockId(0);
        block->Remove();
        continue;
      }
      block->SetBlockId(v);
      const Int2D cell{r, c};
      const bool timeEffect = std::ranges::any_of(
          timePairs, [cell](const std::pair<Int2D, Int2D>& pair) { return pair.first == cell || pair.second == cell; });
      // An effect tile keeps its kind in the block id but shows the shared picture, which is why
      // OnClick lets any two effect tiles match.
      if (timeEffect) {
        block->SetBlockImageSprite(blockBodySpriteTimeEffect);
        block->SetIsTimeEffectBlock(true);
        block->SetBlockBgImageColor(effectBlockColor);
      } else {
        // Kinds count from 1 and pictures from 0, so kind 3 takes picture 2. A kind without a
        // picture gets an empty name instead of an index past the list.
        block->SetBlockImageSprite(v - 1 < blockBodySprites.size() ? blockBodySprites[v - 1] : QString());
        // The flag and the colour are written for ordinary tiles as well, so nothing stays on from
        // an earlier setting.
        block->SetIsTimeEffectBlock(false);
        block->SetBlockBgImageColor(Qt::white);
      }
      block->Reveal();
    }
  }
}

void Mahjong::ApplyMaterialToBlocks(bool grayscaleStage) {
  grayscale = grayscaleStage;
  for (const QPointer<MahjongBlock>& block : blocks) {
    if (block && IsTileId(block->BlockId())) block->SetBlockImageSpriteMaterial(grayscaleStage);
  }
  emit displayChanged();
}

void Mahjong::ResetStateAndStopAllCoroutines(bool shuffle) {
  // Of the running routines only the blink is stopped, despite the name; line reveals end through
  // the generation check.
  StopBlinkAndDropSelection();
  if (!shuffle) elapsedTime = 0;
  // Starts measuring from now. With the old stamp the next Update would charge the player for the
  // time spent building the board, the 1.5 s shuffle wait included.
  lastRealtimeSinceStartup = engine::Time::realtimeSinceStartup;
  for (QQuickItem* group : {mahjongPoofGroup.data(), mahjongLinkLineGroup.data()}) {
    if (!group) continue;
    for (QQuickItem* child : group->childItems()) {
      child->setVisible(false);
      child->setParentItem(nullptr);
      engine::Destroy(child);
    }
  }
  // Both counters start afresh for each board: after a shuffle with 40 tiles left, the stage ends
  // at 40 removed, not at the original total. The tiles must have their final ids by now.
  removedCount = 0;
  totalBlockCount = static_cast<int>(std::ranges::count_if(
      blocks, [](const QPointer<MahjongBlock>& block) { return block && IsTileId(block->BlockId()); }));
  UpdateTimerText();
}

void Mahjong::ResizeMahjongForegroundGroup() {
  std::vector<Int2D> cells;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      MahjongBlock* block = BlockAt(r, c);
      // Only cells with real tiles count, so empty margins and stones do not affect the scale. A
      // shuffle skips this method and leaves the board at its size.
      if (block && IsTileId(block->BlockId())) cells.push_back({r, c});
    }
  }
  if (mahjongForegroundGroup) mahjongForegroundGroup->setScale(Rules::ForegroundScale(cells));
}

engine::Routine Mahjong::ShuffleCoro() {
  // Only one shuffle can go ahead: the first sets Populating, and a second request ends here.
  if (gameState != MahjongGameState::Ongoing) co_return;
  // The kinds are counted now because CreateBoardStageCoro destroys these tiles. Marked tiles
  // count as empty, so a pair still being animated is not dealt again.
  std::vector<MahjongKindCount> counts = Rules::CountKinds(CreateGridData());
  // Time-effect tiles of two kinds may have gone as a pair; deal the odd ones out as pairs again.
  Rules::PairUpOddKinds(counts);
  SetGameState(MahjongGameState::Populating);
  co_await CreateBoardStageCoro(currentStageId, true, std::move(counts));
}

engine::Routine Mahjong::OpenFirstStageGuideCoro() {
  for (int i = 0; i < 10; ++i) {
    // The last of the ten pages carries the start button in place of "next".
    const QString button = i == 9 ? Text(kStartStage, {currentStageId}) : Text(kNext);
    co_await OpenGuidePopupCoro(Text(kGuideMessages[i]), button, kGuidePictures[i]);
  }
}

engine::Routine Mahjong::OpenGuidePopupCoro(QString msg, QString button1Text, int imageIndex) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) co_return;
  const QString picture = imageIndex < guideImageSprites.size() ? guideImageSprites[imageIndex] : QString();
  OpenDialog(msg, Text(kGameTitle), platform::Header::Normal, button1Text, [] { CloseDialog(); });
  // Comes after opening, since it sets the picture on the dialog that is already showing.
  dialog->ActivatePopupImage(picture, 0, kGuideImageHeight);
  // Polling for the closed dialog covers each way it can close, and a dialog that has disappeared
  // ends the wait as well.
  co_await engine::Until([] {
    platform::IPlatformConfirmPopup* open = Dialog();
    return !open || !open->IsOpen();
  });
}

// --- the board ---

MahjongBlock* Mahjong::BlockAt(int r, int c) const {
  // Indices are zero-based here. Outside the board, or where the tile has been destroyed, the
  // result is null, so callers check it.
  if (r < 0 || c < 0 || r >= rows || c >= columns) return nullptr;
  const size_t i = static_cast<size_t>(r) * columns + c;
  return i < blocks.size() ? blocks[i].data() : nullptr;
}

Int2D Mahjong::Get2DIndex(const MahjongBlock* block) const {
  for (size_t i = 0; i < blocks.size(); ++i) {
    // Turns the position into the bordered, 1-based cell: with 10 columns, entry 23 becomes {3,
    // 4}. GetBlock undoes the shift.
    if (blocks[i] == block) return {static_cast<int32_t>(i) / columns + 1, static_cast<int32_t>(i) % columns + 1};
  }
  return Int2D::Empty();
}

MahjongBlock* Mahjong::GetBlock(Int2D cell) const {
  return BlockAt(cell.r - 1, cell.c - 1);
}

QPointF Mahjong::GetBlockCenter(int r, int c) const {
  MahjongBlock* block = BlockAt(r, c);
  QQuickItem* picture = block ? (block->BlockImage() ? block->BlockImage() : block->Item()) : nullptr;
  if (!picture || !mahjongLinkLineGroup) return {};
  // The centre is expressed in the coordinates of the line group, where the segments are drawn;
  // without a tile or a group the result is (0, 0).
  return picture->mapToItem(mahjongLinkLineGroup, QPointF(picture->width() / 2, picture->height() / 2));
}

MahjongGrid Mahjong::CreateGridData() const {
  // The extra ring of cells lets a link run around the outside of the board. A board of 8 by 10
  // becomes a grid of 10 by 12.
  MahjongGrid grid(rows + 2, columns + 2);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const MahjongBlock* block = BlockAt(r, c);
      if (!block) continue;
      // A marked tile already counts as empty while its line is still drawn, so the next link may
      // pass through its cell and no search offers it again.
      grid.At(r + 1, c + 1) = block->BlockId() == MahjongGrid::kStone ? MahjongGrid::kStone
                              : block->IsMarkToBeRemoved()            ? MahjongGrid::kEmpty
                                                                      : block->BlockId();
    }
  }
  return grid;
}

// --- taps, links and removal ---

void Mahjong::OnClick(MahjongBlock* block) {
  shell::Sound::PlayButtonClick();
  // Checked after the click sound, so even a tap that has no effect is heard.
  if (gameState != MahjongGameState::Ongoing || !block || workingSet.size() < 2) return;
  // The two rings take turns: with raiseCount 0, ring 0 holds the earlier tap and ring 1 takes the
  // new one, and the next tap swaps them.
  MahjongSelectionImage* previous = workingSet[raiseCount % 2];
  MahjongSelectionImage* next = workingSet[(raiseCount + 1) % 2];
  if (!previous || !next) return;
  next->Select(block);
  ++raiseCount;
  MahjongBlock* owner = previous->Owner();
  // Tapping the same tile twice is not a match; the newer ring simply stays on it.
  if (owner && owner != block &&
      (owner->BlockId() == block->BlockId() || (owner->IsTimeEffectBlock() && block->IsTimeEffectBlock()))) {
    MahjongRule::Path path;
    if (MahjongRule::Search(path, CreateGridData(), Get2DIndex(owner), Get2DIndex(block))) {
      // Marked at once, although the tiles go only after the animation, so that taps made in the
      // meantime see these cells as empty.
      owner->MarkToBeRemoved();
      block->MarkToBeRemoved();
      shell::Sound::PlaySnap();
      PlayClip(linkSound);
      std::vector<QPointer<MahjongLinkLine>> lines = CreateLinkLineSegments(path);
      // A link of two or more segments is animated before the pair goes. With fewer, the line is
      // dropped and the pair is removed at once.
      if (lines.size() > 1) {
        StartRoutine(RevealLinkLineSegmentsCoro(std::move(lines), owner, block));
      } else {
        for (const QPointer<MahjongLinkLine>& line : lines) {
          if (line && line->Item()) engine::Destroy(line->Item());
        }
        RemoveMatchingPair(owner, block);
      }
      previous->Deselect();
      next->Deselect();
      return;
    }
  }
  PlayClip(selectSound);
  // After a miss only the older ring is cleared; the tile just tapped stays selected as the first
  // half of the next try.
  if (previous->Owner()) previous->Deselect();
}

std::vector<QPointer<MahjongLinkLine>> Mahjong::CreateLinkLineSegments(const std::vector<Int2D>& path) {
  std::vector<QPointer<MahjongLinkLine>> lines;
  // One segment per step of the path, from the first tapped tile to the second.
  const std::vector<Int2D>& corners = path;
  // A path of four cells gives three segments. One that cannot be made is skipped, so the list may
  // be shorter than the path.
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    QQuickItem* item = linkLineTemplate && mahjongLinkLineGroup
                           ? engine::Instantiate(linkLineTemplate, mahjongLinkLineGroup)
                           : nullptr;
    auto* line = item ? item->findChild<MahjongLinkLine*>() : nullptr;
    if (!line) {
      if (item) engine::Destroy(item);
      continue;
    }
    line->AdjustLine(this, corners[i].r, corners[i].c, corners[i + 1].r, corners[i + 1].c);
    lines.push_back(line);
  }
  return lines;
}

engine::Routine Mahjong::RevealLinkLineSegmentsCoro(std::vector<QPointer<MahjongLinkLine>> lines,
                                                    QPointer<MahjongBlock> top, QPointer<MahjongBlock> block) {
  // Remembered before the first wait. If the board is rebuilt meanwhile, the number no longer
  // matches and the pair is not removed from the new board.
  const int generation = boardGeneration;
  // The floor of 1 avoids dividing by zero. Growing and staying together take about 0.2 s, however
  // many segments there are.
  const double interval = kLineGrowSeconds / static_cast<double>(std::max<size_t>(lines.size(), 1));
  for (const QPointer<MahjongLinkLine>& line : lines) {
    if (line) line->Reveal();
    co_await engine::Seconds(interval);
  }
  co_await engine::Seconds(kLineStaySeconds);
  for (const QPointer<MahjongLinkLine>& line : lines) {
    if (line && line->Item()) engine::Destroy(line->Item());
  }
  if (top && block && generation == boardGeneration) RemoveMatchingPair(top, block);
}

void Mahjong::RemoveMatchingPair(MahjongBlock* top, MahjongBlock* block) {
  // The time may have run out while the line was drawn; a pair arriving late then earns nothing
  // and cannot finish the stage.
  if (gameState != MahjongGameState::Ongoing) return;
  top->Remove();
  block->Remove();
  CreatePoof(top);
  CreatePoof(block);
  HandleStreakBonusTime();
  HandleTimeEffectBlockBonusTime(top, block);
  removedCount += 2;
  // Compared after actual removal, so with two animations overlapping only the last pair to arrive
  // ends the stage.
  if (removedCount == totalBlockCount) {
    SetToFinishedAndOpenPopup();
    return;
  }
  const MahjongGrid grid = CreateGridData();
  MahjongBlockDict kinds = Rules::CreateBlockDict(grid);
  // No kinds left means the remaining tiles are already marked and on their way out, so there is
  // nothing to shuffle. With tiles left but no link among them, the player would be stuck without
  // a new arrangement.
  if (!kinds.empty() && !Rules::SearchFirstLinkInRandomOrder(std::move(kinds), grid)) StartRoutine(ShuffleCoro());
}

void Mahjong::CreatePoof(MahjongBlock* block) {
  if (!poofTemplate || !mahjongPoofGroup || !block) return;
  QQuickItem* puff = engine::Instantiate(poofTemplate, mahjongPoofGroup);
  if (!puff) return;
  QQuickItem* picture = block->BlockImage() ? block->BlockImage() : block->Item();
  if (picture) {
    const QPointF centre = picture->mapToItem(mahjongPoofGroup, QPointF(picture->width() / 2, picture->height() / 2));
    // Moved back by half its size to sit centred on the tile. An item scales around its centre by
    // default, so the smaller scale keeps it there.
    puff->setPosition(centre - QPointF(puff->width() / 2, puff->height() / 2));
  }
  puff->setRotation(0);
  puff->setScale(kPoofScale);
}

void Mahjong::AdviseNextLink() {
  if (gameState != MahjongGameState::Ongoing) return;
  const MahjongGrid grid = CreateGridData();
  if (auto link = Rules::SearchFirstLinkInRandomOrder(Rules::CreateBlockDict(grid), grid)) {
    // The hint is played as two ordinary taps, so marking, lines, bonuses and the end of the stage
    // follow the same path as for the player.
    OnClick(GetBlock(link->first));
    OnClick(GetBlock(link->second));
  }
}

// --- time, effects and results ---

void Mahjong::Update() {
  if (gameState != MahjongGameState::Ongoing || !isStagePopulatedSuccessfully) return;
  const double now = engine::Time::realtimeSinceStartup;
  const double delta = now - lastRealtimeSinceStartup;
  lastRealtimeSinceStartup = now;
  // A step backwards in time is ignored, so the time used never shrinks.
  if (delta >= 0) elapsedTime += static_cast<float>(delta);
  if (UpdateTimerText() <= 0) SetToTimeoutAndOpenPopup();
}

float Mahjong::UpdateTimerText() {
  const float remaining = std::max(0.0f, totalTime - elapsedTime);
  // Rounded to whole seconds, so the text can already read 0 while up to half a second remains;
  // the time-out goes by the exact value returned.
  const QString text = F0(remaining);
  const double fill = totalTime > 0 ? remaining / totalTime : 0;
  // Signals only when something visible has changed, which spares the view needless updates.
  if (text != timerText || fill != timerGaugeFill) {
    timerText = text;
    timerGaugeFill = fill;
    emit displayChanged();
  }
  return remaining;
}

void Mahjong::HandleStreakBonusTime() {
  // The streak rule works on a copy, and both fields are written back even without a bonus,
  // because each match moves the streak on.
  Rules::Streak streak{streakCount, lastMatchTime};
  const bool bonus = streak.Match(engine::Time::unscaledTime);
  streakCount = streak.count;
  lastMatchTime = streak.lastMatchTime;
  if (!bonus) return;
  // The bonus raises the limit and leaves elapsedTime alone, so it gives more time to play without
  // improving the clear time.
  totalTime += Rules::kStreakBonusSeconds;
  shell::Toast(Text(kStreakBonus, {F0(Rules::kStreakBonusSeconds)}));
}

void Mahjong::HandleTimeEffectBlockBonusTime(const MahjongBlock* top, const MahjongBlock* block) {
  // One effect tile is enough, and a pair of them still earns the bonus once.
  if (!top->IsTimeEffectBlock() && !block->IsTimeEffectBlock()) return;
  totalTime += Rules::kTimeEffectBonusSeconds;
  shell::Toast(Text(kTimeBonus, {F0(Rules::kTimeEffectBonusSeconds)}));
}

void Mahjong::SetToTimeoutAndOpenPopup() {
  // Changing the state first keeps Update from reporting the same time-out again on the next
  // frame.
  SetGameState(MahjongGameState::Timeout);
  // Failing a replay of a cleared stage does not count. The flag makes StartStageCoro offer a
  // video before the next coin.
  if (currentStageId > LastClearedStageId()) kelmoSaveData2.mahjongLastStageFailed = true;
  OpenTimeoutPopup();
}

void Mahjong::OpenTimeoutPopup() {
  shell::Sound::PlayError();
  OpenDialog(Text(kFailMessage), Text(kFailTitle, {currentStageId}), platform::Header::Decorated2, Text(kOk),
             [this] { CloseConfirmPopupAndOpenStagePopup(0); });
}

void Mahjong::SetToFinishedAndOpenPopup() {
  if (gameState != MahjongGameState::Ongoing) return;
  SetGameState(MahjongGameState::Finished);
  if (currentStageId > LastClearedStageId()) kelmoSaveData2.mahjongLastStageFailed = false;
  OpenFinishPopup();
}

void Mahjong::OpenFinishPopup() {
  shell::Sound::PlayTadaA();
  PlayClip(clearSound);
  std::vector<core::QelFloat>& times = *kelmoSaveData2.mahjongClearTimeList;
  const size_t index = static_cast<size_t>(std::clamp(currentStageId, 1, Rules::kStageCount) - 1);
  // Gaps are filled with 0, which the stage buttons read as no record.
  if (times.size() <= index) times.resize(index + 1, core::QelFloat(0));
  // Read before the new time is stored, since the outcome compares the two.
  const float previous = times[index].ToFloat();
  const Rules::ClearOutcome outcome = Rules::JudgeClear(previous, elapsedTime, IsCoinConsumedStage());
  times[index] = core::QelFloat(outcome.storedTime);
  QString message = Text(kClearMessage, {currentStageId, GetMinuteSecondString(elapsedTime)});
  if (outcome.line == Rules::ClearOutcome::Line::Faster) {
    message += QStringLiteral("\n\n") + Text(kFaster, {QString::number(outcome.difference, 'f', 1)});
  } else if (outcome.line == Rules::ClearOutcome::Line::Slower) {
    message += QStringLiteral("\n\n") + Text(kSlower, {QString::number(outcome.difference, 'f', 1)});
  }
  // The clear counts now, with its time stored: quitting with the dialog open keeps it.
  UpdateLastClearedStageId();
  // 0 stands for no stage, so the popup opens without a flash.
  const int flashStageId = outcome.flash ? currentStageId : 0;
  OpenDialog(message, Text(kClearTitle, {currentStageId}), platform::Header::Decorated3, Text(kOk),
             [this, flashStageId] { CloseConfirmPopupAndOpenStagePopup(flashStageId); });
}

void Mahjong::UpdateLastClearedStageId() {
  // Taking the larger id keeps progress when an earlier stage is replayed: clearing 5 with 12
  // already done leaves 12.
  kelmoSaveData2.mahjongLastClearedStageId = core::QelInt(std::max(LastClearedStageId(), currentStageId));
}

void Mahjong::TryVideoReward() {
  core::ShopProductData product;
  product.productId = core::QelString("rewardVideoForMahjongCoin");
  // The component travels with the product in the ad context; no coin is added here.
  product.mahjong = this;
  shop::PlatformAds::ShowRewardedVideo(platform::KelmoAdContext(nullptr, std::move(product)));
}

engine::Routine Mahjong::StartBlinkCoro() {
  co_await engine::Seconds(kBlinkDelay);
  std::vector<QPointer<MahjongBlock>> queue;
  for (const QPointer<MahjongBlock>& block : blocks) {
    if (block && IsTileId(block->BlockId())) queue.push_back(block);
  }
  // Shuffled once, then used as a queue: tiles are hidden from the front and put back at the end,
  // so each gets its turn. With A B C D E and two at a time, A B go first, then C D, then E A.
  core::KelmoRandom::Shuffle(queue);
  // Looked at once per cycle; a new board ends the loop sooner through StopBlinkAndDropSelection.
  while (gameState == MahjongGameState::Ongoing) {
    const int hide = Rules::BlinkHideCount(static_cast<int>(queue.size()));
    std::vector<QPointer<MahjongBlock>> hidden(queue.begin(), queue.begin() + hide);
    queue.erase(queue.begin(), queue.begin() + hide);
    for (const QPointer<MahjongBlock>& block : hidden) {
      if (block) block->SetBlockImageAlpha(0);
    }
    co_await engine::Seconds(kBlinkHidden);
    for (const QPointer<MahjongBlock>& block : hidden) {
      if (block) block->SetBlockImageAlpha(1);
      queue.push_back(block);
    }
    co_await engine::Seconds(kBlinkShown);
  }
}

// --- view ---

void Mahjong::SetGameState(MahjongGameState state) {
  // State changes go through this method so that the view hears of each one.
  gameState = state;
  emit displayChanged();
}

void Mahjong::ClearStageNameText() {
  stageNameText = Text(kStageNone);
  emit displayChanged();
}

void Mahjong::ClearElapsedTimeText() {
  timerText = QStringLiteral("--");
  // The gauge is shown full beside the dashes until a stage sets the real time.
  timerGaugeFill = 1;
  emit displayChanged();
}

void Mahjong::SetStageSeedText(int64_t seed) {
  stageSeedText = QStringLiteral("Seed:%1").arg(seed);
  engine::Log::Info(QStringLiteral("Set Seed: %1").arg(seed));
  emit displayChanged();
}

void Mahjong::ClearStageSeedText() {
  stageSeedText = QStringLiteral("Seed:---");
  engine::Log::Info(QStringLiteral("Set Seed: ---"));
  emit displayChanged();
}

void Mahjong::EnableNotchSupport(bool on) {
  notchActive = on;
  for (platform::TopNotchOffsetGroup* group : topNotchOffsetGroupList) {
    // The list may hold empty entries, which are skipped.
    if (group) group->SetNotchMarginActive(on);
  }
  emit displayChanged();
}

void Mahjong::PlayClip(const QString& file) {
  // An empty name means no clip is set, and nothing is played.
  if (!file.isEmpty()) shell::Sound::PlayEffectFile(file);
}

}  // namespace minigames
