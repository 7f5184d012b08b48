#pragma once

#include <QtCore/QString>

namespace minigames {

// The two ways the tile game writes a clear time. Seconds are rounded to whole milliseconds first;
// minutes and seconds are the clock's components, so an hour or more drops out of the pair.
struct MahjongMinutesSeconds {
  int minutes = 0;
  int seconds = 0;
};

MahjongMinutesSeconds GetMinutesSeconds(double seconds);
// "{0}분 {1}초" in the player's language.
QString GetMinuteSecondString(double seconds);
// Whole minutes (hours folded in) and seconds, for totals that may run past an hour.
MahjongMinutesSeconds GetTotalMinutesSeconds(double seconds);
QString GetTotalMinuteSecondString(double seconds);

}  // namespace minigames
