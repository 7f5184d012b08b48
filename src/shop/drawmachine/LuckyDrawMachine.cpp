/*
 * Runs a visit to the lucky-draw machine from loading the save to leaving for the main scene.
 * Start-up restores the saved balls and roller with time stopped. A draw then goes from the dial
 * through popups to a coroutine that fills the case if needed, and on to a direction choice that
 * turns the roller; it ends when a ball falls out, on cancel or on time-out. drawInProgress keeps
 * a second draw from starting meanwhile, and FinalizeDraw clears it. Tickets and prizes change in
 * kelmoSaveData2 in memory, which Save writes out.
 */
#include "shop/drawmachine/LuckyDrawMachine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include <QtCore/QDir>

#include "core/numbers/UInt128BigInteger.h"
#include "core/text/CompositeFormat.h"
#include "core/text/InstantiateLocalized.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsBody2D.h"
#include "online/notice/NoticeData.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SavedSettings.h"
#include "shell/scene/KelmoScene.h"
#include "shell/scene/Splash.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"

namespace shop {

namespace {

// The machine wakes before every other component of its scene: it publishes the scene's services.
constexpr int kMachineExecutionOrder = -100000;

constexpr const char* kNoTicket = "\\무료 야옹뽑기 코인을 모두 다 썼습니다.";
constexpr const char* kNoRefillTicket = "\\무료 야옹뽑기 리셋 코인을 모두 다 썼습니다.";
constexpr const char* kNoDoubleTicket = "\\야옹뽑기 또받기 쿠폰이 없습니다.";
constexpr const char* kContinueQuestion =
    "\\지금 야옹뽑기 기계에서 계속 뽑을까요?\\n\\n아니요를 누르면 기계 리셋을 할 수도 있습니다.";
constexpr const char* kNewMachineQuestion = "\\새 야옹뽑기 기계로 시작할까요?";
constexpr const char* kResetMachineQuestion =
    "\\새 야옹뽑기 기계로 시작할까요?\\n\\n<color=brown>무료 야옹뽑기 리셋 코인 1개가 사용됩니다.</color>";
constexpr const char* kChooseDirection =
    "\\화면 상단 화살표로 회전 방향을 선택하세요.\\n\\n<color=brown>무료 야옹뽑기 코인 1개가 사용됩니다.</color>";
constexpr const char* kChooseDirectionTitle = "\\회전 방향 선택";
constexpr const char* kCancel = "\\취소";
constexpr const char* kOk = "\\확인";
constexpr const char* kWhyNothing = "\\왜 안뽑힐까요...?";
constexpr const char* kStopsIn = "\\{0}초 후 회전 중단됩니다.";
constexpr const char* kStopped = "\\이런... 작동을 중지합니다!!!";
constexpr const char* kDoubleTicketQuestion =
    "\\야옹뽑기 또받기 쿠폰을 사용하여 방금 뽑았던 것을 한번 더 받으시겠습니까?";
constexpr const char* kCoinsHeld = "\\코인 {0}개 보유중";
constexpr const char* kDoubleTicketsHeld = "\\또받기 쿠폰 {0}장 보유중";
constexpr const char* kEventRatio = "\\EVENT x{0}";
constexpr const char* kLoadFailure = "Save data load failure.";
constexpr const char* kNotDetermined = "---";
constexpr const char* kTimeScaleMark = "\\{0}배속";

constexpr double kSpawnInterval = 0.12;
constexpr float kMaxTimeScale = 10;
constexpr double kPuffLifetime = 3;
// The look a drawn ball reaches on its flight to the stage: 2.5 times its size, turned to -90
// degrees in the world's frame and, unless it is special, with its silhouette factor at 0.65.
constexpr float kPresentedScale = 2.5f;
constexpr float kPresentedRotation = -90;
constexpr float kPresentedSilhouette = 0.65f;
constexpr float kSpecialFaceSeconds = 2;

QString Text(const char* strRef) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef));
}
QString Text(const char* strRef, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef, args));
}
QString N0(int64_t value) {
  return QString::fromStdString(core::CompositeFormat("{0:n0}", {value}));
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}
// Critically damped spring smoothing towards `target` over `dt`, without a speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below defined for a smooth time of 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // The polynomial stands in for exp(-x): at x = 1 it gives 1 / 2.715 = 0.368. For example, from 0
  // towards 100 at rest, with a smooth time of 0.15 and dt of 1/60, x is 0.222 and decay 0.801;
  // the result is about 2.1 and the new velocity about 237.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // The result equals the target here, so the velocity becomes 0 either way; the test on dt
    // avoids 0 / 0.
    velocity = dt > 0 ? (result - target) / dt : 0.0f;
  }
  return result;
}

// The shortest turn from `from` to `to`, in degrees.
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  // From 350 to 10 the plain difference is -340, more than half a turn, so it becomes +20.
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

std::vector<core::QelFloat> Pair(float x, float y) {
  return {core::QelFloat(x), core::QelFloat(y)};
}
std::array<float, 2> PairOf(const save::ArrayOf<save::ArrayOf<core::QelFloat>>& list, size_t i) {
  // A missing list, a missing row or a row with fewer than two numbers reads as (0, 0), so a
  // damaged save does not index out of range.
  if (!list || i >= list->size() || !(*list)[i] || (*list)[i]->size() < 2) return {0, 0};
  return {(*(*list)[i])[0].ToFloat(), (*(*list)[i])[1].ToFloat()};
}
template <class T>
const T* At(const save::ArrayOf<T>& list, size_t i) {
  // Null tells RestoreState that the save has no value for this ball, and it then puts in a
  // default for that field. The pointer goes into the list and holds only while the list is
  // unchanged.
  return list && i < list->size() ? &(*list)[i] : nullptr;
}

std::shared_ptr<const engine::AudioClip> ClipOf(const QString& file) {
  // Kept for the life of the process and keyed by full path, so the same name in another audio
  // folder is a different entry. A failed load is stored as null as well: it is logged once and
  // not tried again.
  static std::map<QString, std::shared_ptr<const engine::AudioClip>> clips;
  if (file.isEmpty()) return nullptr;
  shell::Sound* sound = shell::Sound::Instance.Get();
  const QString folder =
      sound && !sound->audioFolder.isEmpty() ? sound->audioFolder : shell::Sound::DefaultAudioFolder();
  const QString path = QDir(folder).filePath(file);
  if (auto found = clips.find(path); found != clips.end()) return found->second;
  std::shared_ptr<const engine::AudioClip> clip;
  try {
    clip = engine::AudioClip::Load(path.toStdString());
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Lucky draw: the clip '%1' could not be loaded: %2").arg(file, e.what()));
  }
  clips.emplace(path, clip);
  return clip;
}

}  // namespace

LuckyDrawMachine::LuckyDrawMachine(QObject* parent) : engine::Component(parent) {
  SetExecutionOrder(kMachineExecutionOrder);
}

LuckyDrawMachine::~LuckyDrawMachine() {
  // The time scale is global and outlives this object; without this the next scene would run on at
  // the draw's speed, or stand still if start-up was cut short.
  RevertTimeScale();
}

// --- set-up ---

void LuckyDrawMachine::PublishServices() {
  // The dialog and sound calls in this code go through these instances, so Awake publishes them
  // before it does anything else. A member that was not set publishes null, which is why users of
  // Dialog() test its result.
  core::Data::Instance = data.data();
  core::FontManager::Instance = fontManager.data();
  shell::Sound::Instance = sound.data();
  shell::ConfirmPopup::Instance = confirmPopup.data();
  shell::ShortMessage::Instance = shortMessage.data();
  shell::BackButtonHandler::Instance = backButtonHandler.data();
}

bool LuckyDrawMachine::LoadRecord() {
  try {
    // A file the migration could not bring to this version would be written back as something else.
    kelmoSaveData2 = save::SaveLoadManager::LoadMigratedKelmoSaveData2();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("Lucky draw: the save could not be loaded: %1").arg(e.what()));
  }
  return false;
}

void LuckyDrawMachine::Awake() {
  PublishServices();
  // Switched on again at the end of StartUpCoro, once the restored balls and the roller are in
  // place.
  if (physicsWorld) physicsWorld->SetAutoSyncTransforms(false);
  // Makes StartNewDraw return at once until StartUpCoro has finished. After a failed load it stays
  // set, so no draw can start from a record that was not read.
  initInProgress = true;
  if (!LoadRecord()) {
    // From here on Save and SaveAndGoToMain do nothing, so the unread record cannot replace the
    // player's file. The early return also skips the back-button action, and StartUpCoro shows the
    // failure dialog in place of the machine.
    loadFailed = true;
    emit controlsChanged();
    return;
  }
  save::ApplySavedLanguage(kelmoSaveData2, data, fontManager, true);

  UpdateFreeLuckyDrawTicket();
  UpdateFreeLuckyDrawRefillTicket();
  UpdateFreeLuckyDrawDoubleTicket();
  EnableNotchSupport(kelmoSaveData2.notchSupport);
  core::Data::AssignSharedDataSetConditional();
  UpdateBackground();
  UpdateEnableShake();
  UpdateDistributionText(true);
  if (backButtonHandler) backButtonHandler->PushAction([this] { SaveAndGoToMain(); });
}

void LuckyDrawMachine::Start() {
  StartRoutine(StartUpCoro());
}

engine::Routine LuckyDrawMachine::StartUpCoro() {
  if (loadFailed) {
    // Awake has already found that the load failed, but the dialog is held back until the scene
    // change is over.
    co_await engine::Until([] { return !shell::KelmoScene::IsLoading(); });
    OpenLoadFailureDialog();
    co_return;
  }
  save::ApplySavedMixerLevels(kelmoSaveData2, sound);
  co_await engine::NextFixedStep();

  // Time stands still while the balls are put back one by one. RestoreState also disables their
  // bodies, and they are enabled together after the frame has ended, so a half-built pile does not
  // start to move.
  engine::Time::timeScale = 0;
  try {
    RestoreState();
  } catch (const std::exception& e) {
    // Otherwise the game would stay frozen at scale 0 behind the dialog.
    RevertTimeScale();
    engine::Log::Warning(QStringLiteral("Load lucky draw machine state failed! Cannot proceed. %1").arg(e.what()));
    OpenLoadFailureDialog();
    co_return;
  }
  co_await engine::EndOfFrame();

  for (DrawBall* ball : UndetectedDrawBallEnumerator())
    ball->EnableRigidbody();
  // Replaces the 0 set above with the player's speed; without it the restored pile would stay
  // still.
  UpdateTimeScale();
  initInProgress = false;
  emit controlsChanged();
  UpdateFreeLuckyDrawTicket();
  // With no balls the dashes set in Awake stay, as there is nothing to add up.
  if (BallCount() > 0) UpdateDistributionText(false);
  if (physicsWorld) physicsWorld->SetAutoSyncTransforms(true);
  emit ballsChanged();
}

void LuckyDrawMachine::OpenLoadFailureDialog() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // Without a popup to show the message the player still has to get out of a machine that cannot
  // run, so the splash scene is loaded directly.
  if (!dialog) {
    shell::Splash::LoadSplashScene();
    return;
  }
  dialog->Open(QString::fromLatin1(kLoadFailure), [] {
    shell::Sound::PlayButtonClick();
    CloseDialog();
    shell::Splash::LoadSplashScene();
  });
}

void LuckyDrawMachine::Update() {
  // Puffs live their three seconds whatever the draw does meanwhile.
  std::erase_if(puffs, [](const Puff& puff) {
    // A puff whose item is already gone is just taken off the list; a live one stays until its end
    // time and is then destroyed.
    if (puff.item && engine::Time::time < puff.until) return false;
    if (puff.item) engine::Destroy(puff.item.data());
    return true;
  });
  // faceChanged is sent when the face starts and once more when the countdown runs out, not on the
  // frames between. The value is set to exactly 0 so that this block is not entered again.
  if (specialFaceDuration > 0) {
    specialFaceDuration -= static_cast<float>(engine::Time::deltaTime);
    if (specialFaceDuration <= 0) {
      specialFaceDuration = 0;
      emit faceChanged();
    }
  }
}

void LuckyDrawMachine::OnDestroy() {
  // The clatter loops until it is stopped, and the coroutine that would stop it may have been
  // ended in the middle of its shake.
  if (clatterSource) clatterSource->Stop();
  RevertTimeScale();
}

void LuckyDrawMachine::OnApplicationPause(bool paused) {
  // Saved on the way into the pause and not on the way back, because a mobile system may end a
  // paused app without a quit event.
  if (paused) Save();
}

void LuckyDrawMachine::OnApplicationQuit() {
  Save();
}

// --- the balls ---

std::vector<DrawBall*> LuckyDrawMachine::DrawBallEnumerator() const {
  // Returns a copy, so a caller may remove balls while it walks through them. It holds the balls
  // directly under drawBallParent; one that has been moved to another parent for its presentation
  // is no longer found.
  std::vector<DrawBall*> balls;
  if (!drawBallParent) return balls;
  for (QQuickItem* child : drawBallParent->childItems()) {
    if (DrawBall* ball = DrawBall::Of(child)) balls.push_back(ball);
  }
  return balls;
}

std::vector<DrawBall*> LuckyDrawMachine::UndetectedDrawBallEnumerator() const {
  // Save and the displayed totals are built from this list, so a ball that has been detected
  // counts in neither.
  std::vector<DrawBall*> balls = DrawBallEnumerator();
  std::erase_if(balls, [](const DrawBall* ball) { return ball->Detected(); });
  return balls;
}

std::vector<DrawBall*> LuckyDrawMachine::DetectedDrawBallEnumerator() const {
  std::vector<DrawBall*> balls = DrawBallEnumerator();
  std::erase_if(balls, [](const DrawBall* ball) { return !ball->Detected(); });
  return balls;
}

QPointF LuckyDrawMachine::WorldPositionOf(const QQuickItem* item) const {
  // Without an item or a physics world the answer is the world's origin.
  if (!item || !physicsWorld) return {};
  return physicsWorld->MapToWorld(item, QPointF(item->width() / 2, item->height() / 2));
}

void LuckyDrawMachine::PlaceInWorld(QQuickItem* item, QPointF world) const {
  if (!item || !item->parentItem() || !physicsWorld) return;
  // The counterpart of WorldPositionOf. A position in Qt Quick is the top left corner in the
  // parent's coordinates, so half the size is taken off: a 44 by 44 item whose centre maps to
  // (100, 100) is put at (78, 78).
  const QPointF local = physicsWorld->MapFromWorld(item->parentItem(), world);
  item->setPosition(local - QPointF(item->width() / 2, item->height() / 2));
}

DrawBall* LuckyDrawMachine::CreateBall(QPointF worldPosition) {
  if (!drawBallTemplate || !drawBallParent) {
    engine::Log::Error(QStringLiteral("Lucky draw: no ball template or ball parent"));
    return nullptr;
  }
  QQuickItem* item = core::InstantiateLocalized::InstantiateLocalize(drawBallTemplate, drawBallParent);
  DrawBall* ball = item ? DrawBall::Of(item) : nullptr;
  if (!ball) {
    engine::Log::Error(QStringLiteral("Lucky draw: the ball template made no ball"));
    // An item without a ball component would not show up in the ball lists and would be left lying
    // in the case.
    if (item) engine::Destroy(item);
    return nullptr;
  }
  PlaceInWorld(item, worldPosition);
  const std::array<float, 2> position{static_cast<float>(worldPosition.x()), static_cast<float>(worldPosition.y())};
  // A new ball starts without speed, spin or rotation; RestoreState sets the state a second time
  // with the saved motion.
  ball->SetRigidbodyState(position, position, {0, 0}, 0, 0);
  return ball;
}

void LuckyDrawMachine::RemoveBall(DrawBall* ball) {
  if (!ball) return;
  QObject* owner = ball->Owner();
  if (auto* item = qobject_cast<QQuickItem*>(owner)) {
    // Hidden and taken out of its parent first, so the ball lists leave it out at once, whenever
    // the object itself is deleted.
    item->setVisible(false);
    item->setParentItem(nullptr);
  }
  engine::Destroy(owner ? owner : ball);
}

void LuckyDrawMachine::DestroyAllDrawBalls() {
  for (DrawBall* ball : DrawBallEnumerator())
    RemoveBall(ball);
  emit ballsChanged();
}

void LuckyDrawMachine::DestroyDetectedDrawBalls() {
  for (DrawBall* ball : DetectedDrawBallEnumerator())
    RemoveBall(ball);
}

// --- saving ---

bool LuckyDrawMachine::Save() {
  if (loadFailed) return false;
  try {
    // Built aside and handed over only when complete: an exception halfway leaves the former
    // record in place and makes Save return false.
    auto record = std::make_shared<LuckyDrawMachineSaveData>();
    // Version 2 has the local positions as well; for version 1 RestoreState uses the world
    // position in their place.
    record->version = core::QelInt(2);
    record->spawnInProgress = core::QelInt(spawnInProgress ? 1 : 0);
    // The lists are created even when there are no balls. RestoreState returns early when the
    // position list is missing, and then the roller's state would not come back either.
    record->drawBallRotationList.emplace();
    record->drawBallRigidbody2DAngularVelocityList.emplace();
    record->drawBallType.emplace();
    record->drawBallArg1.emplace();
    record->drawBallArg2.emplace();
    record->drawBallArg3.emplace();
    record->drawBallLocalPositionList.emplace();
    record->drawBallPositionList.emplace();
    record->drawBallRigidbody2DLinearVelocityList.emplace();
    // The lists run in parallel: entry i of each belongs to the same ball. A new field needs one
    // push per ball here, and in RestoreState a default for saves that do not have it.
    for (DrawBall* ball : UndetectedDrawBallEnumerator()) {
      const core::Vector2 position = ball->GetRigidbodyPosition();
      const core::Vector2 velocity = ball->GetRigidbodyLinearVelocity();
      const QPointF local = engine::PhysicsBody2D::LocalPosition(qobject_cast<QQuickItem*>(ball->Owner()));
      record->drawBallPositionList->push_back(Pair(position.x, position.y));
      record->drawBallLocalPositionList->push_back(Pair(static_cast<float>(local.x()), static_cast<float>(local.y())));
      record->drawBallRigidbody2DLinearVelocityList->push_back(Pair(velocity.x, velocity.y));
      record->drawBallRotationList->push_back(core::QelFloat(ball->GetRigidbodyRotation()));
      record->drawBallRigidbody2DAngularVelocityList->push_back(core::QelFloat(ball->GetRigidbodyAngularVelocity()));
      record->drawBallType->push_back(core::QelLong(static_cast<int64_t>(ball->RewardType())));
      record->drawBallArg1->push_back(core::QelInt(ball->RewardArg1()));
      record->drawBallArg2->push_back(core::QelInt(ball->RewardArg2()));
      record->drawBallArg3->push_back(core::QelBigInteger(core::UInt128BigInteger::ToBigInteger(ball->RewardArg3())));
    }
    if (roller) {
      record->rollerRotation = core::QelFloat(roller->GetRigidbodyRotation());
      record->rollerRotating = core::QelInt(roller->GetRigidbodyAngularVelocity() != 0 ? 1 : 0);
      record->rollerRigidbody2DRotationSpeedScale = core::QelFloat(roller->RotationSpeedScale());
      record->rollerRotationDirection = core::QelInt(static_cast<int32_t>(roller->RotationDirection()));
    }
    kelmoSaveData2.luckyDrawMachineSaveData = record;
    return save::SaveLoadManager::SaveKelmoSaveData2(kelmoSaveData2);
  } catch (const std::exception& e) {
    engine::Log::Warning(
        QStringLiteral("Load before save lucky draw machine state failed! Save will be skipped. %1").arg(e.what()));
  }
  return false;
}

void LuckyDrawMachine::RestoreState() {
  const std::shared_ptr<LuckyDrawMachineSaveData> saved = kelmoSaveData2.luckyDrawMachineSaveData;
  // No record or no position list means a machine that was not used yet: nothing is restored, and
  // start-up goes on with an empty case.
  if (!saved || !saved->drawBallPositionList) return;
  const int version = saved->version.ToInt();
  // An unknown version is logged but not thrown, so start-up carries on with an empty machine
  // instead of opening the failure dialog.
  if (version != 1 && version != 2) {
    engine::Log::Error(QStringLiteral("Lucky Draw Machine Save Data corrupted? Version is %1.").arg(version));
    return;
  }
  QRectF canvas;
  if (canvasRect && physicsWorld) {
    // Takes the canvas's bottom left and top right corners into the world, where y points up.
    // After normalized(), top() is the smallest world y and bottom() the largest, which is the
    // order the comparison below needs.
    const QPointF a = physicsWorld->MapToWorld(canvasRect, QPointF(0, canvasRect->height()));
    const QPointF b = physicsWorld->MapToWorld(canvasRect, QPointF(canvasRect->width(), 0));
    canvas = QRectF(a, b).normalized();
  }
  const size_t count = saved->drawBallPositionList->size();
  size_t dropped = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::array<float, 2> position = PairOf(saved->drawBallPositionList, i);
    // In version 1 records a ball saved outside the canvas is left out and counted, since it could
    // not be seen or drawn. Version 2 records are taken as they are.
    if (version == 1 && canvasRect &&
        (position[0] < canvas.left() || position[0] > canvas.right() || position[1] < canvas.top() ||
         position[1] > canvas.bottom())) {
      ++dropped;
      continue;
    }
    DrawBall* ball = CreateBall(QPointF(position[0], position[1]));
    if (!ball) continue;
    const std::array<float, 2> local = version == 2 ? PairOf(saved->drawBallLocalPositionList, i) : position;
    const core::QelFloat* rotation = At(saved->drawBallRotationList, i);
    const core::QelFloat* angular = At(saved->drawBallRigidbody2DAngularVelocityList, i);
    ball->SetRigidbodyState(position, local, PairOf(saved->drawBallRigidbody2DLinearVelocityList, i),
                            rotation ? rotation->ToFloat() : 0, angular ? angular->ToFloat() : 0);
    const core::QelLong* type = At(saved->drawBallType, i);
    const core::QelInt* arg1 = At(saved->drawBallArg1, i);
    const core::QelInt* arg2 = At(saved->drawBallArg2, i);
    const core::QelBigInteger* arg3 = At(saved->drawBallArg3, i);
    // A value missing from the save becomes type 0, first argument 1, second argument 0 and a
    // default third one.
    ball->SetRewardTypeAndCasing(static_cast<DrawBallRewardType>(type ? type->ToLong() : 0), arg1 ? arg1->ToInt() : 1,
                                 arg2 ? arg2->ToInt() : 0, arg3 ? arg3->ToUInt128() : core::UInt128{});
    ball->DisableRigidbody();
  }
  emit ballsChanged();

  // Turning resumes only when the save left something to draw: with 3 balls saved and 3 dropped,
  // or with none saved, the roller comes back still even if it was saved as turning.
  const bool rotating = saved->rollerRotating.ToInt() == 1 && count > 0 && dropped < count;
  if (roller) {
    const int direction = saved->rollerRotationDirection.ToInt();
    // A direction other than -1, such as a 0, is restored as counterclockwise.
    roller->SetRigidbodyState(saved->rollerRotation.ToFloat(), saved->rollerRigidbody2DRotationSpeedScale.ToFloat(),
                              rotating,
                              direction == -1 ? DrawRoller::RotationDirectionType::Clockwise
                                              : DrawRoller::RotationDirectionType::Counterclockwise);
  }
  if (rotating) {
    // Has to be set, because DecayRotationSpeedCoro does nothing without it. The time already
    // spent is not in the record, so a resumed turn gets its full 32 seconds again.
    drawInProgress = true;
    SetDialGuideArrowVisible(false);
    StartRoutine(DecayRotationSpeedCoro());
  }
  // The last visit ended in the middle of a fill. The restored balls stay, and the coroutine adds
  // those still wanted before it asks for a direction.
  if (saved->spawnInProgress.ToInt() == 1) {
    drawInProgress = true;
    spawnInProgress = true;
    SetDialGuideArrowVisible(false);
    StartRoutine(StartNewDrawCoro(StartNewDrawType::ContinueSpawnToFull));
  }
}

void LuckyDrawMachine::SaveAndGoToMain() {
  if (loadFailed) return;
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawEnd, 0, 0);
  // The board is rebuilt from the file written here: without it the prizes of this visit would be
  // lost, so a failed write keeps the player in the machine (the writer has said why).
  if (!Save()) return;
  shell::Splash::LoadSplashScene();
}

// --- displays ---

void LuckyDrawMachine::UpdateFreeLuckyDrawTicket() {
  freeLuckyDrawTicketText = N0(kelmoSaveData2.freeLuckyDrawTicket.ToLong());
  emit countersChanged();
}

void LuckyDrawMachine::UpdateFreeLuckyDrawRefillTicket() {
  freeLuckyDrawRefillTicketText = N0(kelmoSaveData2.freeLuckyDrawRefillTicket.ToLong());
  emit countersChanged();
}

void LuckyDrawMachine::UpdateFreeLuckyDrawDoubleTicket() {
  freeLuckyDrawDoubleTicketText = N0(kelmoSaveData2.freeLuckyDrawDoubleTicket.ToLong());
  emit countersChanged();
}

void LuckyDrawMachine::UpdateDistributionText(bool notDetermined) {
  if (notDetermined) {
    riceDistributionText = gemDistributionText = maxKelmoLevelDistributionText = riceEventValueText =
        QString::fromLatin1(kNotDetermined);
    riceEventValueVisible = false;
    emit distributionChanged();
    return;
  }
  core::UInt128 rice{};
  core::UInt128 gems{};
  bool riceOverflow = false;
  bool gemOverflow = false;
  int topLevel = 0;
  const auto add = [](core::UInt128& sum, core::UInt128 amount, bool& overflow) {
    if (overflow) return;
    // A sum that wraps comes out smaller than before; in 8 bits, 200 + 100 would give 44. The
    // total then sticks at the maximum, and the flag keeps later balls from wrapping it again.
    const core::UInt128 next = core::UInt128::WrappingAdd(sum, amount);
    if (next < sum) {
      overflow = true;
      sum = core::UInt128::MaxValue();
    } else {
      sum = next;
    }
  };
  for (const DrawBall* ball : UndetectedDrawBallEnumerator()) {
    switch (ball->RewardType()) {
      case DrawBallRewardType::Rice:
        add(rice, ball->RiceReward(), riceOverflow);
        break;
      case DrawBallRewardType::Gem:
        add(gems, ball->GemReward(), gemOverflow);
        break;
      case DrawBallRewardType::Kelmo:
        // Levels are not added up: the display shows the highest one in the case. Reward types not
        // named in this switch do not appear in the totals.
        topLevel = std::max(topLevel, ball->KelmoLevel());
        break;
      default:
        break;
    }
  }
  riceDistributionText = QString::fromStdString(core::LocalizedTextUtil::Postfixed(rice));
  gemDistributionText = QString::fromStdString(core::LocalizedTextUtil::Postfixed(gems));
  maxKelmoLevelDistributionText =
      topLevel > 0 ? QStringLiteral("Lv.%1").arg(topLevel) : QString::fromLatin1(kNotDetermined);
  // Without notice data the ratio is 1, and the event label is turned on only from 2 upwards.
  const int32_t ratio =
      kelmoSaveData2.noticeData ? kelmoSaveData2.noticeData->GetEventDrawRiceRateRatio(networkTime.data()) : 1;
  if (ratio >= 2) {
    riceEventValueText = Text(kEventRatio, {ratio});
    riceEventValueVisible = true;
  }
  emit distributionChanged();
}

void LuckyDrawMachine::UpdateBackground() {
  int level = 1;
  if (kelmoSaveData2.coreList && !kelmoSaveData2.coreList->empty())
    level = kelmoSaveData2.coreList->front().spawnKelmoLevel.ToInt();
  if (backgroundTemplate.isEmpty()) {
    background.clear();
  } else {
    // Level 1 is the first background, and levels beyond the list use the last: with 5
    // backgrounds, level 9 gives index 4 and level 0 gives index 0.
    const int index = std::clamp(level - 1, 0, static_cast<int>(backgroundTemplate.size()) - 1);
    background = backgroundTemplate[index];
  }
  emit controlsChanged();
}

void LuckyDrawMachine::UpdateEnableShake() {
  shakeButtonGroupVisible = kelmoSaveData2.freeLuckyDrawEnableShake;
  emit controlsChanged();
}

void LuckyDrawMachine::EnableNotchSupport(bool on) {
  notchActive = on;
  for (platform::TopNotchOffsetGroup* group : topNotchOffsetGroupList) {
    if (group) group->SetNotchMarginActive(on);
  }
  emit controlsChanged();
}

void LuckyDrawMachine::UpdateTimeScale() {
  float scale = 1;
  // The slow setting wins over a saved speed and gives 1. Otherwise the saved speed is held
  // between 1 and 10: 0.5 becomes 1 and 25 becomes 10.
  if (!kelmoSaveData2.enableLuckyDrawSlow) {
    scale = kelmoSaveData2.freeLuckyDrawTimeScale;
    if (!(scale >= 1)) scale = 1;  // NaN too
    if (scale > kMaxTimeScale) scale = kMaxTimeScale;
  }
  engine::Time::timeScale = scale;
  timeScaleIndicatorVisible = scale > 1;
  timeScaleText = Text(kTimeScaleMark, {QString::number(scale, 'g', 3).toStdString()});
  emit controlsChanged();
}

void LuckyDrawMachine::RevertTimeScale() {
  engine::Time::timeScale = 1;
}

void LuckyDrawMachine::StartSpecialFace() {
  specialFaceDuration = kSpecialFaceSeconds;
  emit faceChanged();
}

void LuckyDrawMachine::SetDialGuideArrowVisible(bool visible) {
  dialGuideArrowVisible = visible;
  emit controlsChanged();
}

void LuckyDrawMachine::SetDrawButtonGroupVisible(bool visible) {
  drawButtonGroupVisible = visible;
  emit controlsChanged();
}

void LuckyDrawMachine::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

void LuckyDrawMachine::PlayClip(const QString& file) {
  shell::Sound* sfx = shell::Sound::Instance.Get();
  if (!sfx) return;
  // A clip that could not be loaded is null and is passed over in silence; ClipOf has already
  // logged it.
  if (auto clip = ClipOf(file)) sfx->sfxAudioSource.PlayOneShot(clip);
}

// --- starting a draw ---

void LuckyDrawMachine::StartNewDraw(bool skipRepeatedDrawConfirm) {
  if (initInProgress || drawInProgress) return;
  // The ticket is only checked here. DrawSuccessfully takes it when a ball has fallen out, so a
  // draw that is cancelled or times out does not use one.
  if (kelmoSaveData2.freeLuckyDrawTicket.ToLong() <= 0) {
    OpenNoMoreFreeLuckyDrawTicketPopup();
    return;
  }
  SetDialGuideArrowVisible(false);
  // An empty machine can only be filled. With balls left, the player is asked whether to go on
  // with them, unless the call comes from the dialogs after a prize, which pass true to go
  // straight on.
  if (BallCount() == 0) {
    ShowStartNewDrawConfirmPopup();
  } else if (skipRepeatedDrawConfirm) {
    ShowStartRepeatedDrawSelectionPopup();
  } else {
    ShowContinueDrawConfirmPopup();
  }
}

void LuckyDrawMachine::ShowStartRepeatedDrawSelectionPopup() {
  // Set before the coroutine starts, so a second press of the dial is ignored from this moment.
  drawInProgress = true;
  DestroyDetectedDrawBalls();
  // Has to come before StartRoutine, or the new coroutine would be ended with the old ones. The
  // same order is kept wherever a draw is started.
  StopAllRoutines();
  StartRoutine(StartNewDrawCoro(StartNewDrawType::RepeatedDraw));
}

void LuckyDrawMachine::ShowContinueDrawConfirmPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenYesNoPopup(
      Text(kContinueQuestion),
      [this] {
        PlayButtonClick();
        CloseDialog();
        ShowStartRepeatedDrawSelectionPopup();
      },
      [this] {
        PlayButtonClick();
        // The dialog is not closed here, because the next question is opened on the same one.
        ShowStartNewDrawConfirmPopup();
      });
}

void LuckyDrawMachine::ShowStartNewDrawConfirmPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  // Shared by both questions below. drawInProgress has not been set at this point, so giving the
  // guide arrow back is enough to let the player start again.
  const auto declined = [this] {
    PlayButtonClick();
    CloseDialog();
    SetDialGuideArrowVisible(true);
  };
  // Filling an empty machine is free; replacing balls that are still there costs a refill ticket.
  if (BallCount() == 0) {
    dialog->OpenYesNoPopup(
        Text(kNewMachineQuestion),
        [this] {
          PlayButtonClick();
          CloseDialog();
          drawInProgress = true;
          StopAllRoutines();
          online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawFreeRefill, 0, 0);
          StartRoutine(StartNewDrawCoro(StartNewDrawType::ClearAndSpawnToFull));
        },
        declined);
    return;
  }
  dialog->OpenYesNoPopup(
      Text(kResetMachineQuestion),
      [this] {
        PlayButtonClick();
        // Looked at when the player agrees, not when the question opens. The refusal leaves the
        // balls and the tickets as they were.
        if (kelmoSaveData2.freeLuckyDrawRefillTicket.ToLong() <= 0) {
          if (platform::IPlatformConfirmPopup* refusal = Dialog()) {
            refusal->Open(Text(kNoRefillTicket), [this] {
              PlayButtonClick();
              CloseDialog();
              SetDialGuideArrowVisible(true);
            });
          }
          return;
        }
        // Taken before the fill starts and not given back by FinalizeDraw, so cancelling the
        // direction choice afterwards still leaves the refill paid for, with the new balls in the
        // case.
        kelmoSaveData2.freeLuckyDrawRefillTicket = core::QelLong(kelmoSaveData2.freeLuckyDrawRefillTicket.ToLong() - 1);
        UpdateFreeLuckyDrawRefillTicket();
        UpdateFreeLuckyDrawDoubleTicket();
        CloseDialog();
        drawInProgress = true;
        StopAllRoutines();
        online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawRefill, 0, 0);
        StartRoutine(StartNewDrawCoro(StartNewDrawType::ClearAndSpawnToFull));
      },
      declined);
}

engine::Routine LuckyDrawMachine::StartNewDrawCoro(StartNewDrawType type) {
  switch (type) {
    case StartNewDrawType::ClearAndSpawnToFull:
      DestroyAllDrawBalls();
      // The roller has to be at rest before the first ball is dropped, or a pocket still passing
      // by could catch one during the fill.
      if (roller) co_await roller->MoveToRestPositionAndWaitCoro();
      co_await SpawnDrawBallsToFullCoro();
      break;
    case StartNewDrawType::ContinueSpawnToFull:
      co_await SpawnDrawBallsToFullCoro();
      break;
    // The balls in the case are used as they lie, so this goes directly to the choice of
    // direction.
    case StartNewDrawType::RepeatedDraw:
      break;
    default:
      engine::Log::Error(QStringLiteral("Unknown StartNewDrawType %1").arg(static_cast<int>(type)));
      break;
  }
  UpdateDistributionText(false);
  SetDrawButtonGroupVisible(true);
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    // The popup's button cancels: FinalizeDraw ends the draw without taking a draw ticket, and the
    // balls stay. The direction comes from the draw buttons made visible above; DrawClockwise and
    // DrawCounterclockwise hide them and close this popup.
    dialog->OpenTwoButtonPopup(
        Text(kChooseDirection),
        [this] {
          PlayButtonClick();
          CloseDialog();
          FinalizeDraw();
          SetDrawButtonGroupVisible(false);
          SetDialGuideArrowVisible(true);
        },
        {}, Text(kChooseDirectionTitle), Text(kCancel), QString(), platform::Header::Normal,
        platform::ShowPosition::Bottom, {}, true);
  }
}

engine::Routine LuckyDrawMachine::SpawnDrawBallsToFullCoro() {
  // Save writes this flag, so it has to stay set while the inner coroutine waits between balls. A
  // visit cut off then resumes the fill in RestoreState.
  spawnInProgress = true;
  co_await SpawnDrawBallsToFullInternalCoro();
  spawnInProgress = false;
}

engine::Routine LuckyDrawMachine::SpawnDrawBallsToFullInternalCoro() {
  UpdateDistributionText(true);
  const int present = BallCount();
  std::vector<DrawBallPreset> presets = GetDrawBallPresetList(networkTime.data(), kelmoSaveData2, false);
  // Also decides which presets are left out when fewer than the whole list are needed.
  core::KelmoRandom::Shuffle(presets);
  // Bounded by the free places and by the presets: for a full count of 40 with 15 balls present,
  // at most 25 are added. A negative number, from more balls than the count, makes the loop do
  // nothing.
  const int wanted = std::min<int>(DrawBallSpawnCount - present, static_cast<int>(presets.size()));
  const double began = engine::Time::time;
  for (int i = 0; i < wanted; ++i) {
    if (DrawBall* ball = CreateBall(WorldPositionOf(drawBallSpawnPosition))) {
      const DrawBallPreset& preset = presets[static_cast<size_t>(i)];
      ball->SetRewardTypeAndCasing(preset.RewardType, preset.Arg1.ToInt(), preset.Arg2.ToInt(),
                                   preset.Arg3.ToUInt128());
      emit ballsChanged();
    }
    PlayClip(bubblePopSound);
    // Ball i+1 is due (i+1) intervals after the first, so that frames never stretch a full fill
    // beyond its 4.8 s.
    const double due = began + (i + 1) * kSpawnInterval;
    // The small tolerance keeps a rounding error in the sum from costing one more frame. When a
    // frame was long, several balls may already be due, and their waits are over at once.
    co_await engine::Until([due] { return engine::Time::time >= due - 1e-9; });
  }
}

// --- turning ---

void LuckyDrawMachine::DrawClockwise() {
  // Stops a second press, or a press of the other direction, from starting another slow-down
  // coroutine for the same turn.
  if (roller && roller->Rotating()) {
    engine::Log::Warning(QStringLiteral("Roller already rotating!"));
    return;
  }
  // The last value tells the direction in the log: 1 here, 2 in DrawCounterclockwise.
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawStartDraw, 0, 1);
  SetDrawButtonGroupVisible(false);
  PlayButtonClick();
  CloseDialog();
  if (roller) roller->StartRotation(DrawRoller::RotationDirectionType::Clockwise);
  // Starts the time limit for this turn. A ball that falls out ends it through StopAllRoutines in
  // DrawSuccessfully.
  StartRoutine(DecayRotationSpeedCoro());
}

void LuckyDrawMachine::DrawCounterclockwise() {
  if (roller && roller->Rotating()) {
    engine::Log::Warning(QStringLiteral("Roller already rotating!"));
    return;
  }
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawStartDraw, 0, 2);
  SetDrawButtonGroupVisible(false);
  PlayButtonClick();
  CloseDialog();
  // The enum value gives a positive velocity here and a negative one in DrawClockwise; the other
  // steps of the two are the same.
  if (roller) roller->StartRotation(DrawRoller::RotationDirectionType::Counterclockwise);
  StartRoutine(DecayRotationSpeedCoro());
}

engine::Routine LuckyDrawMachine::DecayRotationSpeedCoro() {
  // Asked again after each wait. While a ball is in the pocket, or once the roller has stopped,
  // the steps below pass without effect, so a caught ball is carried to the exit without being
  // slowed down.
  const auto searching = [this] { return drawInProgress && roller && roller->Rotating() && !roller->Detected(); };
  // Counted from the start of the turn: half speed at 6 seconds, a quarter at 12 with the notice
  // of 20 seconds left, further notices at 17, 22 and 27, and the stop at 32. A slower pocket
  // gives a ball more time to drop in.
  co_await engine::Seconds(6);
  if (searching()) {
    shell::Toast(Text(kWhyNothing), true);
    roller->SetSlowRotationSpeed();
  }
  co_await engine::Seconds(6);
  if (searching()) {
    shell::Toast(Text(kStopsIn, {20}), false);
    roller->SetVerySlowRotationSpeed();
  }
  for (const int left : {15, 10, 5}) {
    co_await engine::Seconds(5);
    if (searching()) shell::Toast(Text(kStopsIn, {left}), false);
  }
  co_await engine::Seconds(5);
  if (searching()) {
    shell::Toast(Text(kStopped), true);
    // This ends all coroutines, the running one included, so nothing after it may wait; the popup
    // is opened by a plain call. With balls still in the case it offers a reset for a refill
    // ticket.
    FinalizeDraw();
    ShowStartNewDrawConfirmPopup();
  }
}

void LuckyDrawMachine::SetNormalRollerRotation() {
  // Called by the pocket sensor when a ball comes in, to undo the slow-down. A roller standing
  // still is not set turning by it.
  if (roller) roller->SetNormalRotationSpeed();
}

void LuckyDrawMachine::StopRollerRotation() {
  if (roller) roller->StopRotation();
}

void LuckyDrawMachine::FinalizeDraw() {
  StopRollerRotation();
  // Anything that must outlast the draw cannot live in a coroutine of this component. Balls and
  // tickets are not touched here.
  StopAllRoutines();
  drawInProgress = false;
}

void LuckyDrawMachine::ShakeLeft() {
  for (DrawBall* ball : DrawBallEnumerator())
    ball->ShakeLeft();
}

void LuckyDrawMachine::ShakeUp() {
  for (DrawBall* ball : DrawBallEnumerator())
    ball->ShakeUp();
}

void LuckyDrawMachine::ShakeRight() {
  for (DrawBall* ball : DrawBallEnumerator())
    ball->ShakeRight();
}

// --- a ball falls out ---

void LuckyDrawMachine::DrawSuccessfully(DrawBall* ball) {
  if (!ball) return;
  if (kelmoSaveData2.freeLuckyDrawTicket.ToLong() <= 0) {
    engine::Log::Error(QStringLiteral("Free lucky draw ticket is not greater than 0?!"));
    return;
  }
  // The ticket is taken and the prize booked together, before the first wait, so a save made
  // during the presentation contains both.
  kelmoSaveData2.freeLuckyDrawTicket = core::QelLong(kelmoSaveData2.freeLuckyDrawTicket.ToLong() - 1);
  UpdateFreeLuckyDrawTicket();
  CommitReward(kelmoSaveData2, ball->Prize());
  if (ball->IsSpecial()) StartSpecialFace();
  StopRollerRotation();
  // Ends the slow-down coroutine, which could otherwise report a time-out during the presentation.
  // drawInProgress stays set until the presentation calls FinalizeDraw, so the dial remains
  // blocked.
  StopAllRoutines();
  emit ballsChanged();
  StartRoutine(DrawSuccessfullyCoro(ball));
}

engine::Routine LuckyDrawMachine::DrawSuccessfullyCoro(QPointer<DrawBall> ball) {
  co_await engine::Seconds(detectedDrawBallRestTime);
  // The pointer is guarded because the ball can be destroyed during a wait. The draw is then
  // closed, so that the dial works again; the prize has been booked already.
  if (!ball) {
    FinalizeDraw();
    co_return;
  }
  auto* item = qobject_cast<QQuickItem*>(ball->Owner());
  PlayClip(swooshSound);
  // Position and rotation are read before the body is disabled and the item changes its parent, as
  // the flight starts from them.
  const core::Vector2 world = ball->GetRigidbodyPosition();
  const float startRotation = ball->GetRigidbodyRotation();
  ball->DisableRigidbody();
  QQuickItem* stage = presentationParent ? presentationParent.data() : qobject_cast<QQuickItem*>(Owner());
  if (item && stage) {
    item->setParentItem(stage);
    // The new parent has its own coordinates; placing the item by its world position keeps it on
    // the same spot of the screen.
    PlaceInWorld(item, QPointF(world.x, world.y));
    // The world turns counterclockwise for positive angles and a Qt Quick item clockwise, so 30
    // degrees in the world are -30 on the item.
    item->setRotation(-startRotation);
  }
  emit ballsChanged();
  co_await engine::EndOfFrame();

  // Smoothed in the world's frame (y up) about the stage's centre.
  QPointF position(world.x, world.y);
  QPointF velocity;
  float scaleValue = item ? static_cast<float>(item->scale()) : 1.0f;
  float scaleVelocity = 0;
  float silhouette = ball ? ball->SilhouetteFactor() : 1.0f;
  float silhouetteVelocity = 0;
  float turn = 0;
  float turnVelocity = 0;
  // The stage's centre moved up by the configured offset, in world units. Without a stage or a
  // physics world the offset is taken from the world's origin.
  const QPointF target = stage && physicsWorld
                             ? physicsWorld->MapToWorld(stage, QPointF(stage->width() / 2, stage->height() / 2)) +
                                   QPointF(0, detectedDrawBallTargetLocalPositionY)
                             : QPointF(0, detectedDrawBallTargetLocalPositionY);
  // From 100 degrees this is 170, which ends at 270, the same as -90; turning back by 190 would be
  // the long way.
  const float turnBy = DeltaAngle(startRotation, kPresentedRotation);
  const bool special = ball && ball->IsSpecial();
  while (ball && item) {
    const auto dt = static_cast<float>(engine::Time::deltaTime);
    // SmoothDamp carries its velocity from frame to frame through a float reference, so the two
    // parts are copied out of the point and put back below.
    float vx = static_cast<float>(velocity.x());
    float vy = static_cast<float>(velocity.y());
    position = QPointF(SmoothDamp(static_cast<float>(position.x()), static_cast<float>(target.x()), vx, 0.15f, dt),
                       SmoothDamp(static_cast<float>(position.y()), static_cast<float>(target.y()), vy, 0.15f, dt));
    velocity = QPointF(vx, vy);
    // Runs from 0 to 1 as the share of turnBy done so far. The shorter smooth times make size and
    // silhouette settle before the turn, and the turn before the flight.
    turn = SmoothDamp(turn, 1.0f, turnVelocity, 0.1f, dt);
    scaleValue = SmoothDamp(scaleValue, kPresentedScale, scaleVelocity, 0.05f, dt);
    PlaceInWorld(item, position);
    item->setRotation(-(startRotation + turnBy * std::clamp(turn, 0.0f, 1.0f)));
    item->setScale(scaleValue);
    // A special ball keeps the silhouette factor it came with.
    if (!special) {
      silhouette = SmoothDamp(silhouette, kPresentedSilhouette, silhouetteVelocity, 0.05f, dt);
      ball->SetSilhouetteFactor(silhouette);
    }
    // Tested after the step and not before it, because the velocity starts at 0 and would end the
    // flight before it began. Speed decides, not distance: the ball may stop slightly short of the
    // target.
    if (std::hypot(vx, vy) < detectedDrawBallTargetLocalPositionVelRestMagnitude) break;
    co_await engine::NextFrame();
  }
  if (!ball) {
    FinalizeDraw();
    co_return;
  }

  if (special && item) {
    if (shell::Sound* sfx = shell::Sound::Instance.Get(); sfx && !clatterSound.isEmpty()) {
      // Created for the first special ball and used again for later ones. It plays through the
      // same output as the other effects, but as a source of its own, so that its loop can be
      // stopped separately.
      if (!clatterSource) clatterSource = std::make_unique<engine::AudioSource>();
      clatterSource->SetOutput(sfx->sfxAudioSource.Output());
      clatterSource->SetEnabled(true);
      clatterSource->SetClip(ClipOf(clatterSound));
      clatterSource->SetLoop(true);
      clatterSource->Play();
    }
    // Each frame's offset starts from this point and not from the last position, so the shaking
    // ball does not drift away; afterwards it is put back exactly here.
    const QPointF rest = position;
    const double began = engine::Time::time;
    while (engine::Time::time - began <= specialShakeDuration) {
      const core::Vector2 jitter = core::KelmoRandom::InsideUnitCircle();
      PlaceInWorld(item, rest + QPointF(jitter.x * specialShakeRadius, jitter.y * specialShakeRadius));
      co_await engine::NextFrame();
    }
    PlaceInWorld(item, rest);
    if (clatterSource) clatterSource->Stop();
  }

  PlayClip(fanfareSound);
  if (puffTemplate && item) {
    QQuickItem* puffParent = stage ? stage : item->parentItem();
    if (QQuickItem* puff = core::InstantiateLocalized::InstantiateLocalize(puffTemplate, puffParent)) {
      PlaceInWorld(puff, position);
      // Removal is left to Update, since FinalizeDraw below would end a coroutine waiting for it.
      puffs.push_back({puff, engine::Time::time + kPuffLifetime});
    }
  }

  // Copied, because the dialog's callback runs after the ball has been removed.
  const DrawBallPreset prize = ball->Prize();
  const DrawBallRewardMessage message =
      GetDrawBallRewardMessageAndOffset(prize, kelmoSaveData2.freeLuckyDrawGemMultiplier.ToLong());
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    // The prize is already in the record, so the dialog merely shows it. Its button leads on to
    // the question about the double ticket.
    dialog->OpenGenericPopup(
        message.message, [this, prize, text = message.message] { OnStartNewDrawOrUseDoubleTicket(prize, text); }, {},
        {}, QString(), platform::Header::Normal, Text(kOk), QString(), QString(), QString(), QString(), false,
        ball->ImageSprite(), special ? specialDrawSprite : normalDrawSprite, platform::WidthType::Narrow,
        message.popupImageTopOffset, platform::ShowPosition::Center, {}, false, -1, QString(), QString(), QString(),
        false, false, platform::CoreIndexSelectionMode::DontCare, {}, {}, {}, QString(), QString());
  }

  UpdateFreeLuckyDrawTicket();
  UpdateFreeLuckyDrawRefillTicket();
  UpdateFreeLuckyDrawDoubleTicket();
  UpdateDistributionText(false);
  RemoveBall(ball);
  // No wait stands between opening the dialog and this call, so drawInProgress is clear before the
  // player can answer; otherwise StartNewDraw(true) would return at once.
  FinalizeDraw();
}

// --- the double ticket ---

void LuckyDrawMachine::OnStartNewDrawOrUseDoubleTicket(const DrawBallPreset& prize, const QString& message) {
  PlayButtonClick();
  CloseDialog();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  // Asked whatever number of tickets is left, with both counts in the text; TryUseDoubleTicket
  // does the checking when the player agrees.
  const QString text = message + QStringLiteral("\n\n") + Text(kDoubleTicketQuestion) + QStringLiteral("\n\n") +
                       Text(kCoinsHeld, {kelmoSaveData2.freeLuckyDrawTicket.ToLong()}) + QStringLiteral("\n") +
                       Text(kDoubleTicketsHeld, {kelmoSaveData2.freeLuckyDrawDoubleTicket.ToLong()});
  dialog->OpenYesNoPopup(
      text,
      [this, prize] {
        PlayButtonClick();
        CloseDialog();
        TryUseDoubleTicket(prize);
      },
      [this] {
        PlayButtonClick();
        CloseDialog();
        StartNewDraw(true);
      });
}

void LuckyDrawMachine::TryUseDoubleTicket(const DrawBallPreset& prize) {
  // A draw ticket is needed as well as the double ticket, because DrawSuccessfully takes one for
  // the repeated ball too. With one of each left, both are at 0 afterwards.
  if (kelmoSaveData2.freeLuckyDrawTicket.ToLong() <= 0) {
    OpenNoMoreFreeLuckyDrawTicketPopup();
    return;
  }
  if (kelmoSaveData2.freeLuckyDrawDoubleTicket.ToLong() <= 0) {
    OpenNoMoreFreeLuckyDrawDoubleTicketPopup();
    return;
  }
  const int64_t left = kelmoSaveData2.freeLuckyDrawDoubleTicket.ToLong() - 1;
  kelmoSaveData2.freeLuckyDrawDoubleTicket = core::QelLong(left);
  // Logs how many double tickets remain after this one: using one of 3 logs 2.
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawUseDoubleTicket, 0, left);
  UpdateFreeLuckyDrawDoubleTicket();
  if (DrawBall* ball = CreateBall(WorldPositionOf(redropPosition))) {
    // The copy carries the same prize but is not rewarded here; DrawSuccessfully books it when the
    // ball is drawn, as for an ordinary one.
    ball->SetRewardTypeAndCasing(prize.RewardType, prize.Arg1.ToInt(), prize.Arg2.ToInt(), prize.Arg3.ToUInt128());
    ball->EnableRigidbody();
    emit ballsChanged();
  }
  // Blocks the dial while the copy is on its way, since the first ball's presentation had already
  // cleared the flag.
  drawInProgress = true;
}

void LuckyDrawMachine::OpenNoMoreFreeLuckyDrawTicketPopup() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    dialog->Open(Text(kNoTicket), [this] {
      PlayButtonClick();
      CloseDialog();
    });
  }
}

void LuckyDrawMachine::OpenNoMoreFreeLuckyDrawDoubleTicketPopup() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) {
    dialog->Open(Text(kNoDoubleTicket), [this] {
      PlayButtonClick();
      CloseDialog();
      // Goes on as if the player had declined the coupon: straight to the next draw, without the
      // question whether to continue.
      StartNewDraw(true);
    });
  }
}

}  // namespace shop
