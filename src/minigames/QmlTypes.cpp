#include "minigames/QmlTypes.h"

namespace minigames {

// Each game registers from its own folder.
void RegisterTileGameTypes();
void RegisterTileEntryTypes();
void RegisterContestTypes();
void RegisterWhacACatTypes();
void RegisterBallBoardTypes();

void RegisterQmlTypes() {
  RegisterTileGameTypes();
  RegisterTileEntryTypes();
  RegisterContestTypes();
  RegisterWhacACatTypes();
  RegisterBallBoardTypes();
}

}  // namespace minigames
