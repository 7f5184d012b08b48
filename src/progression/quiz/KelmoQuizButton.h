#pragma once

#include <QString>

#include "engine/Component.h"

namespace progression {

// One choice of the quiz: an item level, shown by its name. A wrong pick greys it for the rest of the
// question.
class KelmoQuizButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int kelmoLevel READ KelmoLevel WRITE SetKelmoLevel NOTIFY changed)
  Q_PROPERTY(QString kelmoName READ KelmoName NOTIFY changed)
  Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)

 public:
  using engine::Component::Component;

  int KelmoLevel() const { return kelmoLevel; }
  // Stores the level and shows the item's name.
  void SetKelmoLevel(int level);
  QString KelmoName() const { return kelmoName; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);

  // The button's tap.
  Q_INVOKABLE void SelectKelmo();

 signals:
  void changed();

 private:
  int kelmoLevel = 0;
  QString kelmoName;
  bool interactable = true;
};

}  // namespace progression
