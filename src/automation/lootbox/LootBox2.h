#pragma once

#include "automation/lootbox/LootBoxBase.h"

namespace automation {

// The live loot box: once its cooldown has run out, opening it pays its gems with an icon that flies
// to the gem counter and sends a burst of level-1 items to the production lines, which adds between
// half and five times each line's capacity to its stock. Then the cooldown starts over.
class LootBox2 : public LootBoxBase {
  Q_OBJECT
  // The picture the flying gem starts from, and the template of the flying gem.
  Q_PROPERTY(QQuickItem* rewardGemImage MEMBER rewardGemImage)
  Q_PROPERTY(QQmlComponent* rewardGemPrefab MEMBER rewardGemPrefab)

 public:
  using LootBoxBase::LootBoxBase;

  // The open control, also used by the automatic opener; both reach it only while the box is ready.
  Q_INVOKABLE void OpenLootBox2();
  void Open() override { OpenLootBox2(); }

  QPointer<QQuickItem> rewardGemImage;
  QPointer<QQmlComponent> rewardGemPrefab;

 protected:
  bool AlwaysReady() const override { return false; }

 private:
  QQuickItem* LaunchRewardGem();
  void SendParticleToLines();
};

}  // namespace automation
