// The main board's popup registry, badges, start-up dialogs and side services, and its plated rewards.
#include <algorithm>
#include <bit>
#include <stdexcept>

#include "board/features/IKelmoLeaderboard.h"
#include "board/features/IPlatedReward.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "shell/behaviours/CanvasGroup.h"

namespace board {

namespace {
constexpr int kMutantIdBitCount = 32;

bool IsNormalLevel(int level) {
  return level >= 1 && level <= core::DataSet::KelmoDataCount;
}
}  // namespace

// --- popup registry ---
// Small popups are wired in the scene. Big popups (the shop, and later the achievements and the book)
// register here as they open; one is open at a time. Generic big popups join once they exist.

bool KelmoSpawner::IsAnyPopupOpen() const {
  return IsBigPopupOpened() || IsSmallPopupOpened();
}

bool KelmoSpawner::IsSmallPopupOpened() const {
  return std::ranges::any_of(smallPopupSubcanvasList, [](const auto& popup) { return popup && popup->IsOpen(); });
}

void KelmoSpawner::OpenBigPopup(QQuickItem* bigPopup) {
  CloseAllBigPopups();
  if (bigPopup) popups.openedBigPopups.emplace_back(bigPopup);
}

void KelmoSpawner::CloseBigPopup(QQuickItem* bigPopup) {
  auto& opened = popups.openedBigPopups;
  const auto it = std::ranges::find_if(opened, [&](const QPointer<QQuickItem>& p) { return p.data() == bigPopup; });
  if (it != opened.end()) opened.erase(it);
}

void KelmoSpawner::CloseAllBigPopups() {
  // A big popup is hidden through its canvas group, its objects stay alive, and it hears its close.
  // Its close handler unregisters it, so walk a copy.
  const std::vector<QPointer<QQuickItem>> opened = popups.openedBigPopups;
  for (const QPointer<QQuickItem>& popup : opened) {
    if (!popup) continue;
    if (auto* group = popup->findChild<shell::CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly))
      shell::CanvasGroupUtil::SetActiveCheap(group, false);
    for (engine::Component* c : popup->findChildren<engine::Component*>(QString(), Qt::FindDirectChildrenOnly)) {
      const int index = c->metaObject()->indexOfMethod("OnClosePopup()");
      if (index >= 0) c->metaObject()->method(index).invoke(c, Qt::DirectConnection);
    }
  }
  popups.isBigPopupClosingTargeted = false;
  popups.openedBigPopups.clear();
}

void KelmoSpawner::CloseAllSmallPopups() {
  // A popup's close may run code that touches the list; walk a copy.
  const QList<QPointer<shell::Subcanvas>> popups = smallPopupSubcanvasList;
  for (const QPointer<shell::Subcanvas>& popup : popups) {
    if (popup) popup->Close();
  }
}

void KelmoSpawner::CloseAllPopups() {
  CloseAllBigPopups();
  CloseAllSmallPopups();
}

QQmlListProperty<shell::Subcanvas> KelmoSpawner::SmallPopupSubcanvasListProperty() {
  using List = QList<QPointer<shell::Subcanvas>>;
  return {this,
          &smallPopupSubcanvasList,
          [](QQmlListProperty<shell::Subcanvas>* p, shell::Subcanvas* popup) {
            static_cast<List*>(p->data)->append(popup);
          },
          [](QQmlListProperty<shell::Subcanvas>* p) { return static_cast<List*>(p->data)->size(); },
          [](QQmlListProperty<shell::Subcanvas>* p, qsizetype i) { return static_cast<List*>(p->data)->at(i).data(); },
          [](QQmlListProperty<shell::Subcanvas>* p) { static_cast<List*>(p->data)->clear(); }};
}

// --- forwarders to the screens beside the board ---

void KelmoSpawner::OpenNewKelmoPopup(int level, bool first, int costumeId,
                                     progression::CostumeEntry* currentCostumeEntry,
                                     progression::LegendKelmoEntry* currentLegendKelmoEntry,
                                     progression::KelmoBookEntry* currentKelmoBookEntry) {
  if (INewKelmoPopup* popup = NewKelmoPopup()) {
    popup->Open(level, first, costumeId, currentCostumeEntry, currentLegendKelmoEntry, currentKelmoBookEntry);
  }
}

// The daily-reward popup refreshes its cells after a reward was taken anywhere.
void KelmoSpawner::UpdateDailyRewardAllButtonStates() {
  if (dailyRewardPopup) dailyRewardPopup->UpdateAllButtonStates();
}
void KelmoSpawner::UpdateDailyRewardPopup() {
  if (dailyRewardPopup) dailyRewardPopup->UpdateAll();
}

// The lab entry of the main scene; a board without it has no way into the lab.
void KelmoSpawner::OpenLabEnterConfirmPopup(const core::LegendKelmoData& targetKelmoData) {
  if (labPopupUtil) labPopupUtil->OpenEnterConfirmPopup(targetKelmoData);
}
void KelmoSpawner::OpenLabEnterConfirmPopup(const core::LabRewardData& targetLabRewardData) {
  if (labPopupUtil) labPopupUtil->OpenEnterConfirmPopup(targetLabRewardData);
}

// The 'new' badges of the shop button and its gem tab: shown while the free product is ready, or, with
// the badge option for videos on, while some rewarded video can be watched.
void KelmoSpawner::UpdateGemShopTabNewImage() {
  const auto& cooldowns = timers.shopProductCooltimeDict;
  const core::ShopProductData* freeProduct = core::Data::freeShopProduct;
  const bool freeCooling = freeProduct && cooldowns.contains(freeProduct->id);
  bool allVideosBusy = true;
  if (const core::DataSet* tables = core::Data::DataSet.get(); tables && tables->ShopProductData_RewardVideo) {
    std::vector<int32_t> seen;
    for (const core::ShopProductData& video : *tables->ShopProductData_RewardVideo) {
      // Each product once, by its first row.
      if (std::ranges::find(seen, video.id.ToInt()) != seen.end()) continue;
      seen.push_back(video.id.ToInt());
      const bool busy =
          cooldowns.contains(video.id) || (rewardVideoProductExhausted && rewardVideoProductExhausted(video));
      if (!busy) {
        allVideosBusy = false;
        break;
      }
    }
  }
  const bool show = !(freeCooling && (!RewardVideoNewImage() || allVideosBusy));
  for (QQuickItem* badge : {shopNewImage.data(), gemShopTabNewImage.data()})
    if (badge) badge->setVisible(show);
}

void KelmoSpawner::UpdateLastTouchTime() {
  if (postprocessingBlur) postprocessingBlur->UpdateLastTouchTime();
}

// The picture is taken after the frame is drawn and goes to the platform's share sheet.
void KelmoSpawner::ShareScreenshot() {
  if (platformScreenshot) platformScreenshot->SharePngByteArrayOnUiThread();
}

void KelmoSpawner::AddActionAtStart(core::ActionQueueContext::Action action) {
  popups.pendingActionListAtStart.push_back(std::move(action));
}

// Platform achievements reach the platform's games service, which the board has no way to yet.
void KelmoSpawner::UnlockPlatformAchievement(std::string_view, int64_t) {}

// --- revealed mutant looks ---

bool KelmoSpawner::SetMutantBitfield(int level, int mutantId) {
  auto& list = KelmoMutantBitfieldList();
  if (!list) list.emplace();
  if (!IsNormalLevel(level)) throw std::out_of_range("level");
  if (mutantId < 1 || mutantId > kMutantIdBitCount) throw std::out_of_range("mutantId");
  if (list->size() < static_cast<size_t>(level)) list->resize(level, 0);
  int32_t& bits = (*list)[level - 1];
  const auto old = static_cast<uint32_t>(bits);
  const uint32_t now = old | (1u << (mutantId - 1));
  if (now == old) return false;
  bits = static_cast<int32_t>(now);
  UpdateCompletedMutantResearchLeaderboard();
  return true;
}

int KelmoSpawner::GetMutantRevealCount(int level) {
  const auto& list = KelmoMutantBitfieldList();
  if (!list) return 0;
  if (!IsNormalLevel(level)) throw std::out_of_range("level");
  if (list->size() < static_cast<size_t>(level)) return 0;
  // A word with its top bit set (mutant id 32) reads as none; the game has eleven mutant looks.
  const int32_t bits = (*list)[level - 1];
  return bits > 0 ? std::popcount(static_cast<uint32_t>(bits)) : 0;
}

void KelmoSpawner::UpdateCompletedMutantResearchLeaderboard() {
  if (!KelmoLeaderboard::Instance) return;
  int64_t total = 0;
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level)
    total += GetMutantRevealCount(level);
  KelmoLeaderboard::Instance->UpdateLeaderboard_CompletedMutantResearch(total);
}

// --- time spent in the background, replayed into the special-features bar ---

void KelmoSpawner::UpdateLootBoxCooltimeUsec(int64_t usec) {
  ISpecialFeaturesGroup* bar = SpecialFeatureGroup();
  if (!bar) return;
  for (ILootBox* box : bar->LootBoxList())
    box->SetCooltimeRemainMsec(box->CooltimeRemainMsec() - core::QelLong(usec / 1000));
}

void KelmoSpawner::UpdateLootBox2CooltimeUsec(int64_t usec) {
  ISpecialFeaturesGroup* bar = SpecialFeatureGroup();
  if (!bar) return;
  for (ILootBox* box : bar->LootBox2List())
    box->SetCooltimeRemainMsec(box->CooltimeRemainMsec() - core::QelLong(usec / 1000));
}

void KelmoSpawner::UpdateAutoMergerCooltimeUsec(int64_t usec) {
  ISpecialFeaturesGroup* bar = SpecialFeatureGroup();
  if (!bar) return;
  for (IAutoMerger* machine : bar->AutoMergerList()) {
    machine->SetCooltimeRemainUsec(machine->CooltimeRemainUsec() - core::QelLong(usec));
  }
}

// --- plated rewards ---
// A plated reward is made from its template under the plated-reward area; a board without them holds
// none and makes none.

namespace {
IPlatedReward* PlatedRewardOf(const QQuickItem* plate) {
  if (!plate) return nullptr;
  if (auto* reward = dynamic_cast<IPlatedReward*>(const_cast<QQuickItem*>(plate))) return reward;
  for (QObject* child : plate->children()) {
    if (auto* reward = dynamic_cast<IPlatedReward*>(child)) return reward;
  }
  return nullptr;
}
}  // namespace

std::vector<IPlatedReward*> KelmoSpawner::GetPlatedRewardList() {
  std::vector<IPlatedReward*> list;
  if (!platedRewardRect) return list;
  // A granted plate leaves the area at once, though its object goes at the end of the frame.
  for (const QQuickItem* plate : platedRewardRect->childItems()) {
    if (IPlatedReward* reward = PlatedRewardOf(plate)) list.push_back(reward);
  }
  return list;
}

IPlatedReward* KelmoSpawner::InstantiatePlatedReward() {
  if (!platedRewardRect || !platedRewardPrefab) return nullptr;
  QQuickItem* plate = engine::Instantiate(platedRewardPrefab, platedRewardRect);
  IPlatedReward* reward = PlatedRewardOf(plate);
  if (plate && !reward) {
    engine::Log::Error(QStringLiteral("The plated-reward template holds no plated reward"));
    engine::Destroy(plate);
  }
  return reward;
}

void KelmoSpawner::SpawnPlatedKelmo(int level) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetLevel(level);
}
void KelmoSpawner::SpawnPlatedRice(core::UInt128 amount) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetRice(amount);
}
void KelmoSpawner::SpawnPlatedGem(core::UInt128 amount) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetGem(amount);
}
void KelmoSpawner::SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetFreeLuckyDrawTicket(amount);
}
void KelmoSpawner::SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetFreeLuckyDrawRefillTicket(amount);
}
void KelmoSpawner::SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) {
  if (IPlatedReward* reward = InstantiatePlatedReward()) reward->SetFreeLuckyDrawDoubleTicket(amount);
}

}  // namespace board
