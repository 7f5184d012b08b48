#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "save/record/SaveCollections.h"

namespace shop {

// The balls of a lucky-draw machine as the save keeps them: the machine of the lucky-draw scene and the
// lucky-draw shop each own one. The per-ball arrays run in parallel, index i describing one ball; every
// inner array of the three position and velocity lists holds x and y.
struct LuckyDrawMachineSaveData {
  core::QelInt version = 1;                            // 2 when written by the machine, 1 when created by the shop
  core::QelInt spawnInProgress = 0;                    // 1 while the machine was being filled
  save::ArrayOf<core::QelFloat> drawBallRotationList;  // degrees
  save::ArrayOf<core::QelFloat> drawBallRigidbody2DAngularVelocityList;
  save::ArrayOf<core::QelLong> drawBallType;        // the ball's reward kind: item 0, rice 1, gem 2, ticket 3, refill 4
  save::ArrayOf<core::QelInt> drawBallArg1;         // item level
  save::ArrayOf<core::QelInt> drawBallArg2;         // casing: 1 special, 0 normal
  save::ArrayOf<core::QelBigInteger> drawBallArg3;  // amount
  save::ArrayOf<core::QelInt> drawn;                // shop only: 1 once bought
  core::QelFloat rollerRotation = 0.0f;             // degrees
  core::QelFloat rollerRigidbody2DRotationSpeedScale = 1.0f;               // 1, 0.5 or 0.25
  core::QelInt rollerRotating = 0;                                         // 1 while the roller was turning
  core::QelInt rollerRotationDirection = 1;                                // -1 clockwise, 1 counter-clockwise
  save::ArrayOf<save::ArrayOf<core::QelFloat>> drawBallLocalPositionList;  // under the ball parent
  save::ArrayOf<save::ArrayOf<core::QelFloat>> drawBallPositionList;       // world
  save::ArrayOf<save::ArrayOf<core::QelFloat>> drawBallRigidbody2DLinearVelocityList;

  static constexpr auto Fields() {
    using R = LuckyDrawMachineSaveData;
    return std::tuple{
        core::Field<&R::version>{"version"},
        core::Field<&R::spawnInProgress>{"spawnInProgress"},
        core::Field<&R::drawBallRotationList>{"drawBallRotationList"},
        core::Field<&R::drawBallRigidbody2DAngularVelocityList>{"drawBallRigidbody2DAngularVelocityList"},
        core::Field<&R::drawBallType>{"drawBallType"},
        core::Field<&R::drawBallArg1>{"drawBallArg1"},
        core::Field<&R::drawBallArg2>{"drawBallArg2"},
        core::Field<&R::drawBallArg3>{"drawBallArg3"},
        core::Field<&R::drawn>{"drawn"},
        core::Field<&R::rollerRotation>{"rollerRotation"},
        core::Field<&R::rollerRigidbody2DRotationSpeedScale>{"rollerRigidbody2DRotationSpeedScale"},
        core::Field<&R::rollerRotating>{"rollerRotating"},
        core::Field<&R::rollerRotationDirection>{"rollerRotationDirection"},
        core::Field<&R::drawBallLocalPositionList>{"drawBallLocalPositionList"},
        core::Field<&R::drawBallPositionList>{"drawBallPositionList"},
        core::Field<&R::drawBallRigidbody2DLinearVelocityList>{"drawBallRigidbody2DLinearVelocityList"},
    };
  }
};

}  // namespace shop
