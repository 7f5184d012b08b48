#pragma once

#include <QPointer>
#include <QString>

#include "board/stain/StainSpawner.h"
#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/time/INetworkTimeSubscriber.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"

namespace minigames {

// The board's way into the tile game: the entry dialog, the daily free coins on the trusted clock
// (only for a player who has none left), the refusal while plates or stains wait on the board, and the
// save before the scene change. The coins live in the hub and its save.
class MahjongPopupUtil : public engine::Component, public platform::INetworkTimeSubscriber {
  Q_OBJECT
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)
  // Pictures of the entry dialog and of the two waiting dialogs (already received, no internet).
  Q_PROPERTY(QString popupSprite MEMBER popupSprite)
  Q_PROPERTY(QString waitSprite MEMBER waitSprite)
  Q_PROPERTY(board::StainSpawner* stainSpawner MEMBER stainSpawner)

 public:
  using engine::Component::Component;

  static constexpr const char* kSceneName = "Mahjong";
  // Coins a day, given only to a player with none.
  static constexpr int FreeMahjongCoinReward = 5;

  QPointer<platform::NetworkTime> networkTime;
  QPointer<save::SaveLoadManager> saveLoadManager;
  QString popupSprite;
  QString waitSprite;
  QPointer<board::StainSpawner> stainSpawner;

  // The button's tap: logs it and asks whether to enter.
  Q_INVOKABLE void Open();
  void OpenEnterConfirmPopup();
  // No coins: tells how many a day brings; its button asks the trusted clock for today's.
  void OpenFreeCoinGuidePopup();
  void OpenFreeTicketConfirmPopup(int freeMahjongCoinReward, core::DateTime estimatedNetworkTime);
  void NoInternetConfirmPopup();
  // The board must be clear of plates and stains before it is left.
  void LoadMahjongSceneAfterCoinCheck();
  void LoadMahjongScene();
  bool CheckFreeCoinInProgress() const { return checkFreeCoinInProgress; }

  // --- the trusted clock ---
  QObject* SubscriberObject() const override { return const_cast<MahjongPopupUtil*>(this); }
  void OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartFreeCoinCheck();
  void OpenQueryProgressPopup();
  engine::Routine QueryOnce();

  bool checkFreeCoinInProgress = false;
  bool registered = false;
};

}  // namespace minigames
