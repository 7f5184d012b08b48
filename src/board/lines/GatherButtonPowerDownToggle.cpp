/*
 * Ties one row of the settings dialog to a production line and passes its switch to the hub. The
 * stop flag lives in the hub alone, so without a hub the switch reads off.
 */
#include "board/lines/GatherButtonPowerDownToggle.h"

#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"

namespace board {

int GatherButtonPowerDownToggle::CoreIndex() const {
  // An index set by the row wins; -1, the default, falls back to the row's place among its
  // siblings.
  if (coreIndex_ >= 0) return coreIndex_;
  const auto* row = qobject_cast<const QQuickItem*>(Owner());
  if (!row || !row->parentItem()) return 0;
  return static_cast<int>(row->parentItem()->childItems().indexOf(const_cast<QQuickItem*>(row)));
}

void GatherButtonPowerDownToggle::SetCoreIndex(int value) {
  coreIndex_ = value;
  UpdateText();
}

bool GatherButtonPowerDownToggle::IsOn() const {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub && hub->GetGatherButtonIsPowerDown(CoreIndex());
}

void GatherButtonPowerDownToggle::UpdateText() {
  // Indexes start at 0 but labels at 1.
  text_ = QString::fromStdString(core::LocalizedTextUtil::Localized("\\{0}호기 정지", {CoreIndex() + 1}));
  emit textChanged();
}

void GatherButtonPowerDownToggle::EnableGatherButton(bool b) {
  if (IKelmoSpawner* hub = KelmoSpawner::Instance.Get()) hub->SetGatherButtonIsPowerDown(CoreIndex(), b);
  // Also announces isOn, so the switch reads the flag again.
  emit textChanged();
}

}  // namespace board
