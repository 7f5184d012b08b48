/*
 * Leads the player through the recall as a chain of dialogs, each opened by accepting the one
 * before. Two yes/no steps end in ProcessRecall2, which books the refund, plates two items, has
 * the boxes of this kind destroyed and then shows the claim dialog. That last dialog can outlive
 * the box, so its callback works on a copied amount and looks up the dialog and the hub again.
 * Declining either step changes nothing and shows a notice.
 */
#include "automation/lootbox/LootBox.h"

#include <algorithm>

#include <QQmlComponent>
#include <QQmlEngine>

#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/wallet/ClaimFlight.h"
#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "shell/dialog/ConfirmPopup.h"

namespace automation {

namespace {

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

}  // namespace

core::UInt128 LootBox::CalculateRefundRice() const {
  return LootBoxRules::RecallRefundRice(cooltimeTotalMsec.ToLong(), rewardGem.ToLong());
}

void LootBox::OpenLootBox() {
  OpenRecallStep("\\리콜 안내문 본문 1단계", &LootBox::ProcessRecall);
}

void LootBox::ProcessRecall() {
  OpenRecallStep("\\리콜 안내문 본문 2단계", &LootBox::ProcessRecall2);
}

// Both steps share this dialog and differ in the body text and in the method run on acceptance.
void LootBox::OpenRecallStep(const char* bodyReference, void (LootBox::*onAccept)()) {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // The box may be destroyed while the dialog is open; the QPointer then turns null and the answer
  // is dropped.
  QPointer<LootBox> self(this);
  dialog->OpenYesNoImagePopup(
      Text("\\중요 공지"), QString::fromLatin1(kRecallSprite), Text(bodyReference, {CalculateRefundRice()}),
      Text("\\수락"), Text("\\거절"),
      [self, onAccept] {
        if (self) (self.data()->*onAccept)();
      },
      [self] {
        if (self) self->ProcessNoRecall();
      });
}

void LootBox::ProcessRecall2() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  // Worked out once while the box still exists, so the booked, the displayed and the claimed
  // amount are the same number.
  const core::UInt128 refund = CalculateRefundRice();
  // Pending first, so that a quit before the claim still pays it at the next start.
  hub->AddPendingRice(refund);
  // A last level below 1 is raised to 1, so the player gets two items of level 1 in that case.
  const int level = std::max(1, hub->LastKelmoLevel());
  hub->SpawnPlatedKelmo(level);
  hub->SpawnPlatedKelmo(level);
  // This box goes with the others of its kind; nothing below may touch it.
  if (board::ISpecialFeaturesGroup* bar = hub->SpecialFeatureGroup()) bar->DestroyAllLootBox1s();

  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  dialog->OpenRiceClaimPopup(
      Text("\\리콜 안내문 본문 3단계"), QString::fromStdString(core::CompositeFormat("+{0:n0}", {refund})),
      [refund] {
        platform::IPlatformConfirmPopup* claim = shell::ConfirmPopup::Instance.Get();
        board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
        // The image is asked for while the dialog is still open, as the icon launched after Close
        // needs it.
        QObject* claimImage = claim ? claim->ClaimImageGameObject() : nullptr;
        if (claim) claim->Close();
        if (!hub) return;
        QQuickItem* icon = board::LaunchClaimIcon(*hub, claimImage, QStringLiteral("Sprites/Icons/rice_claim"));
        hub->IncreaseRiceAnimated(refund, icon, online::KelmoLogEntry::Type::RiceAddLootBoxRecallReward, 0);
      },
      Text("\\리콜 최종 확인"), platform::Header::Normal, -1);
}

void LootBox::ProcessNoRecall() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get())
    dialog->Open(
        Text("\\현재 도깨비 상자는 반드시 리콜해야하며, 리콜 후 신제품 도깨비 상자 Du2™를 구매할 수 있습니다."));
}

}  // namespace automation
