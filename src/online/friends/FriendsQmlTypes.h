#pragma once

namespace online {

// Registers the friends window, its cards and button, and the game-server client under "Kelmo".
void RegisterFriendsQmlTypes();

}  // namespace online
