#pragma once

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace minigames {

class Mahjong;
class MahjongStageButton;

// The row of coins in the tile-game scene and the spending of one. It keeps the true count, gifts
// beyond the row included, and saves it so; the row lights at most as many coins as it has slots.
class MahjongCoinGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QQuickItem> coinImages READ CoinImagesProperty)
  Q_PROPERTY(QQmlComponent* coinEffectTemplate MEMBER coinEffectTemplate)
  // Where the flying coins are made: a layer over the popup.
  Q_PROPERTY(QQuickItem* effectLayer MEMBER effectLayer)
  Q_PROPERTY(int coinAmount READ CoinAmount NOTIFY changed)
  // Slots drawn lit; the others are grey.
  Q_PROPERTY(int litCoinCount READ LitCoinCount NOTIFY changed)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)

 public:
  using engine::Component::Component;

  QList<QQuickItem*> coinImages;
  QPointer<QQmlComponent> coinEffectTemplate;
  QPointer<QQuickItem> effectLayer;

  int CoinAmount() const { return coinAmount; }
  // Never below 0; above the slots the count is kept.
  void SetCoinAmount(int value);
  bool CanConsumeCoin() const { return coinAmount > 0; }
  int CoinSlotCount() const { return static_cast<int>(coinImages.size()); }
  int LitCoinCount() const;
  void RefillAllCoins() { SetCoinAmount(CoinSlotCount()); }
  Q_INVOKABLE void Show() { SetShown(true); }
  Q_INVOKABLE void Hide() { SetShown(false); }
  bool Shown() const { return shown; }

  // One coin flies from the last lit slot to the stage button; as it sets off the stage is bought
  // and the coin is gone. Ends once the coin has landed.
  engine::Routine ConsumeCoinCoro(Mahjong* mahjong, MahjongStageButton* stageButton);

 signals:
  void changed();

 private:
  void SetShown(bool value);
  QQmlListProperty<QQuickItem> CoinImagesProperty() { return {this, &coinImages}; }

  int coinAmount = 5;
  bool shown = true;
};

}  // namespace minigames
