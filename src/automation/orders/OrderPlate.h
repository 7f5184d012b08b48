#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include "board/features/IOrderPlate.h"
#include "engine/Component.h"

namespace automation {

// One plate of a running order: it wants an item of one level and shows that item's picture, dim
// and bobbing until an item lies on it, then bright and still.
class OrderPlate : public engine::Component, public board::IOrderPlate {
  Q_OBJECT
  Q_PROPERTY(int kelmoLevel READ KelmoLevel WRITE SetKelmoLevel NOTIFY kelmoLevelChanged)
  Q_PROPERTY(bool loaded READ Loaded NOTIFY loadedChanged)
  Q_PROPERTY(QUrl picture READ Picture NOTIFY kelmoLevelChanged)
  // Where the puff of a load appears.
  Q_PROPERTY(QQuickItem* poofParent MEMBER poofParent)

 public:
  using engine::Component::Component;

  int KelmoLevel() const override { return kelmoLevel; }
  // Also shows that level's picture.
  void SetKelmoLevel(int level);
  bool Loaded() const override { return loaded; }
  void SetLoaded(bool value) override { UpdateLoadState(value); }
  bool ContainsScenePoint(QPointF scenePoint) const override;
  QPointF SceneCentre() const override;

  QUrl Picture() const { return picture; }
  // A load puffs, brightens the picture and stills the plate; an unload sets it bobbing again.
  void UpdateLoadState(bool value);
  // Gives the plate's item back to the board, as item `batchCurrentIndex` of `batchTotalCount`.
  void Unload(int batchCurrentIndex, int batchTotalCount);

  QPointer<QQuickItem> poofParent;

 signals:
  void kelmoLevelChanged();
  void loadedChanged();

 private:
  void UpdateKelmoImage();

  int kelmoLevel = 0;
  bool loaded = false;
  QUrl picture;
};

}  // namespace automation
