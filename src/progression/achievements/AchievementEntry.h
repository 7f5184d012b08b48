#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "core/numbers/UInt128.h"
#include "core/tables/AchievementData.h"
#include "engine/Component.h"
#include "progression/achievements/AchievementRedeemButton.h"

namespace progression {

// One row of the achievement list: the tier's picture, name and description with the player's
// progress, its gem reward and the redeem button, which works only on a tier reached and not yet
// redeemed. The popup fills rows and hides those it does not need; the row shows and hides its scene
// object itself.
class AchievementEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int rowIndex READ RowIndex NOTIFY changed)
  Q_PROPERTY(QString sprite READ Sprite NOTIFY changed)
  // The next item of the level group shows as a silhouette until it is reached.
  Q_PROPERTY(bool silhouette READ Silhouette NOTIFY changed)
  Q_PROPERTY(QString achievementName READ AchievementName NOTIFY changed)
  Q_PROPERTY(QString achievementDesc READ AchievementDesc NOTIFY changed)
  Q_PROPERTY(QString rewardGemText READ RewardGemText NOTIFY changed)
  Q_PROPERTY(bool redeemable READ Redeemable NOTIFY changed)
  // "Claim" on a tier reached, "In progress" otherwise.
  Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
  // The gem picture that is copied to fly to the counter.
  Q_PROPERTY(QQuickItem* rewardGemImage MEMBER rewardGemImage)
  Q_PROPERTY(progression::AchievementRedeemButton* achievementRedeemButton MEMBER achievementRedeemButton)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> rewardGemImage;
  QPointer<AchievementRedeemButton> achievementRedeemButton;

  // Shows the tier with the player's value `gathered` as row `index`.
  void Fill(int index, const core::AchievementData& tier, core::UInt128 gathered, bool redeemable);
  void Hide();
  bool RowActive() const;

  const core::AchievementData* Tier() const { return hasTier_ ? &achievementData_ : nullptr; }
  QString Condition() const;
  int RowIndex() const { return rowIndex_; }
  QString Sprite() const { return sprite_; }
  bool Silhouette() const { return silhouette_; }
  QString AchievementName() const { return achievementName_; }
  QString AchievementDesc() const { return achievementDesc_; }
  QString RewardGemText() const { return rewardGemText_; }
  bool Redeemable() const { return redeemable_; }
  QString ButtonText() const { return buttonText_; }

  // The redeem button's click; ignored after a hold that already redeemed by repeating.
  Q_INVOKABLE void Redeem();
  // Pays the tier's gems with a flight to the counter and moves the group's redeemed threshold up.
  void RedeemInternal();

 signals:
  void changed();

 private:
  QQuickItem* Row() const { return qobject_cast<QQuickItem*>(Owner()); }

  core::AchievementData achievementData_;
  bool hasTier_ = false;
  int rowIndex_ = -1;
  QString sprite_;
  bool silhouette_ = false;
  QString achievementName_;
  QString achievementDesc_;
  QString rewardGemText_;
  bool redeemable_ = false;
  QString buttonText_;
};

}  // namespace progression
