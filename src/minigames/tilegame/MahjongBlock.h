#pragma once

#include <cstdint>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "minigames/tilerules/IMahjongBlock.h"

namespace minigames {

class Mahjong;

// One cell of the tile board: a tile with its picture on a tile face, a stone, or nothing. It holds
// no rules; the controller sets its kind and look and hears its presses. A tile reacts when it is
// pressed, not when it is released.
//
// Looks: hidden (an empty cell or a removed tile), shown and pressable (a tile), shown but no longer
// pressable (a tile marked for removal), a stone.
class MahjongBlock : public engine::Component, public IMahjongBlock {
  Q_OBJECT
  // The anchor a selection ring sits on.
  Q_PROPERTY(QQuickItem* selectionImage MEMBER selectionImage)
  // The picture, whose centre the link line and the puff aim at.
  Q_PROPERTY(QQuickItem* blockImage MEMBER blockImage)
  Q_PROPERTY(QString normalImage MEMBER normalImage)
  Q_PROPERTY(QString stoneImage MEMBER stoneImage)

  // What the tile's template shows.
  Q_PROPERTY(int blockId READ BlockId NOTIFY lookChanged)
  Q_PROPERTY(QString blockImageSprite READ BlockImageSprite NOTIFY lookChanged)
  Q_PROPERTY(QString background READ Background NOTIFY lookChanged)
  Q_PROPERTY(QColor backgroundColor READ BackgroundColor NOTIFY lookChanged)
  Q_PROPERTY(bool pictureEnabled READ PictureEnabled NOTIFY lookChanged)
  Q_PROPERTY(double alpha READ Alpha NOTIFY lookChanged)
  Q_PROPERTY(bool interactable READ Interactable NOTIFY lookChanged)
  Q_PROPERTY(bool grayscale READ Grayscale NOTIFY lookChanged)
  Q_PROPERTY(bool timeEffect READ IsTimeEffectBlock NOTIFY lookChanged)
  // Blink stages fade the picture alone.
  Q_PROPERTY(double blockImageAlpha READ BlockImageAlpha NOTIFY lookChanged)

 public:
  explicit MahjongBlock(QObject* parent = nullptr);
  // The tile component on a made tile item, or null.
  static MahjongBlock* Of(QObject* item);

  int32_t BlockId() const override { return blockId; }
  void SetBlockId(int32_t id);
  // Presses are off and it is not a stone: an empty cell, a removed tile or one on its way out.
  bool IsMarkToBeRemoved() const override;

  void SetBlockImageSprite(const QString& sprite);
  void Remove();
  void MarkToBeRemoved();
  void Reveal();
  void SetToStone();
  void SetBlockBgImageColor(const QColor& color);
  void SetBlockImageSpriteMaterial(bool grayscaleMaterial);
  void SetIsTimeEffectBlock(bool on);
  void SetBlockImageAlpha(double value);

  // The press of the tile's template.
  Q_INVOKABLE void OnClick();

  QString BlockImageSprite() const { return blockImageSprite; }
  QString Background() const { return background; }
  QColor BackgroundColor() const { return backgroundColor; }
  bool PictureEnabled() const { return pictureEnabled; }
  double Alpha() const { return alpha; }
  bool Interactable() const { return interactable; }
  bool Grayscale() const { return grayscale; }
  bool IsTimeEffectBlock() const { return isTimeEffectBlock; }
  double BlockImageAlpha() const { return blockImageAlpha; }
  QQuickItem* SelectionImage() const { return selectionImage; }
  QQuickItem* BlockImage() const { return blockImage; }
  // The tile's scene object.
  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }

  QPointer<minigames::Mahjong> mahjong;
  QPointer<QQuickItem> selectionImage;
  QPointer<QQuickItem> blockImage;
  QString normalImage;
  QString stoneImage;

 signals:
  void lookChanged();

 private:
  int32_t blockId = 0;
  QString blockImageSprite;
  QString background;
  QColor backgroundColor = Qt::white;
  bool pictureEnabled = true;
  double alpha = 1;
  bool interactable = true;
  bool grayscale = false;
  bool isTimeEffectBlock = false;
  double blockImageAlpha = 1;
};

}  // namespace minigames
