#pragma once

#include <optional>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "core/tables/DailyRewardData.h"
#include "engine/Component.h"
#include "shop/daily/DailyRewardEntryState.h"
#include "shop/daily/DailyRewardRules.h"

namespace platform {
class NetworkTime;
}

namespace shop {

class DailyRewardPopup;
class IShopTabs;

// One reward cell: a calendar day of the daily-reward popup, a slot of its stash, or a one-off reward
// that another screen fills by hand (that one has no clock and never counts a day). A tap opens the
// dialog that fits the cell's state; the dialogs lead to taking the reward now, keeping it in the stash,
// or only showing what it is.
//
// The template shows the caption, icon, background, outline and visibility these properties give.
class DailyRewardButton : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("platform/time/NetworkTime.h")
  Q_MOC_INCLUDE("shop/daily/DailyRewardPopup.h")
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(shop::DailyRewardPopup* popup MEMBER popup)
  // The shop, refreshed after a refill-time reward; any object offering the shop's tabs, or none.
  Q_PROPERTY(QObject* shopPopup MEMBER shopPopup)
  Q_PROPERTY(double blinkSpeed MEMBER blinkSpeed)
  // The cell backgrounds by state and the picture of the refill-time warnings.
  Q_PROPERTY(QString alreadyRedeemImage MEMBER alreadyRedeemImage)
  Q_PROPERTY(QString redeemImage MEMBER redeemImage)
  Q_PROPERTY(QString emptyGrayImage MEMBER emptyGrayImage)
  Q_PROPERTY(QString noticeImage MEMBER noticeImage)

  Q_PROPERTY(int buttonState READ ButtonStateValue NOTIFY cellChanged)
  Q_PROPERTY(QString rewardText READ RewardText NOTIFY cellChanged)
  Q_PROPERTY(QString rewardSprite READ RewardSprite NOTIFY cellChanged)
  Q_PROPERTY(bool rewardIconVisible READ RewardIconVisible NOTIFY cellChanged)
  Q_PROPERTY(bool rewardIconDimmed READ RewardIconDimmed NOTIFY cellChanged)
  Q_PROPERTY(QString buttonImage READ ButtonImage NOTIFY cellChanged)
  Q_PROPERTY(bool interactable READ Interactable NOTIFY cellChanged)
  Q_PROPERTY(bool cellVisible READ CellVisible NOTIFY cellChanged)
  Q_PROPERTY(double outlineAlpha READ OutlineAlpha NOTIFY outlineAlphaChanged)
  Q_PROPERTY(int stashedIndex READ StashedIndex NOTIFY cellChanged)
  Q_PROPERTY(int day READ Day NOTIFY cellChanged)

 public:
  using engine::Component::Component;

  static constexpr double kDefaultBlinkSpeed = 3.0;

  EntryState ButtonState() const { return buttonState; }
  int ButtonStateValue() const { return static_cast<int>(buttonState); }
  const std::optional<core::DailyRewardData>& CurrentDailyRewardData() const { return dailyRewardData; }
  int StashedIndex() const { return stashedIndex; }
  int Day() const { return dailyRewardData ? dailyRewardData->day.ToInt() : 0; }

  // Shows or hides the cell at once.
  void SetIsVisible(bool visible);
  // The record shown (none for an empty slot) and the stash slot of the cell, -1 outside the stash.
  void SetButton(std::optional<core::DailyRewardData> data, int stashedIndex);
  Q_INVOKABLE void UpdateButtonState(int entryState);
  void UpdateButtonState(EntryState entryState);

  // The tap.
  Q_INVOKABLE void OpenRedeemConfirmPopup() { OpenRedeemConfirmPopupWithAuto(false); }
  // With `silentAutoRedeem` every question takes the redeeming answer and the notes are skipped.
  void OpenRedeemConfirmPopupWithAuto(bool silentAutoRedeem);

  QString RewardText() const { return rewardText; }
  QString RewardSprite() const { return rewardSprite; }
  bool RewardIconVisible() const { return rewardIconVisible; }
  bool RewardIconDimmed() const { return rewardIconDimmed; }
  QString ButtonImage() const { return buttonImage; }
  bool Interactable() const { return interactable; }
  bool CellVisible() const { return cellVisible; }
  double OutlineAlpha() const { return outlineAlpha; }

  QPointer<platform::NetworkTime> networkTime;
  QPointer<DailyRewardPopup> popup;
  QPointer<QObject> shopPopup;
  double blinkSpeed = kDefaultBlinkSpeed;
  QString alreadyRedeemImage;
  QString redeemImage;
  QString emptyGrayImage;
  QString noticeImage;

 signals:
  void cellChanged();
  void outlineAlphaChanged();

 protected:
  void Update() override;

 private:
  IShopTabs* ShopTabs() const;
  // A calendar cell (the clock is set and the cell is no stash slot in use) counts the day it takes.
  bool CountsTheDay(EntryState state) const;
  bool ClockValid() const;

  void OpenAlreadyRedeemedDialog(const QString& appendedDesc);
  void OpenLaterDialog(const QString& appendedDesc);
  void OpenChoiceStep(GatherRefillUsecContext context);
  void OpenRedeemStep(bool silent, GatherRefillUsecContext context);
  void OpenGuideDialog(GatherRefillUsecContext context);
  void RedeemRewardByType(bool silent, GatherRefillUsecContext context);

  // Takes the reward: its effect, then the day or the stash slot, the tada and closing.
  void RedeemReward(const GatherRefillUsecContext* context, const core::DailyRewardData& record);
  void StashReward(const core::DailyRewardData& record);
  void RedeemGatherRefillUsecAlternativeReward();

  void SetOutlineAlpha(double alpha);

  EntryState buttonState = EntryState::AlreadyRedeemed;
  std::optional<core::DailyRewardData> dailyRewardData;
  int stashedIndex = -1;
  QString rewardText;
  QString rewardSprite;
  bool rewardIconVisible = false;
  bool rewardIconDimmed = false;
  QString buttonImage;
  bool interactable = false;
  bool cellVisible = true;
  double outlineAlpha = 0;
};

}  // namespace shop
