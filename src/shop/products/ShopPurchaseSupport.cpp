#include "shop/products/ShopPurchaseSupport.h"

#include <algorithm>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include "board/effects/BoardSpace.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shop/products/IShopRow.h"

namespace shop::ShopPurchaseSupport {

namespace {

constexpr const char* kClaimIconUrl = "qrc:/kelmo/shop/products/ClaimIcon.qml";

// The copy of the claim picture, made in the scene of the counters and placed over the picture.
QQuickItem* LaunchIcon(board::IKelmoSpawner& hub, QObject* claimImage, const char* sprite) {
  QQuickItem* parent = hub.AnimatedIncrementParent();
  QQmlEngine* engine = parent ? qmlEngine(parent) : nullptr;
  if (!engine) return nullptr;
  QQmlComponent component(engine, QUrl(QString::fromLatin1(kClaimIconUrl)));
  auto* icon =
      qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"sprite", QString::fromLatin1(sprite)}}));
  if (!icon) {
    engine::Log::Error(QStringLiteral("The claimed reward's icon cannot be made: ") + component.errorString());
    return nullptr;
  }
  icon->setParent(parent);
  icon->setParentItem(parent);
  if (auto* from = qobject_cast<QQuickItem*>(claimImage))
    board::BoardSpace::SetWorldCentre(icon, board::BoardSpace::WorldCentre(from));
  return icon;
}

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
  if (platform::IPlatformShortMessage* toast = shell::ShortMessage::Instance.Get()) toast->Show(message, isError);
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QPointer<QObject> Keep(IShopRow& row) {
  return QPointer<QObject>(dynamic_cast<QObject*>(&row));
}

IShopRow* Resolve(const QPointer<QObject>& kept) {
  return dynamic_cast<IShopRow*>(kept.data());
}

void ClaimGem(int64_t rewardGem, online::KelmoLogEntry::Type logType) {
  QObject* claimImage = CloseClaimDialog();
  board::IKelmoSpawner* hub = Hub();
  if (!hub || rewardGem <= 0) return;
  hub->IncreaseGemAnimated(rewardGem, LaunchIcon(*hub, claimImage, "Sprites/Icons/gem_claim"), logType, 0);
}

void ClaimRice(core::UInt128 rewardRice, online::KelmoLogEntry::Type logType) {
  QObject* claimImage = CloseClaimDialog();
  board::IKelmoSpawner* hub = Hub();
  if (!hub || rewardRice == core::UInt128()) return;
  hub->IncreaseRiceAnimated(rewardRice, LaunchIcon(*hub, claimImage, "Sprites/Icons/rice_claim"), logType, 0);
}

}  // namespace shop::ShopPurchaseSupport
