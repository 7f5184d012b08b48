// The item: creation, enable and disable, level and look, position, mounting and the mutant look.
// The per-frame step is in KelmoUpdate.cpp, the drop rule in drag/KelmoDrop.cpp.
#include "board/item/Kelmo.h"

#include <unordered_map>

#include "board/drag/KelmoDrag.h"
#include "board/features/CostumeRules.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/KelmoArt.h"
#include "board/placement/BoardSpace.h"
#include "board/placement/WorldSpace.h"
#include "board/pool/KelmoPooler.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "shell/atlas/Atlas.h"
#include "shell/behaviours/CanvasGroup.h"

namespace board {

namespace {

// Item roots and their items, so that the touch surface finds the item under a finger at once.
std::unordered_map<const QQuickItem*, Kelmo*>& Roots() {
  // The map owns neither the roots nor the items: Awake adds an entry and the destructor takes it
  // out.
  static std::unordered_map<const QQuickItem*, Kelmo*> roots;
  return roots;
}

IKelmoSpawner* Hub() {
  return KelmoSpawner::Instance.Get();
}

bool CostumeEnabled(int level) {
  return CostumeRules::IsEnabledCostumeKelmoLevel(level);
}

}  // namespace

Kelmo::Kelmo(QObject* parent) : engine::Component(parent) {}

Kelmo::~Kelmo() {
  if (QQuickItem* root = Rt()) {
    auto it = Roots().find(root);
    // The entry is removed only if it still names this item, since a later Awake on the same root
    // may have replaced it.
    if (it != Roots().end() && it->second == this) Roots().erase(it);
  }
}

// Matches the root itself, not its descendants; a caller holding a child item has to walk up to
// the root first. An unregistered item gives null.
Kelmo* Kelmo::Of(const QQuickItem* root) {
  const auto it = Roots().find(root);
  return it == Roots().end() ? nullptr : it->second;
}

QQuickItem* Kelmo::Holder() const {
  const QQuickItem* root = Rt();
  return root ? root->parentItem() : nullptr;
}

void Kelmo::SetKelmoDragHandler(KelmoDrag* drag) {
  kelmoDrag = drag;
}

// --- creation, enable, disable ---

void Kelmo::Awake() {
  rt = qobject_cast<QQuickItem*>(parent());
  // Must be set before UpdateLevel below, because that leads to UpdateLook, which skips the layer
  // pictures of a lightweight item.
  lightweight = !wholeBodyImage.isNull();
  if (rt) Roots()[rt] = this;
  level = initialLevel;
  UpdateLevel();
  UpdateTopping(enableTopping);
  if (nameplateText) nameplateText->setProperty("text", Name());

  QQuickItem* root = Rt();
  if (root) kelmoCanvasGroup = root->findChild<shell::CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (kelmoCanvasGroup) {
    engine::Log::Error(QStringLiteral("kelmoCanvasGroup is NOT empty...?"));
  } else {
    kelmoCanvasGroup = new shell::CanvasGroup(this);
    kelmoCanvasGroup->SetTarget(root);
  }
  // From here on alpha and blocksTouches mirror the canvas group. SetVisibility compares against
  // these copies, so changing the group directly would make it skip writes that are needed.
  alpha = static_cast<float>(kelmoCanvasGroup->Alpha());
  hasTalkBalloon = !talkBalloon.isNull();
  blocksTouches = kelmoCanvasGroup->BlocksRaycasts();
  if (talkBalloon) {
    // The balloon stays visible to Qt and is hidden by alpha 0 alone; ShowTalkBalloon switches
    // just that alpha. It does not block raycasts, so it takes no touches meant for what lies
    // beneath.
    talkBalloon->setVisible(true);
    talkBalloonCanvasGroup = new shell::CanvasGroup(this);
    talkBalloonCanvasGroup->SetInteractable(true);
    talkBalloonCanvasGroup->SetBlocksRaycasts(false);
    talkBalloonCanvasGroup->SetAlpha(0);
    talkBalloonCanvasGroup->SetTarget(talkBalloon);
  }
}

void Kelmo::CustomOnEnable() {
  if (kelmoDrag) kelmoDrag->SetEnabled(true);
  roamingSmoothTime = InitialRoamingSmoothTime;
  // Random starting times keep items that are enabled together from talking, roaming, gathering
  // and blinking in step.
  nextTalkRemainTime = core::KelmoRandom::Range(10.0f, 20.0f);
  nextRoamRemainTime = core::KelmoRandom::Range(1.0f, 2.0f);
  nextGatherRiceRemainTime = core::KelmoRandom::Range(0.5f, 1.5f);
  nextIncreaseAgeRemainTime = 1;
  nextBlinkRemainTime = core::KelmoRandom::Range(1.0f, 5.0f);
  if (IKelmoSpawner* hub = Hub()) renderLayer = hub->SpawnedKelmoLayer();
  // The costume rule is asked again because its answer may have changed while the item was
  // disabled.
  const bool e = CostumeEnabled(level);
  if (e != enableTopping) {
    enableTopping = e;
    UpdateTopping(e);
  }
  ResetRoamingPosition();
}

void Kelmo::CustomOnDisable() {
  // The drag handler stays enabled: a pooled item has no alpha and catches no touch.
  if (IKelmoSpawner* hub = Hub()) renderLayer = hub->DespawnedKelmoLayer();
  // Opens the eyes in case the item is disabled in the middle of a blink; otherwise it could come
  // back with them shut.
  SetEyesClosed(false);
}

void Kelmo::ExecuteSplit(KelmoPointerEvent& eventData, QVector3D dragDeltaNormalized, Kelmo* kelmo) {
  KelmoDrag::ExecuteSplit(eventData, dragDeltaNormalized, kelmo);
}

// --- activation and visibility ---

bool Kelmo::Activated() const {
  return kelmoCanvasGroup && (alpha > 0 || blocksTouches);
}

// Without a canvas group only the component's enabled state changes. Otherwise alpha, touches,
// interaction and particles are switched together, so an inactive item is neither seen nor
// touched.
void Kelmo::SetActivated(bool value) {
  SetEnabled(value);
  if (!kelmoCanvasGroup) return;
  SetVisibility(value ? 1.0f : 0.0f, value);
  kelmoCanvasGroup->SetInteractable(value);
  SetEnableParticleSystemRendererList(value);
}

void Kelmo::SetVisibility(float newAlpha, bool newBlocksTouches) {
  if (!kelmoCanvasGroup || (newAlpha == alpha && newBlocksTouches == blocksTouches)) return;
  alpha = newAlpha;
  blocksTouches = newBlocksTouches;
  kelmoCanvasGroup->SetAlpha(newAlpha);
  kelmoCanvasGroup->SetBlocksRaycasts(newBlocksTouches);
}

bool Kelmo::Opaque() const {
  return kelmoCanvasGroup && alpha >= 1;
}

bool Kelmo::IsOnSpawnKelmoRect() const {
  const QQuickItem* holder = Holder();
  // The holder is recognised by its object name, so renaming that item makes this return false
  // everywhere.
  return holder && holder->objectName() == QLatin1String("Kelmo Spawn Rect");
}

bool Kelmo::RoamEnabled() const {
  const IKelmoSpawner* hub = Hub();
  return hub && !hub->DisableUpdateRoam() && !hub->ActivatedPotKelmo() && !disableUpdateRoam;
}

void Kelmo::ShowTalkBalloon(bool b) {
  if (talkBalloonCanvasGroup) talkBalloonCanvasGroup->SetAlpha(b ? 1 : 0);
}

bool Kelmo::TalkBalloonShown() const {
  return talkBalloonCanvasGroup && talkBalloonCanvasGroup->Alpha() > 0;
}

// --- level and look ---

void Kelmo::SetLevel(int value) {
  level = value;
  UpdateLevel();
}

void Kelmo::SetEnableTopping(bool value) {
  if (value == enableTopping) return;
  enableTopping = value;
  UpdateTopping(value);
}

// The naming test has to come before UpdateTopping: lookKey still holds the level last drawn, and
// once UpdateLook has stored the new key the test would find no change.
void Kelmo::UpdateLevel() {
  // Items are named after their level's full template, lightweight ones too, as scripts look them up.
  if (QQuickItem* root = Rt(); root && (!lookKey || lookKey->level != level)) {
    root->setObjectName(KelmoPooler::GetKelmoPrefabName(level, false));
  }
  const bool e = CostumeEnabled(level);
  if (e != enableTopping) {
    enableTopping = e;
    UpdateTopping(e);
  }
  UpdateTopping(enableTopping);
  if (nameplateText) nameplateText->setProperty("text", Name());
  emit levelChanged();
}

// Points costumeData at the first table row for this level, or null if the topping is off or no
// row matches. The row is not copied, so the table must stay in place for as long as the pointer
// is used.
void Kelmo::UpdateTopping(bool b) {
  costumeData = nullptr;
  if (b && core::Data::DataSet && core::Data::DataSet->CostumeData) {
    for (const core::CostumeData& row : *core::Data::DataSet->CostumeData) {
      if (row.level.ToInt() == level) {
        costumeData = &row;
        break;
      }
    }
  }
  if (toppingImageTransform) {
    for (QQuickItem* child : toppingImageTransform->childItems())
      child->setVisible(b);
  }
  UpdateLook();
}

void Kelmo::ActivateTopping(bool v) {
  if (toppingImageTransform) toppingImageTransform->setVisible(v);
}

// Level 0 and levels the table rejects give null rather than an exception. Callers rely on that:
// Name returns an empty string and UpdateLook falls back to the sprite KelmoArt gives for the
// level.
const core::KelmoData* Kelmo::LevelData() const {
  const auto& set = core::Data::DataSet;
  if (!set || level == 0) return nullptr;
  try {
    return set->GetKelmoData(level);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

const core::KelmoData* Kelmo::LookData() const {
  return costumeData ? costumeData : LevelData();
}

// Rebuilds the picture URLs only when level, costume or mutant state differs from the last build.
// Layers come from the level's own sprite even under a costume, which changes just the whole
// picture and the topping.
void Kelmo::UpdateLook() {
  const LookKey key{level, costumeData, mutant};
  if (lookKey == key) return;
  lookKey = key;
  const core::KelmoData* row = LevelData();
  const QString levelSprite =
      row ? QString::fromStdString(row->sprite.ToString()) : KelmoArt::WholeSpriteOfLevel(level);
  partsSprite = KelmoArt::PartsOf(levelSprite);
  wholeSprite = costumeData ? QString::fromStdString(costumeData->sprite.ToString()) : levelSprite;
  // A mutant keeps the body sprite and scale set by ChangeToMutantRandomly; rebuilding them here
  // would undo the mutation at the next change of level or costume.
  if (!mutant) {
    bodySprite = partsSprite.isEmpty() ? QString() : partsSprite + QStringLiteral("_body");
    bodyScale = 1;
  }
  urls.whole = KelmoArt::UrlOf(wholeSprite);
  urls.topping = costumeData ? KelmoArt::UrlOf(KelmoArt::ToppingOf(wholeSprite)) : QUrl();
  // A lightweight item draws only its whole picture.
  if (!lightweight && !partsSprite.isEmpty()) {
    const auto layer = [this](const char* name) { return KelmoArt::UrlOf(partsSprite + QLatin1String(name)); };
    urls.back = layer("_back");
    urls.body = KelmoArt::UrlOf(bodySprite);
    urls.pattern = layer("_pattern");
    urls.faceA = layer("_face_a");
    urls.faceB = layer("_face_b");
    urls.front = layer("_front");
  }
  emit lookChanged();
  emit faceChanged();
}

QString Kelmo::Name() const {
  const core::KelmoData* row = LevelData();
  return row ? QString::fromStdString(core::LocalizedTextUtil::Localized(row->name)) : QString();
}

// The sprite is loaded before any field changes, so a failed load leaves the item as it was. The
// result is the hub's answer to SetMutantBitfield, so false can also come back after the item has
// already turned into a mutant.
bool Kelmo::ChangeToMutantRandomly() {
  if (!bodyImage || IsMutant()) return false;
  const auto& set = core::Data::DataSet;
  if (!set || !set->MutantKelmoData || set->MutantKelmoData->empty()) return false;
  const auto& rows = *set->MutantKelmoData;
  const core::MutantKelmoData& row = rows[core::KelmoRandom::Range(0, static_cast<int32_t>(rows.size()))];
  const QString sprite = QString::fromStdString(row.sprite.ToString());
  if (!shell::Atlas::Load(sprite)) return false;
  originalKelmoBodySprite = bodySprite;
  mutant = true;
  bodySprite = sprite;
  bodyScale = KelmoArt::SizeOfLevel(level);
  lookKey.reset();
  UpdateLook();
  IKelmoSpawner* hub = Hub();
  return hub && hub->SetMutantBitfield(level, row.id.ToInt());
}

void Kelmo::RevertMutant() {
  if (!bodyImage || !originalKelmoBodySprite) return;
  bodySprite = *originalKelmoBodySprite;
  originalKelmoBodySprite.reset();
  // Has to be cleared before UpdateLook, which resets bodyScale to 1 and rebuilds the body sprite
  // only for an item that is not a mutant.
  mutant = false;
  lookKey.reset();
  UpdateLook();
}

void Kelmo::SetFacingRight(bool right) {
  if (right == facingRight) return;
  facingRight = right;
  emit facingRightChanged();
}

void Kelmo::SetEyesClosed(bool closed) {
  if (closed == eyesClosed) return;
  eyesClosed = closed;
  emit faceChanged();
}

// --- position ---

QVector3D Kelmo::GetLocalPosition() const {
  const QQuickItem* root = Rt();
  const QQuickItem* holder = Holder();
  if (!root || !holder) return {};
  return BoardSpace::FromItemTopLeft(root->position(), holder->size(), root->size(), localZ);
}

void Kelmo::SetLocalPosition(QVector3D position) {
  QQuickItem* root = Rt();
  const QQuickItem* holder = Holder();
  // Qt Quick positions are two-dimensional, so the depth is kept here and handed back by
  // GetLocalPosition. It is stored even when there is no root or holder to move.
  localZ = position.z();
  walking = true;
  if (!root || !holder) return;
  root->setPosition(BoardSpace::ToItemTopLeft(position, holder->size(), root->size()));
}

// Making the current position the target cancels any walk in progress. An item due for auto merge
// keeps its target.
void Kelmo::ResetRoamingPosition() {
  if (toBeAutoMerged) return;
  roamingTargetLocalPosition = GetLocalPosition();
  walking = true;
}

void Kelmo::ResetRoamingPositionForEvadingStain(QVector3D localPosition) {
  if (toBeAutoMerged || disableUpdateRoam) return;
  roamingTargetLocalPosition = localPosition;
  walking = true;
  // Puts off the next roam so that the item does not soon wander off again: with 1.5 seconds left,
  // the wait becomes 6.5 to 8.5.
  nextRoamRemainTime += core::KelmoRandom::Range(5.0f, 7.0f);
}

QSizeF Kelmo::RoamingAreaSize() const {
  if (roamingRect) return roamingRect->size();
  const QQuickItem* holder = Holder();
  return holder ? holder->size() : QSizeF();
}

// --- mounting ---

void Kelmo::MountOn(Kelmo* carrier) {
  if (!carrier || carrier == this) return;
  WorldSpace::ReparentKeepingWorldPosition(Rt(), carrier->Rt());
  // Comes after the reparenting because the target is a local position and must be measured in the
  // new parent.
  ResetRoamingPosition();
  disableUpdateRoam = true;
  if (kelmoDrag) kelmoDrag->SetEnabled(false);
  // The old carrier is released before the new one is counted, so mounting again on the same
  // carrier leaves its riderCount unchanged.
  if (mountedOn) --mountedOn->riderCount;
  mountedOn = carrier;
  ++carrier->riderCount;
}

// Reverses MountOn, again moving the item before its roaming target is reset. Without a spawn rect
// the item keeps its parent but is still freed to roam and be dragged, and its carrier's count
// goes down.
void Kelmo::Unmount() {
  if (IKelmoSpawner* hub = Hub(); hub && hub->SpawnRect()) {
    WorldSpace::ReparentKeepingWorldPosition(Rt(), hub->SpawnRect());
  }
  ResetRoamingPosition();
  disableUpdateRoam = false;
  if (kelmoDrag) kelmoDrag->SetEnabled(true);
  if (mountedOn) --mountedOn->riderCount;
  mountedOn = nullptr;
}

}  // namespace board
