/*
 * Turns a text reference into localised text and hands it as a QString to the toast.
 */
#include "automation/legends/LegendToast.h"

#include <QString>

#include "core/text/LocalizedTextUtil.h"
#include "shell/message/ShortMessage.h"

namespace automation::LegendToast {

void Show(const char* textReference) {
  shell::Toast(QString::fromStdString(core::LocalizedTextUtil::Localized(textReference)));
}

}  // namespace automation::LegendToast
