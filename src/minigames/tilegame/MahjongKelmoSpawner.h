#pragma once

#include <QtCore/QPointer>

#include "board/hub/KelmoSpawnerBase.h"

namespace minigames {

class Mahjong;

// The hub of the tile-game scene, which has no board, wallet or production lines. Shared code that
// reaches the game through the hub finds plain stored values here, never saved, and commands that do
// nothing; the two plated rewards go into the controller's copy of the save, so they reach the board
// once the copy has been written and the board has loaded it.
class MahjongKelmoSpawner : public board::KelmoSpawnerBase {
  Q_OBJECT
  Q_MOC_INCLUDE("minigames/tilegame/Mahjong.h")
  Q_PROPERTY(minigames::Mahjong* mahjong MEMBER mahjong)

 public:
  using board::KelmoSpawnerBase::KelmoSpawnerBase;

  void SpawnPlatedRice(core::UInt128 amount) override;
  // Amounts beyond what a saved ticket count holds are stored as its maximum.
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) override;

  QPointer<Mahjong> mahjong;
};

}  // namespace minigames
