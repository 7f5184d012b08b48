/*
 * Runs the game from the entry fee to the reward. Confirming a stage takes the fee and opens the
 * window; OpenPopup lays out the holes and starts the routine that launches several overlapping
 * peep loops. Those loops, the touches and the figures' reports share the counters held here. When
 * the clock runs out, FinishGameCoro waits until as many cat windows have ended as the stage
 * spawns, then books the reward and offers it. Autosave is off from the fee until the result is
 * shown or the window is closed.
 */
#include "minigames/whackacat/WhacACatMinigame.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/effects/PuffPool.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/text/InstantiateLocalized.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "minigames/whackacat/WhacACat.h"
#include "minigames/whackacat/WhacACatHole.h"
#include "minigames/whackacat/WhacACatRules.h"
#include "minigames/whackacat/WhacACatShake.h"
#include "minigames/whackacat/WhacACatStagePopup.h"
#include "online/playlog/KelmoLogManager.h"
#include "save/autosave/AutoSaver.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace minigames {

namespace {

using online::KelmoLogEntry;
using online::KelmoLogManager;

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QString Postfixed(core::UInt128 amount) {
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
}

void SetAutoSave(bool on) {
  if (save::AutoSaver* saver = save::AutoSaver::Instance) saver->SetAutoSaveState(on);
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

// Returns a reference, so the fallback is a static empty list that outlives the call.
const std::vector<core::WhacACatStageData>& StageTable() {
  static const std::vector<core::WhacACatStageData> none;
  const auto& tables = core::Data::DataSet;
  return tables && tables->WhacACatStageData ? *tables->WhacACatStageData : none;
}

}  // namespace

void WhacACatMinigame::Awake() {
  Instance = this;
  if (subcanvas) connect(subcanvas.data(), &shell::Subcanvas::stateChanged, this, &WhacACatMinigame::openChanged);
}

void WhacACatMinigame::Start() {
  // The figures stand still until OpenPopup enables them.
  SetAllAnimatorsEnabled(false);
}

// --- entering and leaving ---

void WhacACatMinigame::OpenStartPopup() {
  if (stagePopupSubcanvas) stagePopupSubcanvas->Open();
}

void WhacACatMinigame::OpenStartConfirmPopup(const core::WhacACatStageData& stage) {
  // Kept before the player answers; the layout, the window lengths and the reward are later read
  // from here.
  stageData_ = stage;
  emit stageChanged();
  // A negative price counts as free. The fee is captured by value, so the amount charged is the
  // one the question showed.
  const core::UInt128 fee = core::UInt128::FromSigned(std::max<int64_t>(0, stage.gemPrice.ToLong()));
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenYesNoPopup(
      Text(kStartQuestion, {stage.totalTimeSec.ToInt(), fee}), [this, fee] { StartGame(fee); },
      [] {
        // The dialog is looked up again when the button is pressed, since it may have gone since
        // the question opened.
        if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
      });
}

void WhacACatMinigame::StartGame(core::UInt128 fee) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  board::IKelmoSpawner* hub = Hub();
  // The balance is checked right before the subtraction. When it falls short, nothing is charged
  // and the stage popup stays open.
  if (!hub || hub->Gem() < fee) {
    shell::Toast(Text(kShortOfGems), true);
    if (dialog) dialog->Close();
    return;
  }
  hub->SubtractGem(fee);
  if (stagePopup) stagePopup->Close();
  if (dialog) dialog->Close();
  // Every way out of the game has to switch this on again: the result, the confirmed stop and the
  // plain close.
  SetAutoSave(false);
  if (subcanvas) subcanvas->Open();
}

// Asks first only while a game is running. The playing flag drops before the end banner, so
// closing during the banner goes through without a question.
void WhacACatMinigame::CloseWindow() {
  if (isPlaying_) {
    platform::IPlatformConfirmPopup* dialog = Dialog();
    if (!dialog) return;
    dialog->OpenYesNoPopup(
        Text(kStopQuestion),
        [this] {
          if (subcanvas) subcanvas->Close();
          if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
          SetAutoSave(true);
        },
        [] {
          if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
        });
    return;
  }
  KelmoLogManager::Add(KelmoLogEntry::Type::WhacACatEnd, 0, 0);
  if (subcanvas) subcanvas->Close();
  SetAutoSave(true);
}

void WhacACatMinigame::OpenPopup() {
  // Keeps touches from reaching the main canvas under the game; ClosePopup restores it.
  if (mainCanvasGroup) mainCanvasGroup->SetBlocksRaycasts(false);
  // The visible holes must be settled before the new game starts, because it collects its holes by
  // visibility.
  AdjustHoleCount();
  AdjustHoleScale();
  StartRoutine(StartNewMinigame());
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->PlayWhacACatBgm();
  SetAllAnimatorsEnabled(true);
}

void WhacACatMinigame::ClosePopup() {
  // Cleared first, so that touches and the countdown stop while the rest is taken down.
  SetPlaying(false);
  for (const auto& hole : holes_)
    if (hole) hole->ResetAllTriggersAndSetHit();
  // Ends the peep loops, and a finish that is still waiting, so nothing goes on after the window
  // has closed.
  StopAllRoutines();
  // The end banner goes with the window; the reward it precedes is booked already.
  if (bannerShown_ && modalBannerPopup) modalBannerPopup->Close();
  bannerShown_ = false;
  DropOldTouchEffects(true);
  if (mainCanvasGroup) mainCanvasGroup->SetBlocksRaycasts(true);
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->PlayNormalBgm();
  SetAllAnimatorsEnabled(false);
}

void WhacACatMinigame::AdjustHoleCount() {
  if (!holeGridLayoutGroup || !stageData_) return;
  // At least one column; 3 rows of 4 columns make 12 active holes.
  const int columns = std::max(1, stageData_->holeColumns.ToInt());
  const int active = std::max(0, stageData_->holeRows.ToInt()) * columns;
  holeGridLayoutGroup->setProperty("columns", columns);
  // The holes in their order; whatever else the grid holds (its repeater) is left alone.
  int holesFound = 0;
  for (QQuickItem* child : holeGridLayoutGroup->childItems()) {
    if (!child->findChild<WhacACatHole*>(QString(), Qt::FindDirectChildrenOnly)) continue;
    // The first `active` holes show and the rest hide, which also takes the hidden ones out of
    // ActiveHoles.
    child->setVisible(holesFound < active);
    ++holesFound;
  }
  if (holesFound < active)
    engine::Log::Error(
        QStringLiteral("The whack-a-cat board holds %1 holes, the stage needs %2").arg(holesFound).arg(active));
}

void WhacACatMinigame::AdjustHoleScale() {
  if (!holeGridLayoutGroup || !stageData_) return;
  holeGridLayoutGroup->setScale(stageData_->holeScale.ToFloat());
}

// Covers hidden holes too, unlike ActiveHoles.
void WhacACatMinigame::SetAllAnimatorsEnabled(bool enabled) {
  if (!holeGridLayoutGroup) return;
  for (QQuickItem* child : holeGridLayoutGroup->childItems())
    if (auto* hole = child->findChild<WhacACatHole*>(QString(), Qt::FindDirectChildrenOnly))
      hole->SetAnimatorEnabled(enabled);
}

std::vector<QPointer<WhacACatHole>> WhacACatMinigame::ActiveHoles() const {
  std::vector<QPointer<WhacACatHole>> holes;
  if (!holeGridLayoutGroup) return holes;
  for (QQuickItem* child : holeGridLayoutGroup->childItems()) {
    // In Qt Quick an item also reads as invisible when an ancestor is hidden, so the board has to
    // be showing when the holes are collected.
    if (!child->isVisible()) continue;
    if (auto* hole = child->findChild<WhacACatHole*>(QString(), Qt::FindDirectChildrenOnly)) holes.emplace_back(hole);
  }
  return holes;
}

// --- a game ---

engine::Routine WhacACatMinigame::StartNewMinigame() {
  // Fixed for the whole game. The guarded pointers become null if a hole is destroyed, which is
  // why the loops over this list test each entry.
  holes_ = ActiveHoles();
  isFinishing_ = false;
  score_ = 0;
  miss_ = 0;
  // Must come before the peep loops start, as they end at once when no game is playing.
  SetPlaying(true);
  startPotentialWeakCount_ = 0;
  endWeakCount_ = 0;
  SetRunawayCount(0);
  maxCatSpriteIndex_ = 0;
  reward_ = core::UInt128();
  if (stageData_) {
    catSpawnCount_ = stageData_->catSpawnCount.ToInt();
    enableWolf_ = stageData_->enableWolf;
    enableShieldedCat_ = stageData_->enableShieldedCat;
    remainTimeSec_ = std::max(0, stageData_->totalTimeSec.ToInt());
  }
  SetRemainTimeText(QString::fromStdString(whacacat::RemainTimeText(remainTimeSec_)));
  emit scoreChanged();

  double at = 0;
  for (const whacacat::PeepLoopStart& start : whacacat::kPeepLoopStarts) {
    // Start times count from the beginning of the game, so the wait is the difference: starts at 2
    // and 5 seconds would wait 2 and then 3.
    if (start.atSec > at) co_await engine::Seconds(start.atSec - at);
    at = start.atSec;
    // An entry without a value keeps the limit set by an earlier one. Loops already running use
    // the new limit too.
    if (start.maxCatSpriteIndex) maxCatSpriteIndex_ = *start.maxCatSpriteIndex;
    StartRoutine(StartPeepLoopCoro());
  }
}

// One of several loops that run side by side. Each round picks among the free holes, sends out at
// most one figure and then waits a random interval.
engine::Routine WhacACatMinigame::StartPeepLoopCoro() {
  for (;;) {
    // The loops share this count. No wait lies between the check and the increment below, so
    // together they do not go past the stage's number.
    if (!isPlaying_ || startPotentialWeakCount_ >= catSpawnCount_) co_return;
    // Plain pointers suffice here, since they are used before the routine next gives up control.
    std::vector<WhacACatHole*> candidates;
    for (const auto& hole : holes_)
      if (hole && hole->CatNotAppearedSufficiently()) candidates.push_back(hole);
    // With no free hole the round is skipped and the loop tries again after the interval.
    if (!candidates.empty()) {
      const whacacat::PeepDraw draw = whacacat::DrawPeep({
          .candidates = static_cast<int>(candidates.size()),
          .maxCatSpriteIndex = maxCatSpriteIndex_,
          .score = score_,
          .runawayCount = runawayCount_,
          .catSpawnCount = catSpawnCount_,
          .enableWolf = enableWolf_,
          .enableShieldedCat = enableShieldedCat_,
      });
      WhacACatHole* hole = candidates[static_cast<size_t>(draw.candidate)];
      switch (draw.appearance) {
        case whacacat::Appearance::Peep:
          hole->StartPeep(draw.face, !draw.wolf, draw.shielded);
          break;
        case whacacat::Appearance::ImmediatePop:
          hole->StartImmediatePop(draw.face, !draw.wolf, draw.shielded);
          break;
        case whacacat::Appearance::PeepOnly:
          // A peep-only figure comes without a shield, whatever the draw says.
          hole->StartPeepOnly(draw.face, !draw.wolf);
          break;
      }
      if (draw.Scoreable()) ++startPotentialWeakCount_;
    }
    co_await engine::Seconds(core::KelmoRandom::Range(whacacat::kPeepIntervalMinSec, whacacat::kPeepIntervalMaxSec));
  }
}

void WhacACatMinigame::Update() {
  // Runs before the playing check, so that touch effects still disappear after the game has ended.
  DropOldTouchEffects(false);
  if (!isPlaying_ || isFinishing_) return;
  const double dt = engine::Time::deltaTime;
  // A remainder shorter than the frame ends the countdown: 0.01 s left with a frame of 0.016 s
  // starts the finish.
  if (remainTimeSec_ >= dt) {
    remainTimeSec_ -= dt;
    SetRemainTimeText(QString::fromStdString(whacacat::RemainTimeText(remainTimeSec_)));
  } else {
    // Keeps the next frames from starting a second finish.
    isFinishing_ = true;
    StartRoutine(FinishGameCoro());
  }
}

// Closes the game in order: the remaining windows run out, the result is booked, the banner shows
// and the claim is offered.
engine::Routine WhacACatMinigame::FinishGameCoro() {
  SetRemainTimeText(QStringLiteral("BONUS TIME"));
  // The game still counts as playing here, so the loops keep sending out figures and touches still
  // score. Hits and escapes both raise the count.
  co_await engine::Until([this] { return endWeakCount_ >= catSpawnCount_; });
  SetRemainTimeText(QStringLiteral("FINISH"));
  SetPlaying(false);

  const int finalScore = whacacat::FinalScore(score_, miss_);
  // Stored in the member because Claim reads it later, when the player presses the button.
  reward_ = CalculateRiceReward(finalScore);
  board::IKelmoSpawner* hub = Hub();
  // Booked at once: a window closed during the banner, or a game that ends before the claim, keeps it.
  if (hub) hub->AddPendingRice(reward_);

  // Without a hub there is no record, and the statistics are skipped.
  if (const std::shared_ptr<board::AchievementRecord5> record = hub ? hub->AchievementGathered() : nullptr) {
    const core::UInt128 finalAmount(static_cast<uint64_t>(finalScore));
    record->SetWhacACatMinigamePlayCount(record->WhacACatMinigamePlayCount() + core::UInt128(1u));
    // The high score is replaced only by a greater one; a tie leaves it.
    if (finalAmount > record->WhacACatMinigameHighscore()) record->SetWhacACatMinigameHighscore(finalAmount);
    if (whacacat::IsPerfectPlay(finalScore, StageTable()))
      record->SetWhacACatMinigamePerfectPlayCount(record->WhacACatMinigamePerfectPlayCount() + core::UInt128(1u));
  }

  for (const auto& hole : holes_)
    if (hole) hole->ResetAllTriggersAndSetHit();
  shell::Sound::PlayJingleAchievement();
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->StopCurrentBgm();

  if (modalBannerPopup) {
    // Tells ClosePopup that a banner is open and must be closed along with the window.
    bannerShown_ = true;
    co_await modalBannerPopup->ShowAndWait(Text(kEndBanner), kEndBannerSec);
    modalBannerPopup->Close();
    bannerShown_ = false;
  } else {
    // Without a banner the same pause is kept before the result.
    co_await engine::Seconds(kEndBannerSec);
  }
  shell::Sound::PlayCorrectlyFinished();

  const QString amount = Postfixed(reward_);
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    dialog->OpenRiceClaimPopup(
        Text(kResultMessage, {score_, miss_, finalScore, amount.toStdString()}), QStringLiteral("+") + amount,
        [this] { Claim(); }, Text("\\결과"), platform::Header::Decorated, -1);
  } else {
    // With no dialog to press a button in, the reward is claimed at once.
    Claim();
  }
  SetAutoSave(true);
  // Placed last because it stops this routine as well, along with peep loops still waiting out
  // their interval.
  StopAllRoutines();
}

// Pays out the reward with its animation, then closes the window and the dialog.
void WhacACatMinigame::Claim() {
  board::IKelmoSpawner* hub = Hub();
  // The image the animation starts from belongs to the concrete popup. With another dialog the
  // cast gives null and the clone keeps its own position.
  auto* dialog = dynamic_cast<shell::ConfirmPopup*>(Dialog());
  if (hub && reward_ > 0) {
    QQuickItem* parent = hub->AnimatedIncrementParent();
    QQuickItem* from = dialog ? dialog->claimImage.data() : nullptr;
    QQuickItem* clone = rewardRicePrefab && parent ? engine::Instantiate(rewardRicePrefab, parent) : nullptr;
    if (clone && from) {
      // Centres the clone on the image in the parent's coordinates: a centre of (100, 50) and a
      // size of 40 x 20 put its corner at (80, 40).
      const QPointF centre = from->mapToItem(parent, QPointF(from->width() / 2, from->height() / 2));
      clone->setPosition(centre - QPointF(clone->width() / 2, clone->height() / 2));
    }
    // Called even when no clone could be made, so the amount does not depend on the animation.
    hub->IncreaseRiceAnimated(reward_, clone, KelmoLogEntry::Type::RiceAddWhacACatReward, 0);
  }
  // Cleared after the payout, so a second claim finds nothing to add.
  reward_ = core::UInt128();
  if (subcanvas) subcanvas->Close();
  KelmoLogManager::Add(KelmoLogEntry::Type::WhacACatEnd, 0, 0);
  if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
}

core::UInt128 WhacACatMinigame::CalculateRiceReward(int finalScore) const {
  const auto& tables = core::Data::DataSet;
  static const std::vector<core::WhacACatMinigameData> none;
  const auto& levels = tables && tables->WhacACatMinigameData ? *tables->WhacACatMinigameData : none;
  // Without a hub the level counts as 0, and without a stage the multiplier is 1.
  const board::IKelmoSpawner* hub = Hub();
  return whacacat::RiceReward(finalScore, hub ? hub->LastKelmoLevel() : 0, levels,
                              stageData_ ? stageData_->rewardRiceMultiplier.ToInt() : 1);
}

// --- touches ---

void WhacACatMinigame::OnPointerDown(double sceneX, double sceneY) {
  ProcessPointerDownPosition(QPointF(sceneX, sceneY));
}

// Returns whether the touch landed on a hittable cat. Touches outside a game are ignored and do
// not count as misses.
bool WhacACatMinigame::ProcessPointerDownPosition(QPointF scenePoint) {
  if (!isPlaying_) return false;
  ShowTouchEffect(scenePoint);
  for (const auto& hole : holes_) {
    // The first matching hole in order takes the touch, so one touch strikes at most one figure. A
    // wolf does not match, and touching it falls through to the miss below.
    if (!hole || !hole->CatWeak() || !hole->CatRect().contains(scenePoint)) continue;
    // Knocking off a shield returns false: the score stays, but the touch still gets its sound and
    // puff and is no miss.
    if (hole->Hit()) {
      ++score_;
      emit scoreChanged();
    }
    shell::Sound::PlayRubberImpact();
    if (board::PoofPooler* puffs = board::PoofPooler::Instance.Get()) puffs->Spawn(QVector3D(scenePoint), poofGroup);
    KelmoLogManager::Add(KelmoLogEntry::Type::WhacACatHit, miss_, score_);
    if (shake && !(stagePopup && stagePopup->IsShakeSuppressionOn())) shake->shakeRemainTime = shakeDuration;
    return true;
  }
  // Logged before the increment, so the entry carries the misses up to this one.
  KelmoLogManager::Add(KelmoLogEntry::Type::WhacACatMiss, miss_, score_);
  shell::Toast(Text(kMissWarning), true);
  shell::Sound::PlayErrorBuzzer();
  ++miss_;
  emit scoreChanged();
  return false;
}

void WhacACatMinigame::ShowTouchEffect(QPointF scenePoint) {
  if (!touchEffectPrefab || !poofGroup) return;
  QQuickItem* effect = core::InstantiateLocalized::InstantiateLocalize(touchEffectPrefab, poofGroup);
  if (!effect) return;
  const QPointF local = poofGroup->mapFromScene(scenePoint);
  // Centres the effect on the touch. Scaling works about the item's centre by default, so doubling
  // the size keeps it there.
  effect->setPosition(local - QPointF(effect->width() / 2, effect->height() / 2));
  effect->setScale(2);
  touchEffects_.push_back({effect, engine::Time::time});
}

// Removes effects that have been shown for kTouchEffectSec, or every one when `all` is set.
void WhacACatMinigame::DropOldTouchEffects(bool all) {
  std::erase_if(touchEffects_, [all](const TouchEffect& effect) {
    // An item destroyed elsewhere leaves an empty entry, which is simply dropped.
    if (!effect.item) return true;
    if (!all && engine::Time::time - effect.shownAt < kTouchEffectSec) return false;
    effect.item->setVisible(false);
    engine::Destroy(effect.item);
    return true;
  });
}

// --- the figures' reports ---

void WhacACatMinigame::OnEndWeak(bool runaway, bool isCat) {
  // Only cats count, because the finish waits for a number of cat windows.
  if (!isCat) return;
  ++endWeakCount_;
  if (runaway) SetRunawayCount(runawayCount_ + 1);
}

void WhacACatMinigame::SetRunawayCount(int count) {
  runawayCount_ = count;
  // Score, misses and escapes share this one signal.
  emit scoreChanged();
}

void WhacACatMinigame::SetPlaying(bool playing) {
  // Repeated calls are harmless: ClosePopup clears the flag again after a finished game without a
  // second signal.
  if (isPlaying_ == playing) return;
  isPlaying_ = playing;
  emit playingChanged();
}

void WhacACatMinigame::SetRemainTimeText(QString text) {
  // The countdown sets its text every frame, but listeners hear of it only when the text differs.
  if (remainTimeText_ == text) return;
  remainTimeText_ = std::move(text);
  emit remainTimeChanged();
}

QString WhacACatMinigame::ScoreText() const {
  return Text("\\{0}점", {score_});
}

QString WhacACatMinigame::MissText() const {
  return Text("\\{0}점", {miss_});
}

QString WhacACatMinigame::RunawayCountText() const {
  return Text("\\{0}마리", {runawayCount_});
}

QString WhacACatMinigame::StageTitle() const {
  return stageData_ ? QString::fromStdString(core::LocalizedTextUtil::Localized(stageData_->title)) : QString();
}

}  // namespace minigames
