#pragma once

#include "board/hub/IKelmoItems.h"
#include "board/hub/IKelmoLines.h"
#include "board/hub/IKelmoPopups.h"
#include "board/hub/IKelmoSavedState.h"
#include "board/hub/IKelmoTimers.h"
#include "board/hub/IKelmoWallet.h"

class QQuickItem;

namespace board {

// The hub: the one way every part of the game reads and changes the state of the current board
// scene. The main board, the contest and the tile game each have one; the scene registry publishes the
// present one as KelmoSpawner::Instance. Callers that may run without a board test it for absence.
class IKelmoSpawner : public IKelmoSavedState,
                      public IKelmoWallet,
                      public IKelmoLines,
                      public IKelmoItems,
                      public IKelmoPopups,
                      public IKelmoTimers {
 public:
  // The hub's scene object still exists.
  virtual bool OwnerGameObjectValid() const = 0;
  // The item that turns window points into board points while dragging.
  virtual QQuickItem* MainCamera() const = 0;
};

}  // namespace board
