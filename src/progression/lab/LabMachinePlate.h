#pragma once

#include <QPointer>
#include <QUrl>

#include "engine/Component.h"
#include "progression/lab/LabMachinePlateKelmoImage.h"
#include "progression/lab/LabMachineSliderKnob.h"

namespace progression {

class Lab;

// One oven plate: idle (the step does not use it), waiting for an item of its wanted level, or
// holding one. A tap on a filled plate puts its item back into the inventory.
class LabMachinePlate : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(progression::Lab* lab MEMBER lab)
  Q_PROPERTY(progression::LabMachinePlateKelmoImage* kelmoPlaceholderImage MEMBER kelmoPlaceholderImage)
  Q_PROPERTY(progression::LabMachineSliderKnob* knob MEMBER knob)
  Q_PROPERTY(int placeholderLevel READ PlaceholderLevel NOTIFY changed)
  Q_PROPERTY(int level READ Level NOTIFY changed)
  Q_PROPERTY(QUrl kelmoSprite READ KelmoSprite NOTIFY changed)
  Q_PROPERTY(bool waiting READ Waiting NOTIFY changed)

 public:
  using engine::Component::Component;

  int PlaceholderLevel() const { return placeholderLevel; }
  // A wanted level shows its picture and lowers the knob; 0 hides it and rests the knob.
  void SetPlaceholderLevel(int wanted);
  void SetPlaceholderRevealed(bool on);
  int Level() const { return level; }
  // 0 empties the plate (the wanted picture shows again); a level shows that item and raises the knob.
  void SetLevel(int placed);
  int Age() const { return age; }
  void SetAge(int value) { age = value; }
  QUrl KelmoSprite() const { return kelmoSprite; }
  bool Waiting() const { return placeholderLevel != 0 && level == 0; }

  // The plate's tap.
  Q_INVOKABLE void Unplate();

  QPointer<Lab> lab;
  QPointer<LabMachinePlateKelmoImage> kelmoPlaceholderImage;
  QPointer<LabMachineSliderKnob> knob;

 signals:
  void changed();
  // An item arrived or went up in the experiment.
  void puff();

 private:
  int placeholderLevel = 0;
  int level = 0;
  int age = 0;
  QUrl kelmoSprite;
};

}  // namespace progression
