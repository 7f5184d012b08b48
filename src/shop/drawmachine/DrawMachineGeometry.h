#pragma once

#include <vector>

#include <QtCore/QPointF>

#include "engine/physics/PhysicsShapes2D.h"

class b2Body;

namespace shop {

// The lucky-draw machine's shapes and materials, in one place: the pictures of the machine are drawn
// to these numbers. World units (the machine body item's units, y up from its centre).
//
//   - a closed glass case over a funnel whose two lips stop a small gap short of the roller;
//   - the roller, with one pocket just deep enough for one ball, so that a second one is scraped off
//     at the lips; its pocket points straight down at rest (rotation 90), into the exit, so nothing
//     falls while the machine fills or shakes;
//   - a housing that hugs the roller's lower half, and below it the exit chute with its tray and the
//     exit sensor;
//   - the spawn point at the top of the case and the re-drop point in the chute.
namespace DrawMachineGeometry {

inline constexpr float kBodyWidth = 460;
inline constexpr float kBodyHeight = 640;

inline constexpr float kBallRadius = 22;
// Light enough that a shake of 10 (units times mass per second) throws a ball up at 250 units a
// second, heavy enough that the pile stays a pile.
inline constexpr float kBallMass = 0.04f;
inline constexpr float kGravity = -980;  // units per second squared

// The case: inner walls, lid and where the funnel begins.
inline constexpr float kCaseHalfWidth = 180;
inline constexpr float kCaseTop = 250;
inline constexpr float kFunnelTop = -50;

// The roller: centre, radius, and the pocket along the roller's own -x axis.
inline constexpr QPointF kRollerCentre{0, -170};
inline constexpr float kRollerRadius = 70;
// Wider than a ball by 14, so that a lone ball resting by the lips drops in when the slowed roller
// passes, and narrower than two; deep enough that a caught ball lies wholly inside the roller's circle
// and a second one on top of it stands out to be scraped off at the lips. Its mouth is chamfered.
inline constexpr float kPocketHalfWidth = kBallRadius + 7;
inline constexpr float kPocketDepth = 50;
inline constexpr float kPocketChamferDepth = 12;
inline constexpr float kPocketMouthHalfWidth = kPocketHalfWidth + 14;
// Where a caught ball's centre sits, from the roller's centre.
inline constexpr float kPocketBallDistance = kRollerRadius - kPocketDepth + kBallRadius;
static_assert(kPocketBallDistance + kBallRadius < kRollerRadius, "a caught ball lies inside the roller");
inline constexpr float kPocketSensorRadius = 10;
inline constexpr float kRestRotation = 90;

// The housing around the roller, the lips' angle above the horizontal, and the exit chute.
inline constexpr float kRollerGap = 6;
inline constexpr float kHousingRadius = kRollerRadius + kRollerGap;
inline constexpr float kLipAngle = 25;
inline constexpr float kChuteHalfWidth = 30;
inline constexpr float kTrayY = -300;
// The exit sensor fills the chute from the tray up to here.
inline constexpr float kExitSensorTop = -262;

inline constexpr QPointF kSpawnPoint{0, 220};
inline constexpr QPointF kRedropPoint{0, -270};

// The start dial on the cabinet's front, and its size.
inline constexpr QPointF kDialCentre{160, -250};
inline constexpr float kDialRadius = 44;

// Materials: slippery balls and walls, so that the pile never bridges over the roller.
inline constexpr engine::ShapeMaterial2D kBallMaterial{0, 0.03f, 0.25f, false};  // density from the mass
inline constexpr engine::ShapeMaterial2D kCaseMaterial{0, 0.03f, 0.1f, false};
inline constexpr engine::ShapeMaterial2D kRollerMaterial{0, 0.3f, 0.05f, false};
inline constexpr engine::ShapeMaterial2D kSensorMaterial{0, 0, 0, true};

// The inner outline of the case, funnel, housing, chute and tray, clockwise (it keeps balls in).
std::vector<QPointF> CaseOutline();
// The roller's outline with its pocket, counter-clockwise about the roller's centre (at rotation 0).
std::vector<QPointF> RollerOutline();

// Shapes on the bodies; the case, the exit sensor: bodies at the world's origin; the roller: a body at
// the roller's centre; a ball: a body at its centre.
void AddCaseShapes(b2Body* body);
void AddExitSensorShapes(b2Body* body);
void AddRollerShapes(b2Body* body);
void AddBallShapes(b2Body* body);

// Whether a point lies in the machine's inside: the case, the gap around the roller, the chute.
bool InsideMachine(QPointF world, float margin = 0);
// Whether a ball's centre lies where a ball can be with the roller at `rollerRotation`: inside the
// outline and, within the roller's circle, only in its pocket.
bool WhereABallCanBe(QPointF world, float rollerRotation);
// Whether a ball's centre lies inside the closed part of the machine above the roller (not in the
// housing gap, the pocket, the chute or the exit).
bool InsideCase(QPointF world);

}  // namespace DrawMachineGeometry

}  // namespace shop
