/*
 * Keeps one tip's text, key and hidden flag, and signals each change to the template.
 */
#include "shop/popup/ShopProductTipEntry.h"

#include "board/hub/KelmoSpawner.h"

namespace shop {

void ShopProductTipEntry::SetTextAndActivate(const QString& message, const QString& hideKey) {
  text_ = message;
  hideKey_ = hideKey;
  hidden_ = message.isEmpty();
  emit changed();
}

void ShopProductTipEntry::Deactivate() {
  hidden_ = true;
  emit changed();
}

void ShopProductTipEntry::Hide() {
  // Without a hub or a key nothing is remembered, and the tip is only hidden for now.
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get(); hub && !hideKey_.isEmpty())
    hub->HideTipKeys().insert(hideKey_.toStdString());
  Deactivate();
}

}  // namespace shop
