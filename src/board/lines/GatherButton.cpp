/*
 * Runs one refilling line and keeps what its button shows in step with it. Each frame an active
 * button passes the frame's time to the refill timer, which works on a copy of the line's state
 * and writes the result back; setters signal the QML item to read again. Taps, blinking and the
 * guide arrow depend on the hub, so without one a tap adds nothing, outlines stay still and the
 * arrow keeps its state.
 */
#include "board/lines/GatherButton.h"

#include <algorithm>

#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/lines/RefillClock.h"
#include "core/tables/DataSet.h"
#include "core/text/CompositeFormat.h"
#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "shell/sound/Sound.h"

namespace board {

// The stock text needs only the field defaults, so it can read "0/3" at once; the picture waits
// for Awake.
GatherButton::GatherButton(QObject* parent) : engine::Component(parent), gatherRefillTimeText_(kFullCountdownText) {
  UpdateGatherStoredText();
}

void GatherButton::Awake() {
  // The tables are loaded by now; the level set in the scene gets its picture.
  UpdateSpawnKelmoImage(SpawnKelmoLevel());
}

void GatherButton::Update() {
  // An inactive button's timer stands still. A stopped line is not tested here, so it goes on
  // refilling.
  if (!ActiveInHierarchy()) return;
  UpdateGatherRefillUsec(FrameTickUsec(engine::Time::deltaTime));
}

bool GatherButton::SaveFileLoaded() {
  // No hub counts as not loaded, which keeps the outlines from blinking while values are first
  // applied.
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub && hub->SaveFileLoaded();
}

// --- the line ---

void GatherButton::SetCoreIndex(int value) {
  coreIndex = value;
  emit lookChanged();
}

void GatherButton::SetNanoMode(bool value) {
  nanoMode = value;
  UpdateGatherStoredText();
}

void GatherButton::SetGatherStored(int64_t value) {
  gatherStored = value;
  UpdateGatherStoredText();
}

void GatherButton::SetMaxGatherStored(int64_t value) {
  maxGatherStored = value;
  UpdateGatherStoredText();
  // There is no test for an unchanged value, so setting the same capacity again blinks too.
  if (SaveFileLoaded() && maxGatherStoredBlinker) maxGatherStoredBlinker->StartBlink();
}

void GatherButton::SetGatherRefillRemainUsec(int64_t value) {
  gatherRefillRemainUsec = value;
  emit timerChanged();
}

void GatherButton::SetGatherRefillUsec(int64_t value) {
  gatherRefillUsec = value;
  emit timerChanged();
  if (SaveFileLoaded() && gatherRefillBlinker) gatherRefillBlinker->StartBlink();
}

void GatherButton::SetSpawnAtOnceCount(int64_t value) {
  spawnAtOnceCount = value;
  emit lookChanged();
}

void GatherButton::SetSpawnKelmoLevel(int value) {
  // Only the upper end is limited; 0 and negative levels are kept and mean that the line makes
  // nothing.
  spawnKelmoLevel = std::min(value, core::DataSet::KelmoDataCount);
  UpdateSpawnKelmoImage(SpawnKelmoLevel());
}

void GatherButton::SetIsPowerDown(bool value) {
  isPowerDown = value;
  emit lookChanged();
}

void GatherButton::SetActive(bool value) {
  if (active == value) return;
  active = value;
  emit activeChanged();
  // canSpawn depends on the active flag but is announced by lookChanged, so both signals are
  // needed.
  emit lookChanged();
}

bool GatherButton::ActiveInHierarchy() const {
  return active && (!group_ || group_->Active());
}

void GatherButton::SetGroup(GatherButtonGroup* group) {
  if (group_ == group) return;
  // Without this the former group would go on triggering this button's lookChanged.
  if (group_) disconnect(group_, nullptr, this, nullptr);
  group_ = group;
  // The button's activity in the scene follows its group's.
  if (group) connect(group, &GatherButtonGroup::activeChanged, this, &GatherButton::lookChanged);
  emit lookChanged();
}

// --- what it shows ---

void GatherButton::UpdateGatherStoredText() {
  const int64_t stored = GatherStored();
  const int64_t capacity = MaxGatherStored();
  gatherStoredText_ = QString::fromStdString(nanoMode ? core::CompositeFormat("{0:n0}", {stored})
                                                      : core::CompositeFormat("{0:n0}/{1:n0}", {stored, capacity}));
  // A locked line keeps the gauge as it was.
  if (capacity != 0) {
    const float ratio = static_cast<float>(stored) / static_cast<float>(capacity);
    // A stock of 5 with a capacity of 3 shows a full gauge, not 1.67.
    gatherStoredRatio_ = std::clamp(ratio, 0.0f, 1.0f);
  }
  emit stockChanged();
}

void GatherButton::UpdateSpawnKelmoImage(int level) {
  // Starts empty, so a level without a picture clears the one shown before.
  QUrl image;
  if (level > 0) {
    if (const std::optional<shell::Sprite> sprite = KelmoSpawner::GetWholeKelmoImage(level)) image = sprite->url;
  }
  spawnKelmoImage_ = image;
  emit lookChanged();
}

void GatherButton::SetGatherRefillTimeText(const QString& text) {
  // A full line sets the same text every frame; this test keeps it from signalling each time.
  if (gatherRefillTimeText_ == text) return;
  gatherRefillTimeText_ = text;
  emit timerChanged();
}

void GatherButton::SetGuideArrowEnabled(bool enabled) {
  if (guideArrowEnabled_ == enabled) return;
  guideArrowEnabled_ = enabled;
  emit guideArrowChanged();
}

// --- the timer and the tap ---

void GatherButton::UpdateGatherRefillUsec(int64_t tickUsec) {
  // The clock is a copy, so nothing changes on the button until the results are written back
  // below.
  RefillClock clock{GatherStored(), MaxGatherStored(), gatherRefillRemainUsec, gatherRefillUsec};
  const RefillStep step = AdvanceRefillClock(clock, tickUsec, engine::Build::editor);
  // Full or locked: the remaining time and the fill amount stay as they were.
  if (!step.ran) {
    SetGatherRefillTimeText(kFullCountdownText);
  } else {
    if (step.invalidPeriod) {
      engine::Log::Error(
          QStringLiteral("UpdateGatherRefillUsec critical logic error: GatherRefillUsec=%1").arg(gatherRefillUsec));
    }
    if (step.stockChanged) SetGatherStored(clock.gatherStored);
    // Written directly, since the timerChanged below covers the remaining time, the text and the
    // fill amount together.
    gatherRefillRemainUsec = clock.gatherRefillRemainUsec;
    if (step.becameFull) {
      // Plays once per filling, because the next call finds the line full and does not run the
      // clock.
      shell::Sound::PlayGatherStoredMax();
      SetGatherRefillTimeText(kFullCountdownText);
    } else {
      SetGatherRefillTimeText(QString::fromStdString(RefillCountdownText(gatherRefillRemainUsec)));
    }
    refillFillAmount_ = board::RefillFillAmount(gatherRefillRemainUsec, gatherRefillUsec);
    emit timerChanged();
  }
  if (IKelmoSpawner* hub = KelmoSpawner::Instance.Get()) SetGuideArrowEnabled(hub->GatherButtonGuideArrowEnabled());
}

void GatherButton::CollectSpawnNewKelmo(bool silent, KelmoSpawnPlanSpan spawnPlanList) {
  if (isPowerDown || SpawnKelmoLevel() <= 0) return;
  if (IKelmoSpawner* hub = KelmoSpawner::Instance.Get()) hub->CollectSpawnNewKelmo(this, silent, spawnPlanList);
}

void GatherButton::CopyFrom(const GatherButton& other) {
  SetGatherStored(other.GatherStored());
  SetMaxGatherStored(other.MaxGatherStored());
  // Set without its setter, as the next call emits timerChanged for both times. Index, nano mode,
  // activity and group stay this button's own.
  gatherRefillRemainUsec = other.GatherRefillRemainUsec();
  SetGatherRefillUsec(other.GatherRefillUsec());
  SetSpawnAtOnceCount(other.SpawnAtOnceCount());
  SetSpawnKelmoLevel(other.SpawnKelmoLevel());
  SetIsPowerDown(other.IsPowerDown());
}

}  // namespace board
