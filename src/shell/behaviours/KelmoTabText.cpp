/*
 * Writes one of two colours to the label; without a label it does nothing.
 */
#include "shell/behaviours/KelmoTabText.h"

#include <QVariant>

namespace shell {

void KelmoTabText::SetColor(bool active) {
  if (!text) return;
  text->setProperty("color", active ? activeColor : inactiveColor);
}

}  // namespace shell
