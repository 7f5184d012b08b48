/*
 * Keeps one row's texts, picture and glow in step with the lab. The lab's signals and both setters
 * end in UpdateCountText, which compares the new text with the shown one and starts the glow on a
 * real change; Update then fades it frame by frame.
 */
#include "progression/lab/LabInventoryEntry.h"

#include "core/text/LocalizedTextUtil.h"
#include "engine/Time.h"
#include "progression/lab/Lab.h"
#include "progression/lab/LabSprites.h"

namespace progression {

void LabInventoryEntry::SetLab(Lab* owner) {
  if (lab == owner) return;
  // Without this the row would keep reacting to the former lab's signals.
  if (lab) disconnect(lab, nullptr, this, nullptr);
  lab = owner;
  if (lab) {
    connect(lab, &Lab::inventoryChanged, this, &LabInventoryEntry::UpdateCountText);
    connect(lab, &Lab::progressChanged, this, &LabInventoryEntry::RefreshTexts);
  }
  emit changed();
  ShowFirstCountText();
}

void LabInventoryEntry::SetLevel(int value) {
  level = value;
  kelmoImage = SpriteOfLevel(level);
  emit changed();
  ShowFirstCountText();
}

// A row's first count is no change and does not flash.
void LabInventoryEntry::ShowFirstCountText() {
  // The empty text marks that no count is shown yet, which makes UpdateCountText skip the flash.
  countText.clear();
  UpdateCountText();
}

QString LabInventoryEntry::LevelText() const {
  return QString::fromStdString(core::LocalizedTextUtil::Localized("\\Lv.{0}", {level}));
}

void LabInventoryEntry::RefreshTexts() {
  emit changed();
  UpdateCountText();
}

int LabInventoryEntry::Count() const {
  return lab ? lab->CountOf(level) : 0;
}

void LabInventoryEntry::UpdateCountText() {
  const QString text = QString::fromStdString(core::LocalizedTextUtil::Localized("\\x {0}", {Count()}));
  if (text == countText) return;
  const bool first = countText.isEmpty();
  countText = text;
  if (!first) {
    // Starts above the 0.9 shown, so at 4 per second the glow stays full for about 0.275 s and is
    // gone after 0.5 s.
    glowAlpha = 2;
    emit glowChanged();
  }
  emit countChanged();
}

void LabInventoryEntry::Plate() {
  if (lab) lab->Plate(*this);
}

void LabInventoryEntry::Start() {
  UpdateCountText();
}

void LabInventoryEntry::Update() {
  if (glowAlpha <= 0) return;
  glowAlpha = std::max(0.0, glowAlpha - 4 * engine::Time::deltaTime);
  emit glowChanged();
}

}  // namespace progression
