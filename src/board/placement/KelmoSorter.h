#pragma once

#include <array>

#include <QPointer>

#include "board/pool/KelmoPooler.h"
#include "engine/Component.h"

namespace board {

class Kelmo;

// Re-orders the drawing of the board's items by height, so that an item lower on the screen is drawn
// over one higher up. It runs less often as the board fills and not at all above 100 items. Declared
// inside the item that holds the board's items.
class KelmoSorter : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(board::KelmoPooler* kelmoPooler READ Pooler WRITE SetPooler)

 public:
  static constexpr int SortLimit = 100;

  struct KelmoY {
    Kelmo* kelmo = nullptr;
    float y = 0;
  };
  // A higher item sorts first, so that it is drawn first, behind the lower ones.
  struct KelmoYSortComparer {
    bool operator()(const KelmoY& a, const KelmoY& b) const { return a.y > b.y; }
  };

  using engine::Component::Component;

  // Frames between two sorts on a board of that many items: every frame below 60, every 5th below 120, …
  static constexpr int SortIntervalFrames(int spawnCount) { return (spawnCount / 60) * 4 + 1; }

  KelmoPooler* Pooler() const { return kelmoPooler; }
  void SetPooler(KelmoPooler* pooler) { kelmoPooler = pooler; }
  // Sorts now, whatever the frame.
  void Sort();

 protected:
  void Update() override;

 private:
  void SortWithoutHub();

  QPointer<KelmoPooler> kelmoPooler;
  std::array<KelmoY, SortLimit> toBeSorted{};
};

}  // namespace board
