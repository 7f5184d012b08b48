#pragma once

#include <QPointer>

#include "board/features/ILuckyDrawButton.h"
#include "engine/Component.h"
#include "platform/time/NetworkTime.h"
#include "shop/luckydraw/LuckyDrawPopupUtil.h"

namespace shop {

// The board's way into the lucky draw. The hub shows it past item level 7; its badge lights while the
// day's free coins wait, checked every half second on the trusted clock. Korean players past level 55
// choose between the machine and the lucky-draw shop; everyone else goes straight to the machine.
class LuckyDrawButton : public engine::Component, public board::ILuckyDrawButton {
  Q_OBJECT
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(shop::LuckyDrawPopupUtil* luckyDrawPopupUtil MEMBER luckyDrawPopupUtil)
  Q_PROPERTY(float updateIntervalTime MEMBER updateIntervalTime)
  Q_PROPERTY(bool buttonActive READ IsButtonActive NOTIFY changed)
  Q_PROPERTY(bool newImage READ NewImage NOTIFY changed)
  Q_PROPERTY(bool guideArrow READ GuideArrow NOTIFY changed)
  Q_PROPERTY(bool shopGroupShown READ ShopGroupShown NOTIFY changed)

 public:
  using engine::Component::Component;

  QPointer<platform::NetworkTime> networkTime;
  QPointer<LuckyDrawPopupUtil> luckyDrawPopupUtil;
  float updateIntervalTime = 0.5f;

  bool IsButtonActive() const override { return buttonActive; }
  void SetButtonActive(bool active) override;
  void ShowGuideArrow() override;
  void SetNewIcon(bool shown);
  bool NewImage() const { return newImage; }
  bool GuideArrow() const { return guideArrow; }
  bool ShopGroupShown() const { return shopGroupShown; }

  Q_INVOKABLE void OnClick();
  Q_INVOKABLE void OnClassicClick();
  Q_INVOKABLE void OnShopClick();

 signals:
  void changed();

 protected:
  void Update() override;

 private:
  bool buttonActive = false;
  bool newImage = false;
  bool guideArrow = false;
  bool shopGroupShown = false;
  float remainTime = 0;
};

}  // namespace shop
