#pragma once

#include <optional>

#include <QPointF>

class QQuickItem;

namespace devtools {

// The tester's touches: mouse presses, moves and releases posted to the game's window at window points,
// so that they arrive with the next frame's input exactly as a player's would and Qt's own hit testing
// decides what they reach. A button under a popup stays out of reach, as it does for a finger.
namespace TesterPointer {

void Press(QPointF windowPoint);
void Move(QPointF windowPoint);
void Release(QPointF windowPoint);

// Where a tap on the item lands: the centre of the part of it that is shown (visible, not fully
// transparent, inside its clipping ancestors and the window); none when no part is.
std::optional<QPointF> ShownCentre(const QQuickItem* item);

}  // namespace TesterPointer
}  // namespace devtools
