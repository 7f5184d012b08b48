/*
 * Holds what one stage button displays and passes its tap to the popup, which reads the state to
 * decide what follows. The id and active setters signal only a real change; the text and state
 * setters signal on every call.
 */
#include "minigames/tileentry/MahjongStageButton.h"

#include <stdexcept>

#include "minigames/tileentry/MahjongStagePopup.h"

namespace minigames {

void MahjongStageButton::SelectStage() {
  if (mahjongStagePopup) mahjongStagePopup->StartStage(this);
}

void MahjongStageButton::UpdateButtonState(int value) {
  // Checked before the cast, so -1 or 4 throws and the old state stays.
  if (value < 0 || value > static_cast<int>(ButtonState::Cleared))
    throw std::out_of_range("value: not a stage button state: " + std::to_string(value));
  state = static_cast<ButtonState>(value);
  emit changed();
}

void MahjongStageButton::SetButtonActive(bool active) {
  if (buttonActive == active) return;
  buttonActive = active;
  emit changed();
}

void MahjongStageButton::SetStageId(int id) {
  if (stageId == id) return;
  stageId = id;
  emit changed();
}

void MahjongStageButton::SetStageText(const QString& text) {
  stageText = text;
  emit changed();
}

void MahjongStageButton::SetCostText(const QString& text) {
  costText = text;
  emit changed();
}

void MahjongStageButton::SetRecordText(const QString& text) {
  recordText = text;
  emit changed();
}

QRectF MahjongStageButton::CostCoinImageRt() const {
  // Without a picture the result is an empty rectangle at the scene's origin.
  if (!costCoinImage) return {};
  return costCoinImage->mapRectToScene(QRectF(0, 0, costCoinImage->width(), costCoinImage->height()));
}

}  // namespace minigames
