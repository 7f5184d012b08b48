#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>

#include "automation/lootbox/LootBoxRules.h"
#include "board/features/ILootBox.h"
#include "core/masked/Masked.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace automation {

// What both kinds of loot box on the special-features bar share: the cooldown that counts down every
// half second of game time, the countdown and gauge it shows, the ready marker and the gem reward.
// A box whose cooldown is the disabled marker hides its widget.
class LootBoxBase : public engine::Component, public board::ILootBox {
  Q_OBJECT
  // What the widget shows, refreshed at every tick of the cooldown.
  Q_PROPERTY(double cooltimeSliderMaximum READ CooltimeSliderMaximum NOTIFY shownChanged)
  Q_PROPERTY(double cooltimeSliderValue READ CooltimeSliderValue NOTIFY shownChanged)
  Q_PROPERTY(QString cooltimeText READ CooltimeTextValue NOTIFY shownChanged)
  Q_PROPERTY(bool readyToOpen READ ReadyToOpen NOTIFY readyToOpenChanged)
  // Tuning set in the template.
  Q_PROPERTY(qint64 cooltimeIntervalMsec READ CooltimeIntervalMsec WRITE SetCooltimeIntervalMsec)
  Q_PROPERTY(qint64 rewardGem READ RewardGemValue NOTIFY rewardGemChanged)

 public:
  using engine::Component::Component;

  // --- as the bar, the board and the automatic opener see a box ---
  core::QelLong CooltimeRemainMsec() const override { return cooltimeRemainMsec; }
  void SetCooltimeRemainMsec(core::QelLong msec) override { cooltimeRemainMsec = msec; }
  core::QelLong CooltimeTotalMsec() const override { return cooltimeTotalMsec; }
  void SetCooltimeTotalMsec(core::QelLong msec) override { cooltimeTotalMsec = msec; }
  core::QelLong RewardGem() const override { return rewardGem; }
  void SetRewardGem(core::QelLong gem) override;
  bool ReadyToOpen() const override { return readyToOpen; }
  QPointF SceneCentre() const override {
    const QQuickItem* widget = Widget();
    return widget ? widget->mapToScene(QPointF(widget->width() / 2, widget->height() / 2)) : QPointF();
  }

  bool IsCooltimeDisabled() const {
    return LootBoxRules::IsCooltimeDisabled(cooltimeRemainMsec.ToLong(), cooltimeTotalMsec.ToLong());
  }
  int64_t CooltimeIntervalMsec() const { return cooltimeIntervalMsec.ToLong(); }
  void SetCooltimeIntervalMsec(qint64 msec) { cooltimeIntervalMsec = core::QelLong(msec); }

 signals:
  void shownChanged();
  void readyToOpenChanged();
  void rewardGemChanged();

 protected:
  void Start() override;
  // The recalled kind is ready at every tick.
  virtual bool AlwaysReady() const = 0;
  void SetReadyToOpen(bool ready);
  // The widget this box sits on.
  QQuickItem* Widget() const { return qobject_cast<QQuickItem*>(Owner()); }

  core::QelLong cooltimeRemainMsec = LootBoxRules::kDefaultCooltimeTotalMsec;
  core::QelLong cooltimeTotalMsec = LootBoxRules::kDefaultCooltimeTotalMsec;
  core::QelLong cooltimeIntervalMsec = LootBoxRules::kDefaultCooltimeIntervalMsec;
  core::QelLong rewardGem = LootBoxRules::kDefaultRewardGem;

 private:
  engine::Routine UpdateCooltime();
  void RefreshShown();
  double CooltimeSliderMaximum() const { return static_cast<double>(shownTotalMsec); }
  double CooltimeSliderValue() const { return static_cast<double>(shownRemainMsec); }
  QString CooltimeTextValue() const { return shownText; }
  qint64 RewardGemValue() const { return rewardGem.ToLong(); }

  bool readyToOpen = false;
  int64_t shownTotalMsec = LootBoxRules::kDefaultCooltimeTotalMsec;
  int64_t shownRemainMsec = LootBoxRules::kDefaultCooltimeTotalMsec;
  QString shownText = QString::fromStdString(LootBoxRules::CooltimeText(LootBoxRules::kDefaultCooltimeTotalMsec));
};

}  // namespace automation
