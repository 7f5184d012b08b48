#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesSaved.h"
#include "board/features/ISpecialFeaturesUpgrades.h"
#include "core/masked/Masked.h"
#include "engine/Component.h"

namespace automation {

class AutoMerger;

// The bar beside the board that holds every automatic merge machine and every loot box: it builds
// them from the save at load and from shop purchases, hands their lists to the features that act on
// them, and reads their state back for the save. It also keeps the two upgrades shared by every
// machine, the group size of a tap's fast merge and the most charges a machine holds.
//
// Machines and boxes are copies of three templates, made under `layout`, which lays them out in a row.
class SpecialFeaturesGroup : public engine::Component,
                             public board::ISpecialFeaturesGroup,
                             public board::ISpecialFeaturesSaved,
                             public board::ISpecialFeaturesUpgrades {
  Q_OBJECT
  // Templates: the machine's root carries an AutoMerger; each box's root a component that is a loot box.
  Q_PROPERTY(QQmlComponent* autoMergerTemplate MEMBER autoMergerTemplate)
  Q_PROPERTY(QQmlComponent* lootBoxTemplate MEMBER lootBoxTemplate)
  Q_PROPERTY(QQmlComponent* lootBox2Template MEMBER lootBox2Template)
  // The row the widgets go into.
  Q_PROPERTY(QQuickItem* layout MEMBER layout)
  // The row's spacing: machines overlap once four or more share it.
  Q_PROPERTY(double spacing READ Spacing NOTIFY spacingChanged)
  Q_PROPERTY(int autoMergerCount READ GetAutoMergerCount NOTIFY featuresChanged)

 public:
  // The spacing of the row as three or fewer machines and as four or more share it.
  static constexpr double kWideSpacing = 0;
  static constexpr double kNarrowSpacing = -35;
  static constexpr int kMostWideMachines = 3;

  using engine::Component::Component;

  QPointer<QQmlComponent> autoMergerTemplate;
  QPointer<QQmlComponent> lootBoxTemplate;
  QPointer<QQmlComponent> lootBox2Template;
  QPointer<QQuickItem> layout;

  // --- the lists ---
  std::vector<board::IAutoMerger*> AutoMergerList() const override;
  std::vector<board::ILootBox*> LootBoxList() const override;
  std::vector<board::ILootBox*> LootBox2List() const override;
  // The machines themselves, in creation order; those destroyed meanwhile are left out.
  std::vector<AutoMerger*> AutoMergers() const;

  // --- the shared upgrades ---
  int FastAutoMergerGatherCount() const override { return fastAutoMergerGatherCount.ToInt(); }
  void SetFastAutoMergerGatherCount(int value) override { fastAutoMergerGatherCount = value; }
  int AutoMergerStackCount() const override { return autoMergerStackCount.ToInt(); }
  // At least 1; a lower value is a fault of the caller, logged and raised to 1.
  void SetAutoMergerStackCount(int value) override;

  // --- building ---
  void DestroyAllFeatures() override;
  void DestroyAllLootBox1s() override;
  // One machine per entry of `cooltimeRemainMsecList`, at most as many as there are switches; a total of 0
  // makes them disabled. `stackList` holds an entry per machine made.
  void CreateAutoMergerList(const std::vector<core::QelLong>& cooltimeRemainMsecList,
                            const std::vector<bool>& activatedList, int64_t cooltimeTotalMsec, int gatherCount,
                            const std::vector<core::QelInt>& stackList) override;
  void CreateLootBoxList(const std::vector<core::QelLong>& cooltimeRemainMsecList, int64_t cooltimeTotalMsec,
                         int64_t rewardGem);
  void CreateLootBox2List(const std::vector<core::QelLong>& cooltimeRemainMsecList, int64_t cooltimeTotalMsec,
                          int64_t rewardGem);
  // Shop purchases: every machine takes the new total (keeping what is left of its cooldown, if less) and
  // the new capacity; with none, the first machine is made with a full cooldown and no charge.
  void CreateOrUpdateAutoMerger(int64_t cooltimeTotalMsec, int gatherCount) override;
  void CreateOrUpdateLootBox(int64_t cooltimeTotalMsec) override;
  void CreateOrUpdateLootBox2(int64_t cooltimeTotalMsec) override;
  void UpdateLootBoxReward(int64_t rewardGem) override;
  void UpdateLootBox2Reward(int64_t rewardGem) override;

  // --- reading back, in list order ---
  std::vector<core::QelInt> GetAutoMergerStackCountList() const;
  // Microseconds to whole milliseconds, truncating towards 0.
  std::vector<core::QelLong> GetAutoMergerCooltimeRemainMsecList() const;
  std::vector<core::QelLong> GetLootBoxCooltimeRemainMsecList() const;
  std::vector<core::QelLong> GetLootBox2CooltimeRemainMsecList() const;
  std::vector<bool> GetAutoMergerEnabledList() const;
  // The first machine's or box's values; with none, the starting values of their upgrades.
  int64_t GetAutoMergerCooltimeTotalMsec() const override;
  int GetAutoMergerGatherCount() const override;
  int64_t GetLootBoxCooltimeTotalMsec() const override;
  int64_t GetLootBox2CooltimeTotalMsec() const override;
  int64_t GetLootBoxRewardGem() const override;
  int64_t GetLootBox2RewardGem() const override;
  int GetAutoMergerCount() const override;
  int GetLootBoxCount() const override;
  int GetLootBox2Count() const override;

  // --- the save ---
  board::SpecialFeaturesSaved GatherSaved() const override;
  void ApplySaved(const board::SpecialFeaturesSaved& saved) override;

  double Spacing() const { return spacing; }

 signals:
  void spacingChanged();
  void featuresChanged();
  // A tap's fast merge spent a machine's charge: the sign shows.
  void fastAutoMergeUsed();

 protected:
  void Awake() override;

 private:
  // Loot boxes of one kind: their widgets, or, while the scene has no template for that kind, the saved
  // entries kept as they came so that the next save writes them again.
  struct BoxKind {
    std::vector<QPointer<QObject>> widgets;
    std::vector<board::ILootBox*> boxes;
    std::vector<core::QelLong> parkedRemainMsec;
    int64_t parkedTotalMsec = 0;
    int64_t parkedRewardGem = 0;
    bool parked = false;
  };
  void CreateBoxes(BoxKind& kind, QQmlComponent* boxTemplate, const char* kindName,
                   const std::vector<core::QelLong>& cooltimeRemainMsecList, int64_t cooltimeTotalMsec,
                   int64_t rewardGem);
  void CreateOrUpdateBoxes(BoxKind& kind, QQmlComponent* boxTemplate, const char* kindName, int64_t cooltimeTotalMsec,
                           const char* rewardUpgrade);
  static void ClearBoxes(BoxKind& kind);
  static std::vector<board::ILootBox*> LiveBoxes(const BoxKind& kind);
  static std::vector<core::QelLong> RemainMsecList(const BoxKind& kind);
  static int64_t TotalMsec(const BoxKind& kind, const char* upgrade);
  static int64_t RewardGem(const BoxKind& kind, const char* upgrade);
  // Narrow machines with a tighter row from four on, wide ones with none up to three.
  void LayOutMachines();

  std::vector<QPointer<AutoMerger>> autoMergerList;
  BoxKind lootBoxes;
  BoxKind lootBoxes2;
  core::QelInt fastAutoMergerGatherCount = 0;
  core::QelInt autoMergerStackCount = 1;
  double spacing = kWideSpacing;
};

}  // namespace automation
