#pragma once

#include "automation/lootbox/LootBoxBase.h"
#include "core/numbers/UInt128.h"

namespace automation {

// The first loot box, taken back from the players: it is always ready, and opening it leads through a
// three-step recall that refunds the rice spent on its two upgrades, plates two items of the highest
// level reached and removes every box of its kind from the bar. Declining only explains that the
// recall is a must.
class LootBox : public LootBoxBase {
  Q_OBJECT

 public:
  using LootBoxBase::LootBoxBase;

  // The picture of the recall dialog.
  static constexpr const char* kRecallSprite = "Sprites/Icons/shop_item_006";

  // The open control: the recall's first step.
  Q_INVOKABLE void OpenLootBox();
  void Open() override { OpenLootBox(); }
  // The rice the recall hands back for the box's upgrades as they stand now.
  core::UInt128 CalculateRefundRice() const;

 protected:
  bool AlwaysReady() const override { return true; }

 private:
  void ProcessRecall();
  void ProcessRecall2();
  void ProcessNoRecall();
  // The yes/no dialog of the first two steps.
  void OpenRecallStep(const char* bodyReference, void (LootBox::*onAccept)());
};

}  // namespace automation
