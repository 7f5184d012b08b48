// The item's per-frame step: walking, turning, roaming, talking, the floating rice text, age, the
// magic pot's dimming, the automatic-merge cooldown, the blink and the topping's hop in a fever.
// Every timer counts down by the scaled frame time; when it reaches 0 its action runs once and the
// next interval is added, so an overshoot carries over and a long frame catches up one action per
// frame.
#include <algorithm>
#include <cmath>

#include "board/drag/KelmoDrag.h"
#include "board/effects/GatherRiceAnim.h"
#include "board/effects/GatherRicePooler.h"
#include "board/features/IAutoMerger.h"
#include "board/features/IFeverManager.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/BoardSpace.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Time.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/Motion.h"

namespace board {

namespace {

constexpr float kTalkChance = 0.4f;
constexpr int kRoamChancePercent = 40;
constexpr float kBlinkSec = 0.15f;
// A walk this close to its target (board units), this slowly (units a second), has arrived: it
// snaps there and rests, rather than creeping on by invisible fractions of a pixel.
constexpr float kSettledDistance = 0.1f;
constexpr float kSettledSpeed = 1.0f;

IKelmoSpawner* Hub() {
  return KelmoSpawner::Instance.Get();
}

float DeltaTime() {
  return static_cast<float>(engine::Time::deltaTime);
}

// One item's income per second: 2^(level - 1) for the normal levels (and the one above them), none for
// legends. The floating text shows three seconds of it.
core::UInt128 GatherRiceTotal(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount + 1) return {};
  return core::UInt128(1) << (level - 1);
}

// Critically damped smoothing of a board position towards a target; false when it has arrived.
bool SmoothTowards(QVector3D& position, QVector3D target, QVector3D& velocity, float smoothTime, float dt) {
  const QVector3D gap = target - position;
  if (std::abs(gap.x()) < kSettledDistance && std::abs(gap.y()) < kSettledDistance &&
      std::abs(velocity.x()) < kSettledSpeed && std::abs(velocity.y()) < kSettledSpeed) {
    velocity = {};
    if (gap.x() == 0 && gap.y() == 0) return false;
    position.setX(target.x());
    position.setY(target.y());
    return true;
  }
  double vx = velocity.x();
  double vy = velocity.y();
  position.setX(static_cast<float>(shell::motion::SmoothDamp(position.x(), target.x(), vx, smoothTime, dt)));
  position.setY(static_cast<float>(shell::motion::SmoothDamp(position.y(), target.y(), vy, smoothTime, dt)));
  velocity = {static_cast<float>(vx), static_cast<float>(vy), 0};
  return true;
}

// While a fever's tapping runs, a dressed item's topping hops: up from its place and back, a triangle
// wave of this height (board units) at this speed (units a second). Any other time it rests there.
constexpr double kFeverToppingAmplitudeY = 15;
constexpr double kFeverToppingSpeedY = 300;

void UpdateFeverTopping(Kelmo& kelmo) {
  QQuickItem* topping = kelmo.toppingImageTransform;
  if (!topping) return;
  double lift = 0;
  if (!kelmo.ToppingUrl().isEmpty() && IFeverManager::CurrentPhase() == FeverPhase::InFever)
    lift = shell::motion::PingPong(engine::Time::time * kFeverToppingSpeedY, kFeverToppingAmplitudeY);
  // Up is a smaller y on the screen.
  topping->setY(-lift);
}

}  // namespace

void Kelmo::Update() {
  if (!Activated()) return;
  if (RoamEnabled() || toBeAutoMerged) {
    UpdateLocalPositionByRoaming();
    UpdateKelmoLookDir();
    UpdateRoam();
  } else if (mountedOn) {
    UpdateLocalPositionByMounting();
  }
  UpdateFeverTopping(*this);
  IKelmoSpawner* hub = Hub();
  if (!hub) return;
  if (!IsMutant() && Opaque() && !hub->DisableUpdateTalk()) UpdateTalk();
  if (!hub->DisableUpdateGatherRice()) UpdateGatherRice();
  if (!hub->DisableUpdateIncreaseAge()) UpdateIncreaseAge();
  UpdateAlphaByPotKelmo();
  UpdateAutoMergeCooltime();
  UpdateBlink();
}

void Kelmo::UpdateLocalPositionByRoaming() {
  if (dragged || !walking) return;
  QVector3D position = GetLocalPosition();
  if (SmoothTowards(position, roamingTargetLocalPosition, currentVelocity, roamingSmoothTime, DeltaTime())) {
    SetLocalPosition(position);
  } else {
    walking = false;
  }
}

void Kelmo::UpdateLocalPositionByMounting() {
  // The carrier's board space: a point above its centre.
  QVector3D position = GetLocalPosition();
  if (SmoothTowards(position, {0, kMountHeight, localZ}, currentVelocity, kMountSmoothTime, DeltaTime())) {
    SetLocalPosition(position);
  }
}

void Kelmo::UpdateKelmoLookDir() {
  if (dragged) return;
  // The pictures face left; walking right mirrors them.
  const float x = currentVelocity.x();
  if (x > 0.001f) {
    SetFacingRight(true);
  } else if (x < -0.001f) {
    SetFacingRight(false);
  }
}

void Kelmo::UpdateRoam() {
  nextRoamRemainTime -= DeltaTime();
  if (nextRoamRemainTime > 0) return;
  if (!toBeAutoMerged && core::KelmoRandom::Range(0, 100) < kRoamChancePercent) {
    QVector3D slot;
    const KelmoAutoPlacementRect* placement = KelmoAutoPlacementRect::Instance.Get();
    if (placement && placement->Activated() && placement->GetCenterPoint(level, slot, false)) {
      SetRoamingTargetLocalPosition(slot);
    } else {
      const QSizeF area = RoamingAreaSize();
      const core::Vector3 onSphere = core::KelmoRandom::OnUnitSphere();
      QVector3D direction(onSphere.x, onSphere.y, 0);
      direction = direction.length() > 1e-5f ? direction.normalized() : QVector3D();
      const QVector3D here = GetLocalPosition();
      const auto halfW = static_cast<float>(area.width() / 2);
      const auto halfH = static_cast<float>(area.height() / 2);
      SetRoamingTargetLocalPosition({std::clamp(here.x() + kRoamStep * direction.x(), -halfW, halfW),
                                     std::clamp(here.y() + kRoamStep * direction.y(), -halfH, halfH), here.z()});
    }
  }
  nextRoamRemainTime += core::KelmoRandom::Range(1.0f, 2.0f);
}

void Kelmo::UpdateTalk() {
  if (!hasTalkBalloon) return;
  const float dt = DeltaTime();
  nextTalkRemainTime -= dt;
  if (nextTalkRemainTime <= 0) {
    if (!toBeAutoMerged && core::KelmoRandom::Range(0.0f, 1.0f) < kTalkChance) {
      SetRandomTalkText();
      talkVisibleRemainTime = kTalkVisibleSec;
      const IKelmoSpawner* hub = Hub();
      if (hub && hub->SpawnCount() < kTalkBalloonLimit && IFeverManager::CurrentPhase() == FeverPhase::NoFever) {
        ShowTalkBalloon(true);
      }
    }
    nextTalkRemainTime += core::KelmoRandom::Range(10.0f, 20.0f);
  }
  talkVisibleRemainTime -= dt;
  if (talkBalloonCanvasGroup && talkVisibleRemainTime <= 0 && talkBalloonCanvasGroup->Alpha() > 0) {
    ShowTalkBalloon(false);
  }
}

void Kelmo::SetRandomTalkText() {
  const core::KelmoData* row = LookData();
  if (!row || !row->talk || row->talk->empty()) return;
  // Every line of the record takes part, the last one too.
  const auto& lines = *row->talk;
  const auto index = core::KelmoRandom::Range(0, static_cast<int32_t>(lines.size()));
  talkLine = QString::fromStdString(core::LocalizedTextUtil::Localized(lines[index]));
  emit talkLineChanged();
}

void Kelmo::UpdateGatherRice() {
  nextGatherRiceRemainTime -= DeltaTime();
  if (nextGatherRiceRemainTime > 0) return;
  const IKelmoSpawner* hub = Hub();
  GatherRice(hub && hub->SpawnCount() > kRiceTextLimit);
  nextGatherRiceRemainTime += static_cast<float>(hub ? hub->GatherRiceIntervalSec() : 3);
}

void Kelmo::GatherRice(bool skipAnim) {
  // Display only: the hub credits the wallet.
  const IKelmoSpawner* hub = Hub();
  if (!hub || IsMutant() || !Opaque() || hub->DisableGatherRiceAnim() || skipAnim || !hasTalkBalloon ||
      IFeverManager::CurrentPhase() != FeverPhase::NoFever) {
    return;
  }
  // The floating text rises from where the balloon would speak, over the item's head.
  GatherRiceAnim* text = nullptr;
  if (GatherRicePooler* pooler = GatherRicePooler::Instance.Get()) {
    const QPointF at = BoardSpace::WorldCentre(talkBalloon);
    text = pooler->Spawn(QVector3D(static_cast<float>(at.x()), static_cast<float>(at.y()), 0), nullptr);
  }
  core::UInt128 amount;
  if (hub->SpawnCount() < kTalkBalloonLimit) {
    amount = GatherRiceTotal(level) * core::UInt128(static_cast<uint64_t>(hub->GatherRiceIntervalSec()));
    if (text) text->SetGatherRice(amount);
  }
  emit riceShown(QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount)));
}

void Kelmo::UpdateIncreaseAge() {
  nextIncreaseAgeRemainTime -= DeltaTime();
  if (nextIncreaseAgeRemainTime > 0) return;
  ++age;
  if (IKelmoSpawner* hub = Hub()) hub->UpdateKelmoAge(level, age);
  nextIncreaseAgeRemainTime += 1;
}

void Kelmo::UpdateAlphaByPotKelmo() {
  const IKelmoSpawner* hub = Hub();
  if (!kelmoCanvasGroup || !hub) return;
  const bool dimmed = hub->ActivatedPotKelmo() && (level < 0 || level > hub->CoreEfficiencyKelmoLevel());
  SetVisibility(dimmed ? static_cast<float>(kDimmedAlpha) : 1.0f, !dimmed);
}

void Kelmo::UpdateAutoMergeCooltime() {
  if (autoMergeCooltime <= 0) return;
  autoMergeCooltime -= DeltaTime();
  if (autoMergeCooltime > 0) return;
  // The machines skip items in their cooldown, so their candidate caches are stale now.
  const IKelmoSpawner* hub = Hub();
  const ISpecialFeaturesGroup* bar = hub ? hub->SpecialFeatureGroup() : nullptr;
  if (!bar) return;
  for (IAutoMerger* machine : bar->AutoMergerList())
    machine->InvalidateLastKelmoPoolerStateCounterDict();
}

void Kelmo::UpdateBlink() {
  // Only the full picture has a face of its own to close.
  if (lightweight) return;
  const float dt = DeltaTime();
  if (eyesClosed) {
    blinkVisibleRemainTime -= dt;
    if (blinkVisibleRemainTime <= 0) SetEyesClosed(false);
    return;
  }
  nextBlinkRemainTime -= dt;
  if (nextBlinkRemainTime > 0) return;
  SetEyesClosed(true);
  blinkVisibleRemainTime = kBlinkSec;
  nextBlinkRemainTime += core::KelmoRandom::Range(2.5f, 5.5f);
}

}  // namespace board
