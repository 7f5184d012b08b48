/*
 * Gives the purchases their texts, toasts and rows kept across a dialog, and pays out claimed
 * rewards. Dialog and Hub look up the current singleton on each call and can return null, so
 * callers test the result. A claim closes the dialog first, then launches its picture and passes
 * that flight to the board together with the amount and log type.
 */
#include "shop/products/ShopPurchaseSupport.h"

#include <algorithm>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/wallet/ClaimFlight.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shop/products/IShopRow.h"

namespace shop::ShopPurchaseSupport {

namespace {

// Closes the dialog and hands back its claim picture, which lives on in the dialog.
QObject* CloseClaimDialog() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  QObject* claimImage = dialog ? dialog->ClaimImageGameObject() : nullptr;
  if (dialog) dialog->Close();
  return claimImage;
}

}  // namespace

QString Text(const char* reference, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QString PostfixedText(core::UInt128 amount) {
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
}

void Toast(const QString& message, bool isError) {
  shell::Toast(message, isError);
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// IShopRow is not itself a QObject, so the cast crosses to the QObject side of the row. QPointer
// then turns null by itself when that object is destroyed.
QPointer<QObject> Keep(IShopRow& row) {
  return QPointer<QObject>(dynamic_cast<QObject*>(&row));
}

// A destroyed row comes back as null, so test the result before use.
IShopRow* Resolve(const QPointer<QObject>& kept) {
  return dynamic_cast<IShopRow*>(kept.data());
}

void ClaimGem(int64_t rewardGem, online::KelmoLogEntry::Type logType) {
  QObject* claimImage = CloseClaimDialog();
  board::IKelmoSpawner* hub = Hub();
  // The dialog is already closed at this point, so a missing board or an amount of zero or less
  // still dismisses it but pays nothing.
  if (!hub || rewardGem <= 0) return;
  hub->IncreaseGemAnimated(
      rewardGem, board::LaunchClaimIcon(*hub, claimImage, QStringLiteral("Sprites/Icons/gem_claim")), logType, 0);
}

void ClaimRice(core::UInt128 rewardRice, online::KelmoLogEntry::Type logType) {
  QObject* claimImage = CloseClaimDialog();
  board::IKelmoSpawner* hub = Hub();
  if (!hub || rewardRice == core::UInt128()) return;
  hub->IncreaseRiceAnimated(
      rewardRice, board::LaunchClaimIcon(*hub, claimImage, QStringLiteral("Sprites/Icons/rice_claim")), logType, 0);
}

}  // namespace shop::ShopPurchaseSupport
