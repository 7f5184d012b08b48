/*
 * Runs the frame that the legends share, with Update fixing the order of the steps that subclasses
 * fill in. The goal is sought first, then the legend walks or roams, and the effect comes last, so
 * it works from the position reached in the same frame. Enabling and disabling keep the hub's
 * presence flag in step with the board.
 */
#include "automation/legends/SpecialKelmo.h"

#include "automation/legends/Follow.h"
#include "board/drag/KelmoDrag.h"
#include "board/hub/KelmoSpawner.h"
#include "board/placement/WorldSpace.h"
#include "engine/Time.h"

namespace automation {

board::IKelmoSpawner* SpecialKelmo::Hub() {
  return board::KelmoSpawner::Instance.Get();
}

float SpecialKelmo::FrameSeconds() {
  return static_cast<float>(engine::Time::deltaTime);
}

bool SpecialKelmo::BeingDragged() const {
  const board::KelmoDrag* drag = KelmoDragHandler();
  return Dragged() || (drag && drag->Dragging());
}

void SpecialKelmo::Update() {
  if (!Activated() || Paused()) return;
  UpdateKelmoLookDir();
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  TargetStep(*hub);
  // A true answer from FollowStep ends the test, so a legend with a goal does not roam as well.
  if (!FollowStep() && Roams() && RoamEnabled()) {
    UpdateLocalPositionByRoaming();
    UpdateRoam();
  }
  if (Opaque() && !hub->DisableUpdateTalk()) UpdateTalk();
  UpdateAlphaByPotKelmo();
  EffectStep(*hub);
}

void SpecialKelmo::CustomOnEnable() {
  board::Kelmo::CustomOnEnable();
  // Only a legend on the board itself counts; one shown in a popup or the book does not.
  if (board::IKelmoSpawner* hub = Hub(); hub && IsOnSpawnKelmoRect()) SetPresenceFlag(*hub, true);
}

void SpecialKelmo::CustomOnDisable() {
  if (board::IKelmoSpawner* hub = Hub(); hub && IsOnSpawnKelmoRect()) SetPresenceFlag(*hub, false);
  board::Kelmo::CustomOnDisable();
}

float SpecialKelmo::MoveTowards(QVector3D target, float smoothTimeSec, float maxSpeed) {
  const QVector3D here = GetLocalPosition();
  // The velocity is passed by reference and updated, so the speed carries over to the next frame.
  const QVector3D next = Follow::SmoothDamp(here, target, CurrentVelocity(), smoothTimeSec, maxSpeed, FrameSeconds());
  if (next != here) SetLocalPosition(next);
  return (target - next).length();
}

QVector3D SpecialKelmo::BoardPointOfScene(QPointF scenePoint) const {
  const QVector3D world = board::WorldSpace::ScreenToWorld(scenePoint, Rt());
  QVector3D local = board::WorldSpace::WorldToBoard(world, Holder());
  // MoveTowards measures its distance in three dimensions, so a leftover z would count as way
  // still to go.
  local.setZ(0);
  return local;
}

}  // namespace automation
