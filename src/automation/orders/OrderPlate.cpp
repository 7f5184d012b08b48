/*
 * Holds a plate's wanted level and whether an item lies on it, and answers hit tests in scene
 * coordinates through the owning item. Loading and unloading both pass through UpdateLoadState,
 * which ignores a repeated value, so a puff and a signal come only with a real change.
 */
#include "automation/orders/OrderPlate.h"

#include <stdexcept>

#include "board/effects/PuffPool.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/placement/BoardSpace.h"
#include "core/tables/Data.h"
#include "shell/atlas/Atlas.h"

namespace automation {

void OrderPlate::SetKelmoLevel(int level) {
  kelmoLevel = level;
  UpdateKelmoImage();
}

void OrderPlate::UpdateKelmoImage() {
  const core::KelmoData* record = nullptr;
  if (const auto& tables = core::Data::DataSet) {
    // A level without a record throws; it is caught here so that the plate shows the
    // missing-sprite picture instead.
    try {
      record = tables->GetKelmoData(kelmoLevel);
    } catch (const std::out_of_range&) {
      record = nullptr;
    }
  }
  picture = record ? shell::Atlas().spriteUrl(QString::fromStdString(record->sprite.ToString()))
                   : shell::Atlas::MissingSpriteUrl();
  // Level and picture share this signal, so it goes out only once both are set.
  emit kelmoLevelChanged();
}

bool OrderPlate::ContainsScenePoint(QPointF scenePoint) const {
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  // The point is tested in the item's own coordinates, so its position, scale and rotation are
  // taken into account.
  return item && item->isVisible() && item->contains(item->mapFromScene(scenePoint));
}

QPointF OrderPlate::SceneCentre() const {
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

void OrderPlate::UpdateLoadState(bool value) {
  if (value == loaded) return;
  if (value) {
    // Without a pool or a parent the puff is skipped, but the plate still becomes loaded.
    if (board::PoofPooler* puffs = board::PoofPooler::Instance.Get(); puffs && poofParent) {
      const QPointF at = board::BoardSpace::WorldCentre(poofParent);
      puffs->Spawn(QVector3D(static_cast<float>(at.x()), static_cast<float>(at.y()), 0), poofParent);
    }
  }
  loaded = value;
  emit loadedChanged();
}

void OrderPlate::Unload(int batchCurrentIndex, int batchTotalCount) {
  UpdateLoadState(false);
  // The item was counted all along, so it comes back even onto a full board.
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) {
    hub->SpawnKelmo(kelmoLevel, board::KelmoSpawnType::OrderPlateMove, batchCurrentIndex, batchTotalCount, false);
  }
}

}  // namespace automation
