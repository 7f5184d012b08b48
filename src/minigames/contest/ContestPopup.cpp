/*
 * Stores each text and emits the shared textsChanged only when the value differs, so a caller may
 * set texts every frame without refreshing bindings; opening does nothing without a subcanvas.
 */
#include "minigames/contest/ContestPopup.h"

namespace minigames {

void ContestPopup::SetRemainTimeText(const QString& text) {
  if (text == remainTimeText) return;
  remainTimeText = text;
  emit textsChanged();
}

void ContestPopup::SetLastKelmoLevelText(const QString& text) {
  if (text == lastKelmoLevelText) return;
  lastKelmoLevelText = text;
  emit textsChanged();
}

void ContestPopup::SetCheckpointText(const QString& text) {
  if (text == checkpointText) return;
  checkpointText = text;
  emit textsChanged();
}

void ContestPopup::Open() {
  if (subcanvas) subcanvas->Open();
}

}  // namespace minigames
