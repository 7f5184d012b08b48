#pragma once

#include <QtCore/QPointer>

#include "automation/fever/FeverManager.h"
#include "engine/Component.h"
#include "platform/time/NetworkTime.h"

namespace shop {

// The main screen's current-events button. Each frame it reads the three multipliers that raise
// income (rice, fever reward, lucky-draw rice) and lights its badge while any of them is above 1.
class CurrentEventButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(automation::FeverManager* feverManager MEMBER feverManager)
  Q_PROPERTY(bool newIconVisible READ NewIconVisible NOTIFY newIconVisibleChanged)
  Q_PROPERTY(int eventRiceValue READ EventRiceValue NOTIFY valuesChanged)
  Q_PROPERTY(int eventFeverValue READ EventFeverValue NOTIFY valuesChanged)
  Q_PROPERTY(int eventDrawValue READ EventDrawValue NOTIFY valuesChanged)

 public:
  using engine::Component::Component;

  // Shows or hides the badge until the next frame decides again.
  Q_INVOKABLE void SetNewIcon(bool flag);

  bool NewIconVisible() const { return newIconVisible; }
  int EventRiceValue() const { return eventRiceValue; }
  int EventFeverValue() const { return eventFeverValue; }
  int EventDrawValue() const { return eventDrawValue; }

 signals:
  void newIconVisibleChanged();
  void valuesChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  QPointer<platform::NetworkTime> networkTime;
  QPointer<automation::FeverManager> feverManager;
  bool newIconVisible = false;
  int eventRiceValue = 1;
  int eventFeverValue = 1;
  int eventDrawValue = 1;
};

}  // namespace shop
