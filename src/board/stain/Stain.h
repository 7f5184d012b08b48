#pragma once

#include <cstdint>
#include <functional>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>

#include "board/features/INetworkTime.h"
#include "board/hub/InterfaceRef.h"
#include "board/stain/StainRules.h"
#include "engine/Component.h"

namespace board {

class StainDrag;

// A stain on the board: a few layers, each wiped by one tap for gems that fly to the gem counter; the
// last layer pays more and removes the stain. Every 2 s it sends nearby items walking away.
class Stain : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int remainStain READ RemainStain WRITE SetRemainStain NOTIFY remainStainChanged)
  // The layers' pictures, first layer first.
  Q_PROPERTY(QStringList stainSpriteList MEMBER stainSpriteList NOTIFY remainStainChanged)
  Q_PROPERTY(QString currentStainSprite READ CurrentStainSprite NOTIFY remainStainChanged)
  // The gem icon whose place a flying gem starts from, and the template of that flying gem.
  Q_PROPERTY(QQuickItem* rewardGemImage MEMBER rewardGemImage)
  Q_PROPERTY(QQmlComponent* rewardGemPrefab MEMBER rewardGemPrefab)
  Q_PROPERTY(double scaleTimeScale MEMBER scaleTimeScale)
  Q_PROPERTY(double scaleAmplitude MEMBER scaleAmplitude)
  Q_PROPERTY(bool animateScale MEMBER animateScale)
  Q_PROPERTY(double wobbleX READ WobbleX NOTIFY wobbleChanged)
  Q_PROPERTY(double wobbleY READ WobbleY NOTIFY wobbleChanged)
  Q_PROPERTY(bool guideArrowVisible READ GuideArrowVisible NOTIFY guideArrowVisibleChanged)

 public:
  using engine::Component::Component;

  // How stains reach the items of the board; set by the items' side of the board.
  static inline StainRules::ItemAccess Items;

  // One wipe: ignored while the stain is dragged or once it is gone.
  Q_INVOKABLE void CleanStain();

  int RemainStain() const { return remainStain; }
  void SetRemainStain(int value);
  QString CurrentStainSprite() const;
  double WobbleX() const { return wobbleX; }
  double WobbleY() const { return wobbleY; }
  bool GuideArrowVisible() const { return guideArrowVisible; }
  INetworkTime* NetworkTime() const { return networkTime.Get(); }
  void SetNetworkTime(INetworkTime* clock) { networkTime.Set(clock); }
  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }

 signals:
  void remainStainChanged();
  void wobbleChanged();
  void guideArrowVisibleChanged();
  // A layer came off: for the template's own little flourish.
  void wiped(bool finished);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine EvadeItems();
  QQuickItem* LaunchRewardGem();

  int remainStain = 3;
  int wipedLayers = 0;
  QStringList stainSpriteList;
  QPointer<QQuickItem> rewardGemImage;
  QPointer<QQmlComponent> rewardGemPrefab;
  double scaleTimeScale = 2;
  double scaleAmplitude = 0.1;
  bool animateScale = false;
  double wobbleX = 1;
  double wobbleY = 1;
  bool guideArrowVisible = false;
  InterfaceRef<INetworkTime> networkTime;
  QPointer<StainDrag> stainDrag;
};

}  // namespace board
