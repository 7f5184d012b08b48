#pragma once

// Board space lives with the placement of things on the board.
#include "board/placement/BoardSpace.h"
