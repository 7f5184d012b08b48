#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include "board/features/IPlatedReward.h"
#include "core/masked/Masked.h"
#include "engine/Component.h"

namespace automation {

// A reward waiting on a plate beside the board until the player touches it: rice, gems, an item or
// lucky-draw tickets. The hub makes one per reward and calls one setter; a touch grants it.
class PlatedReward : public engine::Component, public board::IPlatedReward {
  Q_OBJECT
  // The kind, as its stored number.
  Q_PROPERTY(int rewardType READ RewardTypeNumber NOTIFY lookChanged)
  Q_PROPERTY(int level READ Level NOTIFY lookChanged)
  // The amount of a kind other than an item, as the player reads it.
  Q_PROPERTY(QString amountText READ AmountText NOTIFY lookChanged)
  Q_PROPERTY(QUrl picture READ Picture NOTIFY lookChanged)
  Q_PROPERTY(qreal pictureHeight READ PictureHeight NOTIFY lookChanged)
  // White and clear, or black and half clear for an item the player has not had yet.
  Q_PROPERTY(QColor pictureTint READ PictureTint NOTIFY lookChanged)
  Q_PROPERTY(QColor glowBack READ GlowBack NOTIFY lookChanged)
  Q_PROPERTY(QColor glowFront READ GlowFront NOTIFY lookChanged)

 public:
  using engine::Component::Component;

  RewardType Type() const override { return rewardType; }
  RewardType GetRewardType() const { return rewardType; }
  int Level() const override { return level; }
  core::UInt128 Amount() const override { return amount.ToUInt128(); }

  void SetLevel(int value) override;
  void SetRice(core::UInt128 value) override { SetAmount(RewardType::Rice, value); }
  void SetGem(core::UInt128 value) override { SetAmount(RewardType::Gem, value); }
  void SetFreeLuckyDrawTicket(core::UInt128 value) override { SetAmount(RewardType::FreeLuckyDrawTicket, value); }
  void SetFreeLuckyDrawRefillTicket(core::UInt128 value) override {
    SetAmount(RewardType::FreeLuckyDrawRefillTicket, value);
  }
  void SetFreeLuckyDrawDoubleTicket(core::UInt128 value) override {
    SetAmount(RewardType::FreeLuckyDrawDoubleTicket, value);
  }
  // For a kind read from elsewhere; the setters are the way to make one.
  void SetRewardTypeForTests(RewardType type) { rewardType = type; }

  // The touch: grants the reward and takes the plate away. An item on a full board is not granted;
  // the board says it is full and the plate stays for a later touch.
  Q_INVOKABLE void Unplate();

  int RewardTypeNumber() const { return static_cast<int>(rewardType); }
  QString AmountText() const;
  QUrl Picture() const { return picture; }
  qreal PictureHeight() const { return pictureHeight; }
  QColor PictureTint() const { return pictureTint; }
  QColor GlowBack() const { return glowBack; }
  QColor GlowFront() const { return glowFront; }

 signals:
  void lookChanged();

 protected:
  void Start() override;

 private:
  void SetAmount(RewardType type, core::UInt128 value);
  void UpdateKelmoImage();
  void UpdateAmountImage();
  // Out of the area at once, gone at the end of the frame.
  void Remove();

  RewardType rewardType = RewardType::Kelmo;
  int level = 1;
  core::QelUInt128 amount = core::QelUInt128(core::UInt128());
  QUrl picture;
  qreal pictureHeight = 0;
  QColor pictureTint = Qt::white;
  QColor glowBack;
  QColor glowFront;
};

}  // namespace automation
