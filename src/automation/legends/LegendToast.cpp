#include "automation/legends/LegendToast.h"

#include <QString>

#include "core/text/LocalizedTextUtil.h"
#include "shell/message/ShortMessage.h"

namespace automation::LegendToast {

void Show(const char* textReference) {
  if (platform::IPlatformShortMessage* toast = shell::ShortMessage::Instance.Get()) {
    toast->Show(QString::fromStdString(core::LocalizedTextUtil::Localized(textReference)), false);
  }
}

}  // namespace automation::LegendToast
