/*
 * Reads the owner's state once at creation, then relies on calls to OnToggleChange to swap the two
 * groups.
 */
#include "shell/behaviours/KelmoToggle.h"

#include <QVariant>

namespace shell {

void KelmoToggle::Awake() {
  QObject* toggle = Owner();
  if (!toggle) return;
  for (const char* name : {"checked", "isOn"}) {
    const QVariant state = toggle->property(name);
    // An invalid variant means the item lacks this property, so the next name is tried.
    if (state.isValid()) {
      OnToggleChange(state.toBool());
      return;
    }
  }
}

void KelmoToggle::OnToggleChange(bool isOn) {
  if (toggleOnGroup) toggleOnGroup->setVisible(isOn);
  if (toggleOffGroup) toggleOffGroup->setVisible(!isOn);
}

}  // namespace shell
