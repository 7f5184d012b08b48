#pragma once

#include <QPointer>

#include "board/features/IMahjongButton.h"
#include "engine/Component.h"
#include "platform/time/NetworkTime.h"

namespace minigames {

class MahjongPopupUtil;

// The board's round button into the tile game. The hub shows it past item level 23; its badge lights
// while the day's free coins wait and a stage is still to be cleared, checked every half second on the
// trusted clock.
class MahjongButton : public engine::Component, public board::IMahjongButton {
  Q_OBJECT
  Q_MOC_INCLUDE("minigames/tileentry/MahjongPopupUtil.h")
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(minigames::MahjongPopupUtil* mahjongPopupUtil MEMBER mahjongPopupUtil)
  Q_PROPERTY(float updateIntervalTime MEMBER updateIntervalTime)
  Q_PROPERTY(bool buttonActive READ IsButtonActive NOTIFY changed)
  Q_PROPERTY(bool newImage READ NewImage NOTIFY changed)
  Q_PROPERTY(bool guideArrow READ GuideArrow NOTIFY changed)

 public:
  using engine::Component::Component;

  QPointer<platform::NetworkTime> networkTime;
  QPointer<MahjongPopupUtil> mahjongPopupUtil;
  float updateIntervalTime = 0.5f;

  bool IsButtonActive() const override { return buttonActive; }
  void SetButtonActive(bool active) override;
  void ShowGuideArrow() override;
  void SetNewIcon(bool shown);
  bool NewImage() const { return newImage; }
  bool GuideArrow() const { return guideArrow; }

  Q_INVOKABLE void OnClick();

 signals:
  void changed();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool buttonActive = false;
  bool newImage = false;
  bool guideArrow = false;
  float remainTime = 0;
};

}  // namespace minigames
