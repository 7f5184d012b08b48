#pragma once

#include <array>
#include <memory>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/util/KelmoRandom.h"
#include "engine/Component.h"
#include "engine/physics/PhysicsBody2D.h"
#include "shop/luckydraw/LuckyDrawRules.h"

namespace shop {

// The read-only view of a ball's prize.
class IDrawBallContent {
 public:
  virtual ~IDrawBallContent() = default;
  virtual DrawBallRewardType RewardType() const = 0;
  virtual core::UInt128 RiceReward() const = 0;
  virtual core::UInt128 GemReward() const = 0;
  virtual int KelmoLevel() const = 0;
};

// One ball of the lucky-draw machine: a round body in the machine's physics world with a casing, the
// picture of its prize and a silhouette tint. It sits on the ball template; the machine makes balls
// from it and keeps them under its ball parent while they are in the machine.
//
// Positions are world units (scene units, y up, in the machine's physics frame), rotations degrees
// counter-clockwise, velocities units and degrees per second.
class DrawBall : public engine::Component, public IDrawBallContent {
  Q_OBJECT
  Q_PROPERTY(QColor colorSilhouette MEMBER colorSilhouette)
  // The casing pictures: 0 plain, 1 special.
  Q_PROPERTY(QStringList casingList MEMBER casingList NOTIFY lookChanged)
  Q_PROPERTY(QString riceSprite MEMBER riceSprite)
  Q_PROPERTY(QString gemSprite MEMBER gemSprite)
  Q_PROPERTY(QString freeLuckyDrawTicketSprite MEMBER freeLuckyDrawTicketSprite)
  Q_PROPERTY(QString freeLuckyDrawRefillTicketSprite MEMBER freeLuckyDrawRefillTicketSprite)
  Q_PROPERTY(engine::PhysicsBody2D* rb MEMBER rb)

  // What the template shows.
  Q_PROPERTY(QString imageSprite READ ImageSprite NOTIFY lookChanged)
  Q_PROPERTY(int casingIndex READ CasingIndex NOTIFY lookChanged)
  Q_PROPERTY(QColor imageColor READ ImageColor NOTIFY lookChanged)
  Q_PROPERTY(bool detected READ Detected NOTIFY detectedChanged)

 public:
  explicit DrawBall(QObject* parent = nullptr);
  // The ball component on a made ball item, or null.
  static DrawBall* Of(QObject* item);

  // --- the prize ---
  // Casing first, then the kind, then the argument the kind uses (an item's level capped at the item
  // count), then the picture.
  void SetRewardTypeAndCasing(DrawBallRewardType rewardType, int rewardArg1, int rewardArg2, core::UInt128 rewardArg3);
  DrawBallPreset Prize() const { return {rewardArg1, rewardArg2, rewardArg3, rewardType}; }
  DrawBallRewardType RewardType() const override { return rewardType; }
  void SetRewardType(DrawBallRewardType type) { rewardType = type; }
  int RewardArg1() const { return rewardArg1.ToInt(); }
  int RewardArg2() const { return rewardArg2.ToInt(); }
  core::UInt128 RewardArg3() const { return rewardArg3.ToUInt128(); }
  int KelmoLevel() const override { return rewardArg1.ToInt(); }
  void SetKelmoLevel(int level) { rewardArg1 = core::QelInt(level); }
  int CasingIndex() const { return rewardArg2.ToInt(); }
  void SetCasingIndex(int index);
  core::UInt128 RiceReward() const override { return rewardArg3.ToUInt128(); }
  core::UInt128 GemReward() const override { return rewardArg3.ToUInt128(); }
  core::UInt128 FreeLuckyDrawTicketReward() const { return rewardArg3.ToUInt128(); }
  core::UInt128 FreeLuckyDrawTicketRefillReward() const { return rewardArg3.ToUInt128(); }
  void SetRiceReward(core::UInt128 v) { rewardArg3 = core::QelUInt128(v); }
  void SetGemReward(core::UInt128 v) { rewardArg3 = core::QelUInt128(v); }
  void SetFreeLuckyDrawTicketReward(core::UInt128 v) { rewardArg3 = core::QelUInt128(v); }
  void SetFreeLuckyDrawTicketRefillReward(core::UInt128 v) { rewardArg3 = core::QelUInt128(v); }
  bool IsSpecial() const { return rewardArg2.ToInt() != 0; }
  // The picture of the prize by kind: the item's sprite, or one of the four fixed ones; empty otherwise.
  QString GetImageSprite() const;
  QString ImageSprite() const { return imageSprite; }

  // --- detection ---
  bool Detected() const { return detected; }
  void SetDetected(bool value);

  // --- the silhouette: 0 the plain picture, 1 the full tint ---
  float SilhouetteFactor() const { return silhouetteFactor; }
  void SetSilhouetteFactor(float factor) { UpdateSilhouetteFactor(factor); }
  void UpdateSilhouetteFactor(float factor);
  QColor ImageColor() const;

  // --- the body ---
  void DisableRigidbody();
  void EnableRigidbody();
  core::Vector2 GetRigidbodyLinearVelocity() const;
  float GetRigidbodyAngularVelocity() const;
  float GetRigidbodyRotation() const;
  core::Vector2 GetRigidbodyPosition() const;
  // Body position, the object's local position, velocity, body and object rotation, angular velocity;
  // in this order.
  void SetRigidbodyState(std::array<float, 2> position, std::array<float, 2> localPosition,
                         std::array<float, 2> linearVelocity, float rotation, float angularVelocity);
  // One impulse of length 10 up-left, up or up-right.
  Q_INVOKABLE void ShakeLeft();
  Q_INVOKABLE void ShakeUp();
  Q_INVOKABLE void ShakeRight();

  static constexpr float kShakeImpulse = 10;

  QColor colorSilhouette = QColor::fromRgbF(1, 1, 1, 1);
  QStringList casingList;
  QString riceSprite;
  QString gemSprite;
  QString freeLuckyDrawTicketSprite;
  QString freeLuckyDrawRefillTicketSprite;
  QPointer<engine::PhysicsBody2D> rb;

 signals:
  void lookChanged();
  void detectedChanged();

 protected:
  void Start() override;

 private:
  DrawBallRewardType rewardType = DrawBallRewardType::Kelmo;
  core::QelInt rewardArg1 = 1;
  core::QelInt rewardArg2 = 0;
  core::QelUInt128 rewardArg3 = core::QelUInt128(core::UInt128{});
  QString imageSprite;
  bool detected = false;
  float silhouetteFactor = 0;
};

}  // namespace shop
