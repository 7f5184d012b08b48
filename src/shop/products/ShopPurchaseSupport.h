#pragma once

#include <initializer_list>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "core/numbers/UInt128.h"
#include "core/text/FormatArg.h"
#include "online/playlog/KelmoLogEntry.h"

class QQuickItem;
namespace board {
class IKelmoSpawner;
}
namespace platform {
class IPlatformConfirmPopup;
}

namespace shop {

class IShopRow;

// What the purchases share: texts, toasts, the dialog, the hub and the icons that fly to a counter.
namespace ShopPurchaseSupport {

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {});
QString PostfixedText(core::UInt128 amount);
// The toast in its warning look, or plain.
void Toast(const QString& message, bool isError = true);
platform::IPlatformConfirmPopup* Dialog();
board::IKelmoSpawner* Hub();

// A row kept across a dialog, which may outlive it.
QPointer<QObject> Keep(IShopRow& row);
IShopRow* Resolve(const QPointer<QObject>& kept);

// Closes the claim dialog and flies a copy of its claim picture to the gem or rice counter, which
// credits the amount with a play-log entry of `logType` when it arrives.
void ClaimGem(int64_t rewardGem, online::KelmoLogEntry::Type logType);
void ClaimRice(core::UInt128 rewardRice, online::KelmoLogEntry::Type logType);

}  // namespace ShopPurchaseSupport

}  // namespace shop
