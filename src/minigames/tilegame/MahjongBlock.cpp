/*
 * Holds the look and press state of one board cell, where each setter writes its fields and then
 * emits lookChanged, on which the template's bindings re-read them.
 */
#include "minigames/tilegame/MahjongBlock.h"

#include "minigames/tilegame/Mahjong.h"
#include "minigames/tilerules/MahjongGrid.h"

namespace minigames {

MahjongBlock::MahjongBlock(QObject* parent) : engine::Component(parent) {}

// Tries the item itself, then its direct children, then deeper ones, so a nested tile cannot win
// over the item's own.
MahjongBlock* MahjongBlock::Of(QObject* item) {
  if (!item) return nullptr;
  if (auto* self = qobject_cast<MahjongBlock*>(item)) return self;
  if (auto* direct = item->findChild<MahjongBlock*>(QString(), Qt::FindDirectChildrenOnly)) return direct;
  return item->findChild<MahjongBlock*>();
}

void MahjongBlock::SetBlockId(int32_t id) {
  blockId = id;
  emit lookChanged();
}

// A stone cannot be pressed either, so the id check keeps it from counting as an emptied cell.
bool MahjongBlock::IsMarkToBeRemoved() const {
  return !interactable && blockId != MahjongGrid::kStone;
}

void MahjongBlock::SetBlockImageSprite(const QString& sprite) {
  background = normalImage;
  pictureEnabled = true;
  blockImageSprite = sprite;
  emit lookChanged();
}

// The id stays, so only the cleared interactable flag marks the cell as empty.
void MahjongBlock::Remove() {
  MarkToBeRemoved();
  alpha = 0;
  emit lookChanged();
}

void MahjongBlock::MarkToBeRemoved() {
  interactable = false;
  emit lookChanged();
}

// Restores neither id nor face; a former stone also needs SetBlockId and SetBlockImageSprite.
void MahjongBlock::Reveal() {
  interactable = true;
  alpha = 1;
  emit lookChanged();
}

void MahjongBlock::SetToStone() {
  interactable = false;
  background = stoneImage;
  pictureEnabled = false;
  blockId = MahjongGrid::kStone;
  // The cell may have been hidden by Remove.
  alpha = 1;
  isTimeEffectBlock = false;
  backgroundColor = Qt::white;
  emit lookChanged();
}

void MahjongBlock::SetBlockBgImageColor(const QColor& color) {
  backgroundColor = color;
  emit lookChanged();
}

void MahjongBlock::SetBlockImageSpriteMaterial(bool grayscaleMaterial) {
  grayscale = grayscaleMaterial;
  emit lookChanged();
}

void MahjongBlock::SetIsTimeEffectBlock(bool on) {
  isTimeEffectBlock = on;
  emit lookChanged();
}

void MahjongBlock::SetBlockImageAlpha(double value) {
  blockImageAlpha = value;
  emit lookChanged();
}

void MahjongBlock::OnClick() {
  if (mahjong) mahjong->OnClick(this);
}

}  // namespace minigames
