#include "shop/drawmachine/DrawMachineGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>
#include <QtGui/QPolygonF>

#include "engine/physics/PhysicsWorld2D.h"

namespace shop::DrawMachineGeometry {

namespace {

constexpr float kArcStepDegrees = 5;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

float Degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

QPointF OnCircle(QPointF centre, float radius, float degrees) {
  return {centre.x() + radius * std::cos(Radians(degrees)), centre.y() + radius * std::sin(Radians(degrees))};
}

// Points of an arc from `from` to `to` degrees (either way), both ends included.
void AppendArc(std::vector<QPointF>& points, QPointF centre, float radius, float from, float to) {
  const int steps = std::max(1, int(std::ceil(std::abs(to - from) / kArcStepDegrees)));
  for (int i = 0; i <= steps; ++i)
    points.push_back(OnCircle(centre, radius, from + (to - from) * float(i) / float(steps)));
}

// The angle below the roller's centre where the housing meets the chute's walls.
float ChuteAngle() {
  return Degrees(std::acos(kChuteHalfWidth / kHousingRadius));
}

}  // namespace

std::vector<QPointF> CaseOutline() {
  const float chute = ChuteAngle();
  std::vector<QPointF> points;
  points.push_back({-kCaseHalfWidth, kCaseTop});
  points.push_back({kCaseHalfWidth, kCaseTop});
  points.push_back({kCaseHalfWidth, kFunnelTop});
  AppendArc(points, kRollerCentre, kHousingRadius, kLipAngle, -chute);
  points.push_back({kChuteHalfWidth, kTrayY});
  points.push_back({-kChuteHalfWidth, kTrayY});
  AppendArc(points, kRollerCentre, kHousingRadius, -180 + chute, -180 - kLipAngle);
  points.push_back({-kCaseHalfWidth, kFunnelTop});
  return points;
}

std::vector<QPointF> RollerOutline() {
  const float mouth = Degrees(std::asin(kPocketMouthHalfWidth / kRollerRadius));
  const float bottomCentre = kRollerRadius - kPocketDepth + kPocketHalfWidth;
  const float wallEnd = kRollerRadius - kPocketChamferDepth;
  std::vector<QPointF> points;
  // Round the rim from the pocket's lower lip to its upper one.
  AppendArc(points, {0, 0}, kRollerRadius, 180 + mouth, 540 - mouth);
  // Down the upper chamfer and wall, round the bottom, back up the lower wall and chamfer.
  points.push_back({-wallEnd, kPocketHalfWidth});
  AppendArc(points, {-bottomCentre, 0}, kPocketHalfWidth, 90, -90);
  points.push_back({-wallEnd, -kPocketHalfWidth});
  return points;
}

void AddCaseShapes(b2Body* body) {
  engine::PhysicsShapes2D::AddLoop(body, CaseOutline(), kCaseMaterial);
  // Solid blocks behind the lid and the walls: a ball squeezed against them (two balls made at the
  // spawn point within a moment) is pushed back in, never through.
  constexpr float kBlock = 40;
  engine::PhysicsShapes2D::AddBox(body, {0, kCaseTop + kBlock}, {kCaseHalfWidth + 2 * kBlock, kBlock}, kCaseMaterial);
  const float wallHalfHeight = (kCaseTop - kFunnelTop) / 2;
  for (float side : {-1.0f, 1.0f})
    engine::PhysicsShapes2D::AddBox(body, {side * (kCaseHalfWidth + kBlock), kFunnelTop + wallHalfHeight},
                                    {kBlock, wallHalfHeight}, kCaseMaterial);
}

void AddExitSensorShapes(b2Body* body) {
  const float half = (kExitSensorTop - kTrayY) / 2;
  engine::PhysicsShapes2D::AddBox(body, {0, kTrayY + half}, {kChuteHalfWidth, half}, kSensorMaterial);
}

void AddRollerShapes(b2Body* body) {
  engine::PhysicsShapes2D::AddLoop(body, RollerOutline(), kRollerMaterial);
  engine::PhysicsShapes2D::AddCircle(body, {-kPocketBallDistance, 0}, kPocketSensorRadius, kSensorMaterial);
}

void AddBallShapes(b2Body* body) {
  engine::ShapeMaterial2D material = kBallMaterial;
  const float radiusMetres = engine::PhysicsWorld2D::ToMetres(kBallRadius);
  material.density = kBallMass / (std::numbers::pi_v<float> * radiusMetres * radiusMetres);
  engine::PhysicsShapes2D::AddCircle(body, {0, 0}, kBallRadius, material);
  if (body) body->SetBullet(true);
}

bool InsideMachine(QPointF p, float margin) {
  std::vector<QPointF> outline = CaseOutline();
  const QPolygonF polygon(QList<QPointF>(outline.begin(), outline.end()));
  if (!polygon.containsPoint(p, Qt::OddEvenFill)) return false;
  if (margin <= 0) return true;
  return polygon.containsPoint(p + QPointF(margin, 0), Qt::OddEvenFill) &&
         polygon.containsPoint(p - QPointF(margin, 0), Qt::OddEvenFill) &&
         polygon.containsPoint(p + QPointF(0, margin), Qt::OddEvenFill) &&
         polygon.containsPoint(p - QPointF(0, margin), Qt::OddEvenFill);
}

bool WhereABallCanBe(QPointF p, float rollerRotation) {
  if (!InsideMachine(p)) return false;
  const QPointF d = p - kRollerCentre;
  if (std::hypot(d.x(), d.y()) >= kRollerRadius) return true;
  // In the roller's own frame the pocket runs along -x.
  const float a = Radians(-rollerRotation);
  const double x = d.x() * std::cos(a) - d.y() * std::sin(a);
  const double y = d.x() * std::sin(a) + d.y() * std::cos(a);
  return x < 0 && std::abs(y) < kPocketHalfWidth + 1;
}

bool InsideCase(QPointF p) {
  if (!InsideMachine(p)) return false;
  const QPointF fromRoller = p - kRollerCentre;
  // Above the funnel's lips and outside the roller's circle.
  const float lipY = float(kRollerCentre.y()) + kHousingRadius * std::sin(Radians(kLipAngle));
  return p.y() > lipY - kBallRadius && std::hypot(fromRoller.x(), fromRoller.y()) > kRollerRadius;
}

}  // namespace shop::DrawMachineGeometry
