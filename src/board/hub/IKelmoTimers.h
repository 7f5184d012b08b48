#pragma once

#include <cstdint>
#include <optional>

#include "board/hub/HubCollections.h"
#include "core/masked/Masked.h"

namespace board {

class IShopProductEntry;

// The cooldowns that run through the hub: the shop products', the quiz's, the loot boxes' and the
// automatic merge machines'. Time spent in the background is replayed into them through the same
// operations.
class IKelmoTimers {
 public:
  virtual ~IKelmoTimers() = default;

  // Counts every shop-product cooldown down and drops those that have ended.
  virtual void UpdateShopProductCooltimeTick(int sec) = 0;
  // Lowers the quiz cooldown by whole seconds, without a floor.
  virtual void UpdateQuizCooltime(int64_t usec) = 0;
  // A shown shop row binds itself to its product's running cooldown.
  virtual void NotifyShopProduct(core::QelInt id, IShopProductEntry* shopProductEntry) = 0;
  virtual void RegisterShopProductCooltime(core::QelInt id, core::QelInt sec, IShopProductEntry* shopProductEntry) = 0;
  // The remaining seconds of a product's cooldown; none when it has none.
  virtual std::optional<core::QelInt> TryGetShopProductCooltime(core::QelInt id) = 0;
  // The live cooldown dictionary, for the save.
  virtual QelIntDict& GetShopProductCooltimeDict() = 0;
  virtual void SetShopProductCooltimeDict(QelIntDict dict) = 0;
  virtual void UpdateLootBoxCooltimeUsec(int64_t usec) = 0;
  virtual void UpdateLootBox2CooltimeUsec(int64_t usec) = 0;
  virtual void UpdateAutoMergerCooltimeUsec(int64_t usec) = 0;
};

}  // namespace board
