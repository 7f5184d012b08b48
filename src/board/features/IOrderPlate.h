#pragma once

#include <QPointF>

namespace board {

// What the board uses of one plate of a running order: a dropped item of the wanted level fills it.
class IOrderPlate {
 public:
  virtual ~IOrderPlate() = default;

  // The item level the plate wants.
  virtual int KelmoLevel() const = 0;
  virtual bool Loaded() const = 0;
  // Marking a plate loaded also shows it so (puff, white picture, no arrow).
  virtual void SetLoaded(bool loaded) = 0;
  // The plate's rectangle contains this point of the window.
  virtual bool ContainsScenePoint(QPointF scenePoint) const = 0;
  // The window point at the plate's centre, where a carrier sets its item down.
  virtual QPointF SceneCentre() const = 0;
};

}  // namespace board
