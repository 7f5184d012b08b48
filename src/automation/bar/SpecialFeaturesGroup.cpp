/*
 * Builds, lists, upgrades and removes the widgets of the special-features bar: merge machines and
 * two kinds of loot box. ApplySaved clears the bar and creates widgets from a save; GatherSaved
 * collects the same values again through the getters. Merge machines count in microseconds and the
 * save in milliseconds, so both directions convert. Each loot box kind has its own BoxKind record,
 * which tracks live widgets or, when the bar has no template for them, is parked and keeps just
 * the numbers. The loot box getters therefore test `parked` first, then the live widgets, and last
 * the data tables.
 */
#include "automation/bar/SpecialFeaturesGroup.h"

#include <algorithm>

#include "automation/merger/AutoMerger.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/DataSet.h"
#include "core/text/InstantiateLocalized.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace automation {

namespace {

// The hub's own marker for a disabled cooldown. It is a marker and not a duration, so it must not
// be scaled between units.
constexpr int64_t kCooltimeDisabled = board::KelmoSpawner::COOLTIME_DISABLED;

// The value an upgrade has before anything is bought, used when the bar holds no widget to read it
// from.
int64_t StartingValue(const char* upgrade) {
  return core::DataSet::GetShopProductIdInitialValue(upgrade);
}

// A total of 0 would charge without pause: such a widget is disabled instead.
int64_t TotalOrDisabled(int64_t totalMsec, int64_t unitsPerMsec) {
  // With 1000 units per msec, 5000 msec becomes 5,000,000 µs, while 0 becomes the marker itself,
  // unmultiplied.
  return totalMsec == 0 ? kCooltimeDisabled : totalMsec * unitsPerMsec;
}

// The loot box a widget carries, on its root or one of the root's components.
board::ILootBox* LootBoxOf(QQuickItem* root) {
  // ILootBox is an interface beside the QObject classes, hence dynamic_cast. The root is tried
  // first, then its direct children in order; a box nested deeper is not found, and a null root
  // gives null.
  if (!root) return nullptr;
  if (auto* box = dynamic_cast<board::ILootBox*>(root)) return box;
  for (QObject* child : root->children()) {
    if (auto* box = dynamic_cast<board::ILootBox*>(child)) return box;
  }
  return nullptr;
}

void Remove(QObject* widget) {
  if (!widget) return;
  // The row lays the widget out until it is gone at the end of the step.
  if (auto* item = qobject_cast<QQuickItem*>(widget)) item->setVisible(false);
  engine::Destroy(widget);
}

}  // namespace

// A save has to be applied after this step, because this step would wipe the widgets it made.
void SpecialFeaturesGroup::Awake() {
  // Nothing placed in the scene by hand survives: the save and the shop make every widget.
  DestroyAllFeatures();
}

// --- the lists ---

std::vector<AutoMerger*> SpecialFeaturesGroup::AutoMergers() const {
  std::vector<AutoMerger*> machines;
  machines.reserve(autoMergerList.size());
  // A destroyed machine leaves a null entry in the list, and it is skipped here. Positions in the
  // result can therefore differ from those in autoMergerList, but the order stays the same.
  for (const QPointer<AutoMerger>& machine : autoMergerList) {
    if (machine) machines.push_back(machine);
  }
  return machines;
}

std::vector<board::IAutoMerger*> SpecialFeaturesGroup::AutoMergerList() const {
  // A vector of AutoMerger pointers does not convert to a vector of interface pointers, so they
  // are copied one by one.
  std::vector<board::IAutoMerger*> machines;
  for (AutoMerger* machine : AutoMergers())
    machines.push_back(machine);
  return machines;
}

std::vector<board::ILootBox*> SpecialFeaturesGroup::LiveBoxes(const BoxKind& kind) {
  std::vector<board::ILootBox*> boxes;
  for (size_t i = 0; i < kind.widgets.size(); ++i) {
    // `widgets` and `boxes` run in parallel. A box pointer cannot tell when its object is gone, so
    // the QPointer at the same index answers for it.
    if (kind.widgets[i]) boxes.push_back(kind.boxes[i]);
  }
  return boxes;
}

std::vector<board::ILootBox*> SpecialFeaturesGroup::LootBoxList() const {
  return LiveBoxes(lootBoxes);
}

std::vector<board::ILootBox*> SpecialFeaturesGroup::LootBox2List() const {
  return LiveBoxes(lootBoxes2);
}

// --- the shared upgrades ---

void SpecialFeaturesGroup::SetAutoMergerStackCount(int value) {
  // A value of 0 or less is logged and stored as 1: -3 becomes 1.
  if (value <= 0) engine::Log::Error(QStringLiteral("Gotcha!!!"));
  autoMergerStackCount = std::max(value, 1);
}

// --- building ---

void SpecialFeaturesGroup::DestroyAllFeatures() {
  // The records are emptied before the widgets are removed. Destruction comes later than this
  // call, so the QPointers would still be set and the doomed widgets would go on being counted.
  // Going through the layout's children also removes items that were never in a list.
  autoMergerList.clear();
  ClearBoxes(lootBoxes);
  ClearBoxes(lootBoxes2);
  if (layout) {
    for (QQuickItem* child : layout->childItems())
      Remove(child);
  }
  emit featuresChanged();
}

void SpecialFeaturesGroup::DestroyAllLootBox1s() {
  // Copied first, because ClearBoxes empties the record that the loop needs. Parked boxes of this
  // kind are dropped too; the second kind is left alone.
  std::vector<QPointer<QObject>> widgets = lootBoxes.widgets;
  ClearBoxes(lootBoxes);
  for (const QPointer<QObject>& widget : widgets)
    Remove(widget);
  emit featuresChanged();
}

void SpecialFeaturesGroup::ClearBoxes(BoxKind& kind) {
  // A fresh record also resets `parked`, so the next CreateBoxes looks at the template again.
  kind = BoxKind{};
}

void SpecialFeaturesGroup::CreateAutoMergerList(const std::vector<core::QelLong>& cooltimeRemainMsecList,
                                                const std::vector<bool>& activatedList, int64_t cooltimeTotalMsec,
                                                int gatherCount, const std::vector<core::QelInt>& stackList) {
  // Entry i of the three lists describes one machine, so the shortest list sets how many are made.
  // With 3 cooldowns, 3 flags and 2 charge counts, 2 machines are made and the log says 1 of 3.
  const size_t count = std::min({cooltimeRemainMsecList.size(), activatedList.size(), stackList.size()});
  if (count < std::min(cooltimeRemainMsecList.size(), activatedList.size())) {
    engine::Log::Error(QStringLiteral("Automatic merge machines without a charge count are not made (%1 of %2)")
                           .arg(std::min(cooltimeRemainMsecList.size(), activatedList.size()) - count)
                           .arg(std::min(cooltimeRemainMsecList.size(), activatedList.size())));
  }
  for (size_t i = 0; i < count; ++i) {
    auto* machine = core::InstantiateLocalized::InstantiateLocalize<AutoMerger>(autoMergerTemplate, layout);
    if (!machine) {
      engine::Log::Error(QStringLiteral("The automatic merge machine template made no machine"));
      return;
    }
    machine->bar.Set(static_cast<board::ISpecialFeaturesGroup*>(this));
    // Saved in msec, kept in µs: 2500 becomes 2,500,000.
    machine->cooltimeRemainUsec = cooltimeRemainMsecList[i] * core::QelLong(1000);
    machine->cooltimeTotalUsec = TotalOrDisabled(cooltimeTotalMsec, 1000);
    machine->maxGatherCountCapacity = gatherCount;
    machine->SetActivated(activatedList[i]);
    machine->SetStack(stackList[i]);
    // The bar passes the machine's signal on as its own, so a listener connects once to the bar
    // and not to each machine.
    connect(machine, &AutoMerger::fastMergeUsed, this, &SpecialFeaturesGroup::fastAutoMergeUsed);
    autoMergerList.emplace_back(machine);
  }
  // Done after the loop because the width of every machine depends on the final number of them.
  LayOutMachines();
  emit featuresChanged();
}

void SpecialFeaturesGroup::LayOutMachines() {
  const std::vector<AutoMerger*> machines = AutoMergers();
  // Exactly kMostWideMachines machines still stay wide; one more makes all of them narrow. Loot
  // boxes do not count towards this.
  const bool narrow = machines.size() > static_cast<size_t>(kMostWideMachines);
  for (AutoMerger* machine : machines) {
    if (narrow) {
      machine->MakeNarrow();
    } else {
      machine->MakeWide();
    }
  }
  const double newSpacing = narrow ? kNarrowSpacing : kWideSpacing;
  // The new value is one of two constants, so an exact comparison is enough, and the signal is
  // sent only when the spacing really changes.
  if (newSpacing == spacing) return;
  spacing = newSpacing;
  emit spacingChanged();
}

void SpecialFeaturesGroup::CreateBoxes(BoxKind& kind, QQmlComponent* boxTemplate, const char* kindName,
                                       const std::vector<core::QelLong>& cooltimeRemainMsecList,
                                       int64_t cooltimeTotalMsec, int64_t rewardGem) {
  // An empty list changes nothing: no parking, no signal.
  if (cooltimeRemainMsecList.empty()) return;
  // Once parked, a kind stays parked until its record is cleared, even if a template is there by
  // then. The getters read just the parked numbers in that state, so a widget made now would be
  // missing from the save.
  if (!boxTemplate || kind.parked) {
    // No widget to show them in: kept as they are, for the next save.
    if (!kind.parked) {
      engine::Log::Info(QStringLiteral("The bar has no template for %1 loot boxes; they are kept unopened")
                            .arg(QLatin1String(kindName)));
    }
    kind.parked = true;
    // Appended, not replaced: parking {1000, 2000} and then {3000} keeps three boxes. The total
    // and the reward are shared by the kind, so the latest call sets them.
    kind.parkedRemainMsec.insert(kind.parkedRemainMsec.end(), cooltimeRemainMsecList.begin(),
                                 cooltimeRemainMsecList.end());
    kind.parkedTotalMsec = TotalOrDisabled(cooltimeTotalMsec, 1);
    kind.parkedRewardGem = rewardGem;
    emit featuresChanged();
    return;
  }
  for (const core::QelLong& remainMsec : cooltimeRemainMsecList) {
    QQuickItem* widget = core::InstantiateLocalized::InstantiateLocalize(boxTemplate, layout);
    board::ILootBox* box = LootBoxOf(widget);
    // A template that made nothing and a widget that carries no loot box both end here; Remove
    // accepts null, so one branch serves both.
    if (!box) {
      engine::Log::Error(QStringLiteral("The %1 loot box template made no loot box").arg(QLatin1String(kindName)));
      Remove(widget);
      return;
    }
    box->SetCooltimeRemainMsec(remainMsec);
    box->SetCooltimeTotalMsec(TotalOrDisabled(cooltimeTotalMsec, 1));
    box->SetRewardGem(rewardGem);
    // These two vectors must grow together, since LiveBoxes pairs them by index.
    kind.widgets.emplace_back(widget);
    kind.boxes.push_back(box);
  }
  emit featuresChanged();
}

void SpecialFeaturesGroup::CreateLootBoxList(const std::vector<core::QelLong>& cooltimeRemainMsecList,
                                             int64_t cooltimeTotalMsec, int64_t rewardGem) {
  CreateBoxes(lootBoxes, lootBoxTemplate, "first-kind", cooltimeRemainMsecList, cooltimeTotalMsec, rewardGem);
}

void SpecialFeaturesGroup::CreateLootBox2List(const std::vector<core::QelLong>& cooltimeRemainMsecList,
                                              int64_t cooltimeTotalMsec, int64_t rewardGem) {
  CreateBoxes(lootBoxes2, lootBox2Template, "second-kind", cooltimeRemainMsecList, cooltimeTotalMsec, rewardGem);
}

void SpecialFeaturesGroup::CreateOrUpdateAutoMerger(int64_t cooltimeTotalMsec, int gatherCount) {
  const std::vector<AutoMerger*> machines = AutoMergers();
  if (machines.empty()) {
    // The first purchase makes one active machine with its full cooldown ahead of it and no
    // charges.
    CreateAutoMergerList({core::QelLong(cooltimeTotalMsec)}, {true}, cooltimeTotalMsec, gatherCount, {core::QelInt(0)});
    return;
  }
  const core::QelLong totalUsec = TotalOrDisabled(cooltimeTotalMsec, 1000);
  for (AutoMerger* machine : machines) {
    machine->cooltimeTotalUsec = totalUsec;
    // Shortening the total must not leave a longer wait than the new total. Going from 60 s to 40
    // s, a machine with 55 s left drops to 40 s and one with 10 s left keeps its 10 s.
    machine->cooltimeRemainUsec = std::min(machine->cooltimeRemainUsec, totalUsec);
    machine->maxGatherCountCapacity = gatherCount;
  }
}

void SpecialFeaturesGroup::CreateOrUpdateBoxes(BoxKind& kind, QQmlComponent* boxTemplate, const char* kindName,
                                               int64_t cooltimeTotalMsec, const char* rewardUpgrade) {
  const std::vector<board::ILootBox*> boxes = LiveBoxes(kind);
  // Upgrades reach parked boxes as well: the kept numbers get the new total and the same cap on
  // the time left, so they are right when saved.
  if (kind.parked) {
    kind.parkedTotalMsec = cooltimeTotalMsec;
    for (core::QelLong& remain : kind.parkedRemainMsec)
      remain = std::min(remain, core::QelLong(cooltimeTotalMsec));
    return;
  }
  if (boxes.empty()) {
    // The first box starts with a full cooldown and the table's initial reward. CreateBoxes may
    // still park it if the bar has no template.
    CreateBoxes(kind, boxTemplate, kindName, {core::QelLong(cooltimeTotalMsec)}, cooltimeTotalMsec,
                StartingValue(rewardUpgrade));
    return;
  }
  for (board::ILootBox* box : boxes) {
    box->SetCooltimeTotalMsec(cooltimeTotalMsec);
    box->SetCooltimeRemainMsec(std::min(box->CooltimeRemainMsec(), core::QelLong(cooltimeTotalMsec)));
  }
}

void SpecialFeaturesGroup::CreateOrUpdateLootBox(int64_t cooltimeTotalMsec) {
  CreateOrUpdateBoxes(lootBoxes, lootBoxTemplate, "first-kind", cooltimeTotalMsec, "lootBoxRewardAmount");
}

void SpecialFeaturesGroup::CreateOrUpdateLootBox2(int64_t cooltimeTotalMsec) {
  CreateOrUpdateBoxes(lootBoxes2, lootBox2Template, "second-kind", cooltimeTotalMsec, "lootBox2RewardAmount");
}

void SpecialFeaturesGroup::UpdateLootBoxReward(int64_t rewardGem) {
  for (board::ILootBox* box : LootBoxList())
    box->SetRewardGem(rewardGem);
  // Parked boxes have no widget in the list above, so their shared reward is set separately.
  if (lootBoxes.parked) lootBoxes.parkedRewardGem = rewardGem;
}

void SpecialFeaturesGroup::UpdateLootBox2Reward(int64_t rewardGem) {
  for (board::ILootBox* box : LootBox2List())
    box->SetRewardGem(rewardGem);
  if (lootBoxes2.parked) lootBoxes2.parkedRewardGem = rewardGem;
}

// --- reading back ---

std::vector<core::QelInt> SpecialFeaturesGroup::GetAutoMergerStackCountList() const {
  std::vector<core::QelInt> list;
  // The three per-machine getters all walk AutoMergers(), so their lists have equal length and
  // order, as CreateAutoMergerList needs when it reads them back.
  for (AutoMerger* machine : AutoMergers())
    list.push_back(machine->Stack());
  return list;
}

std::vector<core::QelLong> SpecialFeaturesGroup::GetAutoMergerCooltimeRemainMsecList() const {
  std::vector<core::QelLong> list;
  for (AutoMerger* machine : AutoMergers())
    list.push_back(machine->cooltimeRemainUsec / core::QelLong(1000));
  return list;
}

std::vector<core::QelLong> SpecialFeaturesGroup::RemainMsecList(const BoxKind& kind) {
  // The parked times go back out as they were taken in, so boxes that were never shown outlast any
  // number of saves and loads.
  if (kind.parked) return kind.parkedRemainMsec;
  std::vector<core::QelLong> list;
  for (board::ILootBox* box : LiveBoxes(kind))
    list.push_back(box->CooltimeRemainMsec());
  return list;
}

std::vector<core::QelLong> SpecialFeaturesGroup::GetLootBoxCooltimeRemainMsecList() const {
  return RemainMsecList(lootBoxes);
}

std::vector<core::QelLong> SpecialFeaturesGroup::GetLootBox2CooltimeRemainMsecList() const {
  return RemainMsecList(lootBoxes2);
}

std::vector<bool> SpecialFeaturesGroup::GetAutoMergerEnabledList() const {
  std::vector<bool> list;
  for (AutoMerger* machine : AutoMergers())
    list.push_back(machine->IsActivated());
  return list;
}

int64_t SpecialFeaturesGroup::GetAutoMergerCooltimeTotalMsec() const {
  const std::vector<AutoMerger*> machines = AutoMergers();
  // Creation and upgrades give all machines the same total, so the first one speaks for the rest.
  // Without machines the table's initial value is returned.
  if (machines.empty()) return StartingValue("autoMergerCooltimeTotalMsec");
  const int64_t totalUsec = machines.front()->cooltimeTotalUsec.ToLong();
  // A disabled machine is written as the total that made it so, and comes back disabled.
  return totalUsec == kCooltimeDisabled ? 0 : totalUsec / 1000;
}

int SpecialFeaturesGroup::GetAutoMergerGatherCount() const {
  const std::vector<AutoMerger*> machines = AutoMergers();
  return machines.empty() ? static_cast<int>(StartingValue("autoMergerGatherCount"))
                          : machines.front()->maxGatherCountCapacity.ToInt();
}

int64_t SpecialFeaturesGroup::TotalMsec(const BoxKind& kind, const char* upgrade) {
  // A parked kind that is disabled returns the marker here. On loading it passes TotalOrDisabled
  // with a factor of 1 and comes out unchanged, so it stays disabled.
  if (kind.parked) return kind.parkedTotalMsec;
  const std::vector<board::ILootBox*> boxes = LiveBoxes(kind);
  return boxes.empty() ? StartingValue(upgrade) : boxes.front()->CooltimeTotalMsec().ToLong();
}

int64_t SpecialFeaturesGroup::RewardGem(const BoxKind& kind, const char* upgrade) {
  if (kind.parked) return kind.parkedRewardGem;
  const std::vector<board::ILootBox*> boxes = LiveBoxes(kind);
  return boxes.empty() ? StartingValue(upgrade) : boxes.front()->RewardGem().ToLong();
}

int64_t SpecialFeaturesGroup::GetLootBoxCooltimeTotalMsec() const {
  return TotalMsec(lootBoxes, "lootBoxCooltimeTotalMsec");
}

int64_t SpecialFeaturesGroup::GetLootBox2CooltimeTotalMsec() const {
  return TotalMsec(lootBoxes2, "lootBox2CooltimeTotalMsec");
}

int64_t SpecialFeaturesGroup::GetLootBoxRewardGem() const {
  return RewardGem(lootBoxes, "lootBoxRewardAmount");
}

int64_t SpecialFeaturesGroup::GetLootBox2RewardGem() const {
  return RewardGem(lootBoxes2, "lootBox2RewardAmount");
}

int SpecialFeaturesGroup::GetAutoMergerCount() const {
  return static_cast<int>(AutoMergers().size());
}

int SpecialFeaturesGroup::GetLootBoxCount() const {
  // Parked boxes count as owned although the bar shows none of them.
  return lootBoxes.parked ? static_cast<int>(lootBoxes.parkedRemainMsec.size())
                          : static_cast<int>(LiveBoxes(lootBoxes).size());
}

int SpecialFeaturesGroup::GetLootBox2Count() const {
  return lootBoxes2.parked ? static_cast<int>(lootBoxes2.parkedRemainMsec.size())
                           : static_cast<int>(LiveBoxes(lootBoxes2).size());
}

// --- the save ---

board::SpecialFeaturesSaved SpecialFeaturesGroup::GatherSaved() const {
  board::SpecialFeaturesSaved saved;
  saved.autoMergerCooltimeRemainMsecList = GetAutoMergerCooltimeRemainMsecList();
  saved.autoMergerStackCountList = GetAutoMergerStackCountList();
  saved.autoMergerActivatedList = GetAutoMergerEnabledList();
  saved.autoMergerCooltimeTotalMsec = GetAutoMergerCooltimeTotalMsec();
  saved.autoMergerGatherCount = GetAutoMergerGatherCount();
  saved.lootBoxCooltimeRemainMsecList = GetLootBoxCooltimeRemainMsecList();
  saved.lootBoxCooltimeTotalMsec = GetLootBoxCooltimeTotalMsec();
  saved.lootBoxRewardGem = GetLootBoxRewardGem();
  saved.lootBox2CooltimeRemainMsecList = GetLootBox2CooltimeRemainMsecList();
  saved.lootBox2CooltimeTotalMsec = GetLootBox2CooltimeTotalMsec();
  saved.lootBox2RewardGem = GetLootBox2RewardGem();
  saved.fastAutoMergerGatherCount = FastAutoMergerGatherCount();
  saved.autoMergerStackCount = AutoMergerStackCount();
  return saved;
}

void SpecialFeaturesGroup::ApplySaved(const board::SpecialFeaturesSaved& saved) {
  // The create functions add to what is there, so without clearing first a second load would
  // double the bar. A kind whose saved list is empty gets no widget, and its saved total and
  // reward are then not kept: the getters return the table values.
  DestroyAllFeatures();
  CreateAutoMergerList(saved.autoMergerCooltimeRemainMsecList, saved.autoMergerActivatedList,
                       saved.autoMergerCooltimeTotalMsec, saved.autoMergerGatherCount, saved.autoMergerStackCountList);
  CreateLootBoxList(saved.lootBoxCooltimeRemainMsecList, saved.lootBoxCooltimeTotalMsec, saved.lootBoxRewardGem);
  CreateLootBox2List(saved.lootBox2CooltimeRemainMsecList, saved.lootBox2CooltimeTotalMsec, saved.lootBox2RewardGem);
  SetFastAutoMergerGatherCount(saved.fastAutoMergerGatherCount);
  // Goes through the setter, so a save holding 0 is logged and raised to 1.
  SetAutoMergerStackCount(saved.autoMergerStackCount);
}

}  // namespace automation
