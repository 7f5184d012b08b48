/*
 * TargetStep picks the serving item afresh and judges the running order against it and the hub's
 * serving range, while FollowStep walks after the item stored in targetKelmo.
 */
#include "automation/legends/AutoCancelOrderKelmo.h"

#include "automation/legends/LegendToast.h"
#include "board/features/IOrderPlateRect.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"

namespace automation {

namespace {
constexpr int kServingLevel = -3;
constexpr const char* kNoServingText = "\\맥반석 계란맛 켈모이 켈모 주문을 취소했습니다.";
constexpr const char* kOutOfRangeText = "\\맥반석 계란맛 켈모이 지정된 범위 밖의 켈모 주문을 취소했습니다.";
}  // namespace

bool AutoCancelOrderKelmo::IsOrderOutOfAutoServingKelmo(const board::IKelmoSpawner& hub) {
  const board::IOrderPlateRect* order = hub.OrderPlateRect();
  if (!order) return false;
  for (const board::IOrderPlate* plate : order->OrderPlateList()) {
    // Both ends of the range count as inside: with 3 to 7, plates of 3 and 7 pass, while a single
    // plate of 2 or 8 condemns the whole order. Null plates are skipped.
    if (plate && (plate->KelmoLevel() < hub.MinAutoServingLevel() || plate->KelmoLevel() > hub.MaxAutoServingLevel()))
      return true;
  }
  return false;
}

void AutoCancelOrderKelmo::TargetStep(board::IKelmoSpawner& hub) {
  // Cleared first, so an item that is no longer activated stops counting at once; the first
  // activated one in the hub's list wins.
  targetKelmo = nullptr;
  for (board::Kelmo* kelmo : hub.GetKelmoListByLevel(kServingLevel)) {
    if (kelmo->Activated()) {
      targetKelmo = kelmo;
      break;
    }
  }
  board::IOrderPlateRect* order = hub.OrderPlateRect();
  // The target is already set here, so following works without an order too.
  if (!order || !order->Running()) return;
  if (!targetKelmo) {
    LegendToast::Show(kNoServingText);
  } else if (IsOrderOutOfAutoServingKelmo(hub)) {
    LegendToast::Show(kOutOfRangeText);
  } else {
    return;
  }
  // Reached only after one of the two toasts; an order that can be filled has returned above.
  order->TerminateOrder();
  emit cancelled();
}

bool AutoCancelOrderKelmo::FollowStep() {
  if (!targetKelmo || BeingDragged()) return false;
  // Near its friend it stands still; it does not roam while it has one.
  if ((targetKelmo->GetLocalPosition() - GetLocalPosition()).length() > followingDistance) {
    MoveTowards(targetKelmo->GetLocalPosition(), smoothDampSmoothTime, smoothDampFollowSpeed);
  } else {
    CurrentVelocity() = QVector3D();
  }
  return true;
}

}  // namespace automation
