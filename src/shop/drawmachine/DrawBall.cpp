/*
 * Holds a ball's prize, picture and silhouette tint, and passes body calls on to its physics body.
 * Setting a prize stores its kind and argument, caches the matching picture and emits lookChanged,
 * which makes the template's bindings read the new look. The tint is worked out on reading, from
 * colorSilhouette and the stored factor. Calls on the body do nothing, or return zero, while rb is
 * null.
 */
#include "shop/drawmachine/DrawBall.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QtQuick/QQuickItem>

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"

namespace shop {

namespace {

// Keeps a diagonal push as long as a straight one: 10 * 0.7071 is about 7.07 on each axis, and a
// vector (7.07, 7.07) has length 10.
constexpr float kInverseSqrt2 = 0.70710678f;

}  // namespace

DrawBall::DrawBall(QObject* parent) : engine::Component(parent) {}

// Looks at the object itself, then its direct children, then the whole subtree.
DrawBall* DrawBall::Of(QObject* item) {
  if (!item) return nullptr;
  if (auto* self = qobject_cast<DrawBall*>(item)) return self;
  if (auto* direct = item->findChild<DrawBall*>(QString(), Qt::FindDirectChildrenOnly)) return direct;
  return item->findChild<DrawBall*>();
}

void DrawBall::Start() {
  UpdateSilhouetteFactor(1);
}

// An item stores its capped level in rewardArg1, the other kinds store arg3 in rewardArg3; the
// slot a kind does not use keeps its earlier value.
void DrawBall::SetRewardTypeAndCasing(DrawBallRewardType type, int arg1, int arg2, core::UInt128 arg3) {
  rewardArg2 = core::QelInt(arg2);
  rewardType = type;
  switch (type) {
    case DrawBallRewardType::Kelmo:
      rewardArg1 = core::QelInt(std::min(arg1, core::DataSet::KelmoDataCount));
      break;
    case DrawBallRewardType::Rice:
      SetRiceReward(arg3);
      break;
    case DrawBallRewardType::Gem:
      SetGemReward(arg3);
      break;
    case DrawBallRewardType::FreeLuckyDrawTicket:
      SetFreeLuckyDrawTicketReward(arg3);
      break;
    case DrawBallRewardType::FreeLuckyDrawRefillTicket:
      SetFreeLuckyDrawTicketRefillReward(arg3);
      break;
  }
  // Must follow the switch, since GetImageSprite reads the rewardType and rewardArg1 set above.
  imageSprite = GetImageSprite();
  emit lookChanged();
}

// The cached picture stays valid here because it does not depend on the casing.
void DrawBall::SetCasingIndex(int index) {
  rewardArg2 = core::QelInt(index);
  emit lookChanged();
}

QString DrawBall::GetImageSprite() const {
  switch (rewardType) {
    case DrawBallRewardType::Kelmo: {
      const auto data = core::Data::DataSet;
      if (!data) return {};
      // A level that throws out_of_range, or a null row, gives an empty picture instead of an
      // exception in the caller.
      try {
        const core::KelmoData* row = data->GetKelmoData(rewardArg1.ToInt());
        return row ? QString::fromStdString(row->sprite.ToString()) : QString();
      } catch (const std::out_of_range&) {
        return {};
      }
    }
    case DrawBallRewardType::Rice:
      return riceSprite;
    case DrawBallRewardType::Gem:
      return gemSprite;
    case DrawBallRewardType::FreeLuckyDrawTicket:
      return freeLuckyDrawTicketSprite;
    case DrawBallRewardType::FreeLuckyDrawRefillTicket:
      return freeLuckyDrawRefillTicketSprite;
  }
  return {};
}

void DrawBall::SetDetected(bool value) {
  if (detected == value) return;
  detected = value;
  emit detectedChanged();
}

void DrawBall::UpdateSilhouetteFactor(float factor) {
  silhouetteFactor = std::clamp(factor, 0.0f, 1.0f);
  emit lookChanged();
}

QColor DrawBall::ImageColor() const {
  // Moves each channel from 1 (unchanged) towards its tint: a tint of 0.2 at factor 0.5 gives (0.2
  // - 1) * 0.5 + 1 = 0.6.
  const auto blend = [this](float tint) { return (tint - 1) * silhouetteFactor + 1; };
  return QColor::fromRgbF(blend(colorSilhouette.redF()), blend(colorSilhouette.greenF()),
                          blend(colorSilhouette.blueF()), blend(colorSilhouette.alphaF()));
}

void DrawBall::DisableRigidbody() {
  if (rb) rb->SetSimulated(false);
}

void DrawBall::EnableRigidbody() {
  if (rb) rb->SetSimulated(true);
}

core::Vector2 DrawBall::GetRigidbodyLinearVelocity() const {
  if (!rb) return {};
  const QPointF v = rb->LinearVelocity();
  return {float(v.x()), float(v.y())};
}

float DrawBall::GetRigidbodyAngularVelocity() const {
  return rb ? rb->AngularVelocity() : 0;
}

float DrawBall::GetRigidbodyRotation() const {
  return rb ? rb->Rotation() : 0;
}

core::Vector2 DrawBall::GetRigidbodyPosition() const {
  if (!rb) return {};
  const QPointF p = rb->Position();
  return {float(p.x()), float(p.y())};
}

void DrawBall::SetRigidbodyState(std::array<float, 2> position, std::array<float, 2> localPosition,
                                 std::array<float, 2> linearVelocity, float rotation, float angularVelocity) {
  if (!rb) return;
  QQuickItem* item = rb->Item();
  rb->SetPosition(QPointF(position[0], position[1]));
  engine::PhysicsBody2D::SetLocalPosition(item, QPointF(localPosition[0], localPosition[1]));
  rb->SetLinearVelocity(QPointF(linearVelocity[0], linearVelocity[1]));
  rb->SetRotation(rotation);
  // The body moves its item along; the item keeps the saved local position and takes the rotation.
  engine::PhysicsBody2D::SetLocalPosition(item, QPointF(localPosition[0], localPosition[1]));
  // Item rotation runs clockwise on screen while the body's runs counter-clockwise, so a body at
  // 30 degrees needs an item at -30.
  if (item) item->setRotation(-rotation);
  rb->SetAngularVelocity(angularVelocity);
}

void DrawBall::ShakeLeft() {
  if (rb) rb->AddImpulse(QPointF(-kShakeImpulse * kInverseSqrt2, kShakeImpulse * kInverseSqrt2));
}

void DrawBall::ShakeUp() {
  if (rb) rb->AddImpulse(QPointF(0, kShakeImpulse));
}

void DrawBall::ShakeRight() {
  if (rb) rb->AddImpulse(QPointF(kShakeImpulse * kInverseSqrt2, kShakeImpulse * kInverseSqrt2));
}

}  // namespace shop
