#include "minigames/tilegame/MahjongKelmoSpawner.h"

#include <algorithm>
#include <limits>

#include "core/numbers/UInt128.h"
#include "minigames/tilegame/Mahjong.h"

namespace minigames {

void MahjongKelmoSpawner::SpawnPlatedRice(core::UInt128 amount) {
  if (!mahjong) return;
  auto& list = mahjong->KelmoSaveData2().platedRiceQelUInt128List;
  if (!list) list.emplace();
  list->push_back(core::QelUInt128(amount));
}

void MahjongKelmoSpawner::SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) {
  if (!mahjong) return;
  auto& list = mahjong->KelmoSaveData2().platedFreeLuckyDrawTicketList;
  if (!list) list.emplace();
  // The entry is a signed 32-bit count: an unsigned maximum would read back as -1 ticket.
  const uint32_t clamped = core::BigIntegerUtil::ToClampedUInt(amount);
  list->push_back(core::QelInt(static_cast<int32_t>(std::min<uint32_t>(clamped, std::numeric_limits<int32_t>::max()))));
}

}  // namespace minigames
