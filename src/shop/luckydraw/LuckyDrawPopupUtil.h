#pragma once

#include <memory>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "board/stain/StainSpawner.h"
#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/time/INetworkTimeSubscriber.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"

namespace shop {

class LuckyDrawShopPopup;

// Everything the board does for the lucky draw: the way into the machine's scene, the daily free coins
// on the trusted clock with their dialogs, and the lucky-draw shop, where the balls of a machine that
// never turns are sold one by one for a coin each. All values live in the hub and its save.
class LuckyDrawPopupUtil : public engine::Component, public platform::INetworkTimeSubscriber {
  Q_OBJECT
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  Q_PROPERTY(board::StainSpawner* stainSpawner MEMBER stainSpawner)
  // Atlas paths of the entry dialog's picture and of the waiting dialogs' picture.
  Q_PROPERTY(QString popupSprite MEMBER popupSprite)
  Q_PROPERTY(QString waitSprite MEMBER waitSprite)
  // Where the shop's list popup is made, and the templates of the popup and its parts.
  Q_PROPERTY(QQuickItem* genericBigPopupGroup MEMBER genericBigPopupGroup)
  Q_PROPERTY(QQmlComponent* listPopupTemplate MEMBER listPopupTemplate)
  Q_PROPERTY(QQmlComponent* statEntryTemplate MEMBER statEntryTemplate)
  Q_PROPERTY(QQmlComponent* shopEntryTemplate MEMBER shopEntryTemplate)
  Q_PROPERTY(QQmlComponent* currencyTabTemplate MEMBER currencyTabTemplate)

 public:
  using engine::Component::Component;

  static constexpr const char* kSceneName = "Lucky Draw";

  QPointer<platform::NetworkTime> networkTime;
  QPointer<save::SaveLoadManager> saveLoadManager;
  QPointer<board::StainSpawner> stainSpawner;
  QString popupSprite;
  QString waitSprite;
  QPointer<QQuickItem> genericBigPopupGroup;
  QPointer<QQmlComponent> listPopupTemplate;
  QPointer<QQmlComponent> statEntryTemplate;
  QPointer<QQmlComponent> shopEntryTemplate;
  QPointer<QQmlComponent> currencyTabTemplate;

  // The button's way in: logs the tap and asks whether to enter the machine.
  Q_INVOKABLE void Open();
  void OpenEnterConfirmPopup();
  // No coins left: tells how many a day brings; its button asks the trusted clock for today's.
  void OpenFreeTicketGuidePopup();
  void OpenFreeTicketConfirmPopup(int freeTicketReward, int refillTicketReward, core::DateTime estimatedNetworkTime);
  void NoInternetConfirmPopup();
  bool CheckFreeTicketInProgress() const { return checkFreeTicketInProgress; }

  // A fresh stock for the shop from the newest save file, brought up to date first; none (with the
  // reason in the log) when no save can be read.
  std::shared_ptr<LuckyDrawMachineSaveData> CreateNewLuckyDrawMachineSaveData();
  // Builds and shows the shop; the shop open before it goes.
  Q_INVOKABLE void CreateLuckyDrawShopPopup();
  // The open shop, if any.
  LuckyDrawShopPopup* ShopPopup() const;

  // --- the trusted clock ---
  QObject* SubscriberObject() const override { return const_cast<LuckyDrawPopupUtil*>(this); }
  void OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter();
  void StartFreeTicketCheck();
  void OpenQueryProgressPopup();
  engine::Routine QueryOnce();

  bool checkFreeTicketInProgress = false;
  bool registered = false;
  QPointer<LuckyDrawShopPopup> shopPopup;
};

}  // namespace shop
