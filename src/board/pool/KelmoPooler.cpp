/*
 * Keeps each item in one of two states, active in the sets or pooled on the stack of its level.
 * Spawn pops a stack and resets the item with Prepare, or builds one with Create, and then enters
 * it in the overall set and the set of its level; Despawn goes the other way. The toBeDestroyed
 * flag marks a despawned item and stops a second despawn. Spawn, Despawn and ReturnAllToPool raise
 * stateCounter even when they change nothing, so a new value means that the board may have
 * changed, not that it did.
 */
#include "board/pool/KelmoPooler.h"

#include <algorithm>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/WorldSpace.h"
#include "board/pool/KelmoPrefab.h"
#include "board/stain/Stain.h"
#include "core/text/InstantiateLocalized.h"
#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace board {

namespace {
IKelmoSpawner* Hub() {
  return KelmoSpawner::Instance.Get();
}

// Stains see the pool's items where they stand and send them walking off.
StainRules::ItemAccess StainAccess() {
  // An item that is null or not activated has no position for a stain; the empty optional says so,
  // where a zero vector would read as a real place.
  return {
      [](const Kelmo* kelmo) -> std::optional<QVector3D> {
        if (!kelmo || !kelmo->Activated()) return std::nullopt;
        return kelmo->GetLocalPosition();
      },
      [](Kelmo* kelmo, QVector3D target) { kelmo->ResetRoamingPositionForEvadingStain(target); },
  };
}

float MergeCooltimeSec() {
  const IKelmoSpawner* hub = Hub();
  return hub ? static_cast<float>(hub->KelmoMergeCooltimeTotalMsec()) / 1000.0f : 0.0f;
}
}  // namespace

KelmoPooler::KelmoPooler(QObject* parent) : engine::Component(parent) {}

KelmoPooler::~KelmoPooler() = default;

// Clearing drops only the pointers and destroys no item. The holder's size is recorded before the
// signals are connected, because KeepBoardPositions measures each resize against it.
void KelmoPooler::Awake() {
  for (auto& stack : inactiveKelmoPool)
    stack.clear();
  for (auto& set : activeKelmoSetByLevel)
    set.Clear();
  activeKelmoSet.Clear();
  stateCounter = 1;
  Stain::Items = StainAccess();
  if (QQuickItem* holder = Holder()) {
    lastHolderSize = holder->size();
    connect(holder, &QQuickItem::widthChanged, this, &KelmoPooler::KeepBoardPositions);
    connect(holder, &QQuickItem::heightChanged, this, &KelmoPooler::KeepBoardPositions);
  }
}

QQuickItem* KelmoPooler::Holder() const {
  return qobject_cast<QQuickItem*>(Owner());
}

// Names count from zero, with the legends following on below: level 5 gives "kelm_04" and level -1
// gives 1 - (-1) = 2, so "kelm_-02". A negative level ignores the lightweight flag.
// KelmoPrefab::LevelOfName reads these names back, so the two must change together.
QString KelmoPooler::GetKelmoPrefabName(int level, bool useLightweightKelmoPrefab) {
  if (level > 0 && useLightweightKelmoPrefab) return QString::fromLatin1(KelmoPrefab::kLightweightName);
  // At least two digits, the sign counting as one: "kelm_00", "kelm_120", "kelm_-02".
  if (level > 0) return QStringLiteral("kelm_%1").arg(level - 1, 2, 10, QLatin1Char('0'));
  return QStringLiteral("kelm_-%1").arg(1 - level, 2, 10, QLatin1Char('0'));
}

const KelmoOrderedSet& KelmoPooler::GetActiveKelmoEnumeratorByLevel(int level) const {
  const int index = ArrayIndex(level);
  // A level without a slot yields the empty set, so callers can loop over the result without
  // checking the level.
  return index < 0 ? noKelmo : activeKelmoSetByLevel[index];
}

size_t KelmoPooler::InactiveCount(int level) const {
  const int index = ArrayIndex(level);
  return index < 0 ? 0 : inactiveKelmoPool[index].size();
}

Kelmo* KelmoPooler::Spawn(int level, int batchTotalCount, SpawnPrefabType spawnPrefabType) {
  ++stateCounter;
  if (level == 0 || level > core::DataSet::KelmoDataCount) {
    engine::Log::Error(QStringLiteral("Kelmo level out of range! %1").arg(level));
    // Level 0 becomes 1 and level 200 becomes 121, and the spawn goes on with that. Negative
    // levels pass this test and are judged by ArrayIndex below: -11 has a slot, -12 has none.
    level = std::clamp(level, 1, core::DataSet::KelmoDataCount);
  }
  const int index = ArrayIndex(level);
  if (index < 0) {
    // Below the legends: no stack and no template.
    engine::Log::Error(QStringLiteral("Kelmo level out of range! %1").arg(level));
    return nullptr;
  }

  Kelmo* kelmo = nullptr;
  auto& stack = inactiveKelmoPool[index];
  while (!stack.empty() && !kelmo) {
    Kelmo* pooled = stack.back();
    stack.pop_back();
    if (!pooled) continue;  // destroyed while pooled
    // Only the top of the stack is looked at: a lightweight item there goes back and a new full
    // one is made, even if a full one lies deeper. Without the break the loop would pop the same
    // item for ever.
    if (spawnPrefabType == SpawnPrefabType::ForceNormalPrefab && pooled->IsLightweight()) {
      stack.push_back(pooled);
      break;
    }
    kelmo = pooled;
    Prepare(kelmo);
  }

  if (!kelmo) {
    const IKelmoSpawner* hub = Hub();
    // Both tests are strict: 15 items still get the full template, 16 the lightweight one. Without
    // a hub only the batch size counts. This choice is made for new items only, so under Auto a
    // pooled item comes back in whichever form it has.
    const bool busy = (hub && hub->SpawnCount() > kLightweightThreshold) || batchTotalCount > kLightweightThreshold;
    const bool lightweight = spawnPrefabType == SpawnPrefabType::ForceLightweightPrefab ||
                             (spawnPrefabType == SpawnPrefabType::Auto && busy);
    kelmo = Create(level, lightweight);
  }
  if (!kelmo) return nullptr;
  activeKelmoSet.Add(kelmo);
  activeKelmoSetByLevel[index].Add(kelmo);
  kelmo->RevertMutant();
  return kelmo;
}

void KelmoPooler::Prepare(Kelmo* kelmo) {
  // Must be cleared on reuse, or the next Despawn would reject the item as a duplicate.
  kelmo->toBeDestroyed = false;
  kelmo->toBeAutoMerged = false;
  kelmo->SetAge(0);
  kelmo->SetAutoMergeCooltime(MergeCooltimeSec());
  WorldSpace::ReparentKeepingWorldPosition(kelmo->Rt(), Holder());
  kelmo->Unmount();
  kelmo->SetActivated(true);
}

// Builds an item in two steps, so that its level and roaming rectangle are set before
// completeCreate runs the completion handlers of the template. Returns null, after logging, when
// the template is missing or has no Kelmo as a direct child of its root item.
Kelmo* KelmoPooler::Create(int level, bool lightweight) {
  QQuickItem* holder = Holder();
  QQmlEngine* engine = qmlEngine(this);
  if (!engine && holder) engine = qmlEngine(holder);
  const QString name = GetKelmoPrefabName(level, lightweight);
  const std::optional<KelmoPrefab::Template> prefab =
      engine ? KelmoPrefab::Load(name, *engine) : std::optional<KelmoPrefab::Template>();
  if (!prefab) {
    engine::Log::Error(QStringLiteral("Kelmo prefab %1 cannot be found!").arg(name));
    return nullptr;
  }

  QQmlContext* context = holder ? qmlContext(holder) : nullptr;
  if (!context) context = engine->rootContext();
  QObject* object = prefab->component->beginCreate(context);
  auto* root = qobject_cast<QQuickItem*>(object);
  Kelmo* kelmo = root ? root->findChild<Kelmo*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!kelmo) {
    engine::Log::Error(QStringLiteral("Kelmo prefab %1 cannot be found!").arg(name));
    // The component is cached and used again, so a creation that was begun must be completed even
    // when its object is thrown away.
    if (object) prefab->component->completeCreate();
    delete object;
    return nullptr;
  }
  // Keeps the QML garbage collector from deleting the item. setParentItem places it in the scene,
  // while setParent makes the holder delete it along with itself.
  QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
  root->setParentItem(holder);
  root->setParent(holder);
  // A lightweight template serves every level: its level is the one asked for.
  kelmo->initialLevel = lightweight ? level : prefab->initialLevel;
  kelmo->roamingRect = roamingRect ? roamingRect.data() : holder;
  prefab->component->completeCreate();
  if (engine::Loop* loop = engine::Loop::Current()) loop->FlushPending();
  core::InstantiateLocalized::LocalizeInstantiated(root);
  kelmo->SetAutoMergeCooltime(MergeCooltimeSec());
  if (engine::Build::editor) root->setObjectName(root->objectName() + QStringLiteral("/") + kelmo->Name());
  return kelmo;
}

// The stack and the set are chosen by the level the item has at this moment. An item whose level
// has no slot leaves the overall set but enters no stack.
void KelmoPooler::Despawn(Kelmo* kelmo) {
  ++stateCounter;
  if (!kelmo) return;
  if (kelmo->toBeDestroyed) {
    // The pool never holds one item twice.
    engine::Log::Error(QStringLiteral("KelmoPooler: duplicated despawn on the same kelmo %1")
                           .arg(kelmo->Rt() ? kelmo->Rt()->objectName() : QString()));
    return;
  }
  kelmo->toBeDestroyed = true;
  kelmo->UnmountAndClearReferences();
  kelmo->SetActivated(false);
  const int index = ArrayIndex(kelmo->Level());
  if (index >= 0) {
    inactiveKelmoPool[index].emplace_back(kelmo);
    activeKelmoSetByLevel[index].Remove(kelmo);
  }
  activeKelmoSet.Remove(kelmo);
}

void KelmoPooler::ReturnAllToPool() {
  ++stateCounter;
  // Despawn erases from activeKelmoSet, which would invalidate the iterator of a loop running over
  // the set itself, so the loop runs over a copy.
  const std::vector<Kelmo*> active(activeKelmoSet.begin(), activeKelmoSet.end());
  for (Kelmo* kelmo : active) {
    if (!kelmo->toBeDestroyed) Despawn(kelmo);
  }
}

void KelmoPooler::FlushInactivePool() {
  for (auto& stack : inactiveKelmoPool) {
    while (!stack.empty()) {
      // A pooled pointer is null when its item was destroyed elsewhere. Active items are on no
      // stack and stay untouched.
      if (Kelmo* kelmo = stack.back()) engine::Destroy(kelmo->Rt());
      stack.pop_back();
    }
  }
}

void KelmoPooler::CheckActiveKelmoOrderedInvariant() const {
  for (const Kelmo* kelmo : activeKelmoSet) {
    if (!kelmo->Activated()) {
      engine::Log::Error(QStringLiteral("One of kelmo not activated!!!"));
      return;
    }
  }
}

// The highest level present gets slot 0, and levels beyond the last slot share it: with 3 slots
// and levels 9, 7, 4 and 2 on the board, the slots are 0, 1, 2 and 2. Entries of levels not on the
// board are left as they were, so a caller who wants only current ones clears the map first.
void KelmoPooler::UpdateKelmoLevelSlotDict(int totalSlots, LevelSlotDict& kelmoLevelSlotDict) const {
  int slot = 0;
  for (int level = core::DataSet::KelmoDataCount; level >= 1; --level) {
    if (activeKelmoSetByLevel[level - 1].empty()) continue;
    kelmoLevelSlotDict[level] = std::min(slot, totalSlots - 1);
    ++slot;
  }
}

void KelmoPooler::KeepBoardPositions() {
  QQuickItem* holder = Holder();
  if (!holder) return;
  const QSizeF size = holder->size();
  const QPointF shift((size.width() - lastHolderSize.width()) / 2, (size.height() - lastHolderSize.height()) / 2);
  // Stored before the early return. When width and height change together, both signals arrive
  // here, and the second then finds no shift instead of moving the items twice.
  lastHolderSize = size;
  if (shift.isNull()) return;
  // Board space has its origin at the holder's centre, the items' geometry at its top left.
  for (QQuickItem* child : holder->childItems()) {
    // The centre moves by half the growth: a holder going from 400 to 500 wide shifts its items by
    // 50. Children that are not items stay where they are.
    if (Kelmo::Of(child)) child->setPosition(child->position() + shift);
  }
}

}  // namespace board
