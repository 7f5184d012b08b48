#pragma once

#include <span>

#include <QPoint>
#include <QVector2D>

namespace minigames {

// The ball board's rules that need no screen: slots on the 6 x 6 grid (x = column, y = row, row 0 at
// the bottom), which steps a chain may take, and the easing the balls move by.
namespace ball_chain {

constexpr int kSide = 6;

// Slot of the piece at `index` among its siblings laid out row by row from the bottom-left.
QPoint CoordsFromIndex(int index, int countInRow = kSide);
bool InsideBoard(QPoint coords);
// One of the eight slots around `from`.
bool IsNeighbour(QPoint from, QPoint to);

// A diagonal step from `last` by `step` crosses the chain when the square's two other corners hold
// chain balls at neighbouring chain positions: the new link would cut the link between them.
// `chain` holds the chain's slots in chain order.
bool CheckSelfCross(std::span<const QPoint> chain, QPoint last, QPoint step);

// Critically damped glide towards `target`, with no speed limit; `velocity` carries the state from
// frame to frame. Never overshoots.
QVector2D SmoothDamp(QVector2D current, QVector2D target, QVector2D& velocity, float smoothTime, float deltaTime);

// The ball's scale for an animation phase from 0 to 1, eased in and out between the range's ends.
float EasedScale(float ratio, QVector2D range);

// Length of `count` cells of size `scale` with `padding` between neighbours.
float TotalLength(float scale, float padding, int count);

}  // namespace ball_chain
}  // namespace minigames
