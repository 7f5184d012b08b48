#pragma once

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

namespace minigames {

class MahjongBlock;

// The ring that marks a selected tile. Selecting drops it onto the tile from twice its size in a ninth
// of a second; the controller uses two of them in turn.
class MahjongSelectionImage : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double alpha READ Alpha NOTIFY changed)
  Q_PROPERTY(double ringScale READ RingScale NOTIFY changed)

 public:
  using engine::Component::Component;

  void Select(MahjongBlock* block);
  void Deselect();
  MahjongBlock* Owner() const { return owner; }
  double Alpha() const { return alpha; }
  double RingScale() const { return ringScale; }

 signals:
  void changed();

 protected:
  void Update() override;

 private:
  void PlaceOnOwner();

  QPointer<MahjongBlock> owner;
  double alpha = 0;
  double ringScale = 1;
  double selectDuration = 0;
};

}  // namespace minigames
