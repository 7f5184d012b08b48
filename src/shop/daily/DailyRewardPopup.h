#pragma once

#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "board/features/IDailyRewardPopup.h"
#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/time/INetworkTimeSubscriber.h"
#include "shop/daily/DailyRewardEntryState.h"

namespace platform {
class NetworkTime;
}
namespace shell {
class Subcanvas;
}

namespace shop {

class DailyRewardButton;
class DailyRewardDesc;
class DailyRewardPopupButton;

// The daily-reward popup of the main screen: the calendar in pages of reward cells with the
// remaining-time line, and a second tab with the stash slots. A calendar row opens only by the trusted
// clock, so the popup listens to it and shows a querying or error page while it has no valid time; it
// refreshes every cell when the clock turns valid, a page changes or a reward was taken.
//
// The template lays out the cells it places here (PlaceDailyRewardButton, PlaceStashedDailyRewardButton)
// and shows the pages, captions and arrows these properties give.
class DailyRewardPopup : public engine::Component,
                         public board::IDailyRewardPopup,
                         public platform::INetworkTimeSubscriber {
  Q_OBJECT
  Q_MOC_INCLUDE("platform/time/NetworkTime.h")
  Q_MOC_INCLUDE("shell/popup/Subcanvas.h")
  Q_MOC_INCLUDE("shop/daily/DailyRewardButton.h")
  Q_MOC_INCLUDE("shop/daily/DailyRewardDesc.h")
  Q_MOC_INCLUDE("shop/daily/DailyRewardPopupButton.h")
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(shop::DailyRewardPopupButton* dailyRewardPopupButton MEMBER dailyRewardPopupButton)
  Q_PROPERTY(shop::DailyRewardDesc* dailyRewardDesc MEMBER dailyRewardDesc)
  // P and Q: the cells of a calendar page and of a stash page.
  Q_PROPERTY(int dailyRewardButtonArrayLength MEMBER dailyRewardButtonArrayLength)
  Q_PROPERTY(int stashedDailyRewardButtonArrayLength MEMBER stashedDailyRewardButtonArrayLength)

  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  // A NetworkState value: what the calendar tab shows.
  Q_PROPERTY(int networkState READ NetworkStateValue NOTIFY pageChanged)
  Q_PROPERTY(QString queryingText READ QueryingText NOTIFY pageChanged)
  // 0 the calendar, 1 the stash.
  Q_PROPERTY(int activeTab READ ActiveTab NOTIFY pageChanged)
  Q_PROPERTY(bool navigationVisible READ NavigationVisible NOTIFY pageChanged)
  Q_PROPERTY(bool stashNavigationVisible READ StashNavigationVisible NOTIFY pageChanged)
  Q_PROPERTY(QString dailyRewardNavigationText READ DailyRewardNavigationText NOTIFY pageChanged)
  Q_PROPERTY(QString stashedDailyRewardNavigationText READ StashedDailyRewardNavigationText NOTIFY pageChanged)
  Q_PROPERTY(int dailyOffset READ DailyOffset NOTIFY pageChanged)
  Q_PROPERTY(int stashedDailyOffset READ StashedDailyOffset NOTIFY pageChanged)
  Q_PROPERTY(int stashSlotCount READ StashSlotCount NOTIFY pageChanged)

 public:
  enum class NetworkState : int32_t { Querying = 0, Error = 1, NoError = 2 };
  Q_ENUM(NetworkState)

  using engine::Component::Component;
  ~DailyRewardPopup() override;

  // --- what the board and the cells use ---
  bool IsOpen() const override;
  void UpdateAll() override;
  void UpdateAllButtonStates() override;
  Q_INVOKABLE void UpdateAllStashedButtonStates();
  Q_INVOKABLE void CloseSubcanvas();
  // Asks the clock once more; the answer arrives through OnNetworkTimeStateChange.
  Q_INVOKABLE void TryAgainNetworkTime();

  // --- the template ---
  Q_INVOKABLE void Open();
  Q_INVOKABLE void PlaceDailyRewardButton(int index, shop::DailyRewardButton* button);
  Q_INVOKABLE void PlaceStashedDailyRewardButton(int index, shop::DailyRewardButton* button);
  // The Subcanvas's messages.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}
  Q_INVOKABLE void OnDailyRewardTab();
  Q_INVOKABLE void OnStashTab();
  Q_INVOKABLE void GoPrevPage();
  Q_INVOKABLE void GoNextPage();
  Q_INVOKABLE void GoPrevStashPage();
  Q_INVOKABLE void GoNextStashPage();
  Q_INVOKABLE void ClearRedeemedStashedRewards();
  Q_INVOKABLE void PlayButtonClick();

  // --- the clock ---
  QObject* SubscriberObject() const override { return const_cast<DailyRewardPopup*>(this); }
  void OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) override;

  int DailyRewardButtonArrayLength() const { return dailyRewardButtonArrayLength; }
  int StashedDailyRewardButtonArrayLength() const { return stashedDailyRewardButtonArrayLength; }
  NetworkState CurrentNetworkState() const { return networkState; }
  int NetworkStateValue() const { return static_cast<int>(networkState); }
  QString QueryingText() const { return queryingText; }
  int ActiveTab() const { return activeTab; }
  bool NavigationVisible() const { return navigationVisible; }
  bool StashNavigationVisible() const { return stashNavigationVisible; }
  QString DailyRewardNavigationText() const { return dailyRewardNavigationText; }
  QString StashedDailyRewardNavigationText() const { return stashedDailyRewardNavigationText; }
  int DailyOffset() const { return dailyOffset; }
  int StashedDailyOffset() const { return stashedDailyOffset; }
  int StashSlotCount() const { return stashSlotCount; }

  // A localised text, followed by "(two a day!)" while the player has more than one daily batch.
  static QString WithTwoADayNote(const char* textReference);

  QPointer<platform::NetworkTime> networkTime;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<DailyRewardPopupButton> dailyRewardPopupButton;
  QPointer<DailyRewardDesc> dailyRewardDesc;
  int dailyRewardButtonArrayLength = 7;
  int stashedDailyRewardButtonArrayLength = 8;

 signals:
  void openChanged();
  void pageChanged();
  // The popup has just opened: the template springs it in.
  void appear();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static int RowCount();
  void ShowNetworkState(NetworkState state);
  void UpdateNavigation();
  void UpdateStashNavigation();
  engine::Routine QueryOnce();

  std::vector<QPointer<DailyRewardButton>> dailyRewardButtonArray;
  std::vector<QPointer<DailyRewardButton>> stashedDailyRewardButtonArray;
  NetworkState networkState = NetworkState::Querying;
  QString queryingText;
  int activeTab = 0;
  bool navigationVisible = false;
  bool stashNavigationVisible = false;
  QString dailyRewardNavigationText;
  QString stashedDailyRewardNavigationText;
  int dailyOffset = 0;
  int stashedDailyOffset = 0;
  int stashSlotCount = 0;
  bool registered = false;
};

}  // namespace shop
