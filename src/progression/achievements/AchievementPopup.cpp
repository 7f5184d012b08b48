/*
 * Runs the achievement popup: two tabs of pooled rows, the hub's new-achievement badge, and the
 * popup's place among big popups and back-button actions. Opening goes to the tab used last, and a
 * tab's refill reads the player's state from the hub, builds the row data, grows the pool to fit
 * and hides the surplus rows. The achievement tab's update also refreshes the badge, even while
 * the popup is hidden, as long as that tab was the last one open. lastTabIndex_ ties these paths
 * together, with 0 for achievements and 1 for big-picture goals.
 */
#include "progression/achievements/AchievementPopup.h"

#include <QMetaObject>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "core/text/InstantiateLocalized.h"
#include "engine/Log.h"
#include "progression/achievements/AchievementEntry.h"
#include "progression/achievements/AchievementRules.h"
#include "progression/achievements/BigPictureEntry.h"
#include "progression/features/IKelmoQuizAchievement.h"

namespace progression {

namespace {

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

IKelmoQuizAchievement* Quiz() {
  return IKelmoQuizAchievement::Instance.Get();
}

// The quiz's own reason for the badge; no quiz, no reason.
bool QuizWantsBadge() {
  IKelmoQuizAchievement* quiz = Quiz();
  return quiz && quiz->IsNewImageShow();
}

// cancelFlick belongs to QML's Flickable, which has no public C++ class, so it is called by name.
void CancelFlick(QObject* scrollView) {
  if (scrollView) QMetaObject::invokeMethod(scrollView, "cancelFlick");
}

// Looks one level down only: a child item counts when an Entry is its direct QObject child, and
// other children are passed over. The result follows the order of childItems.
template <class Entry>
std::vector<QPointer<Entry>> GatherUnder(QQuickItem* parent) {
  std::vector<QPointer<Entry>> rows;
  if (!parent) return rows;
  for (QQuickItem* child : parent->childItems())
    if (auto* row = child->findChild<Entry*>(QString(), Qt::FindDirectChildrenOnly)) rows.emplace_back(row);
  return rows;
}

// The pool only grows. On a failed copy the rows made so far stay, and callers fill as many as
// exist: with 10 wanted and 7 made, the first 7 are filled.
template <class Entry>
bool GrowPool(std::vector<QPointer<Entry>>& rows, size_t count, QQmlComponent* rowTemplate, QQuickItem* parent) {
  while (rows.size() < count) {
    Entry* copy = parent ? core::InstantiateLocalized::InstantiateLocalize<Entry>(rowTemplate, parent) : nullptr;
    if (!copy) {
      engine::Log::Error(QStringLiteral("Achievement row template could not be copied"));
      return false;
    }
    rows.emplace_back(copy);
  }
  return true;
}

// The siblings of a list's container are the other lists: only this one shows.
void ShowAlone(QObject* owner) {
  auto* item = qobject_cast<QQuickItem*>(owner);
  if (!item) return;
  if (QQuickItem* parent = item->parentItem())
    for (QQuickItem* sibling : parent->childItems())
      if (sibling != item) sibling->setVisible(false);
  item->setVisible(true);
}

}  // namespace

AchievementPopup::~AchievementPopup() {
  // A newer popup may already have taken the slot, so it is cleared only while it still points
  // here.
  if (board::IAchievementPopup::Instance.Get() == this) board::IAchievementPopup::Instance = nullptr;
}

void AchievementPopup::Awake() {
  board::IAchievementPopup::Instance = this;
  Gather();
  // Rows hold their texts; a new language fills the shown tab again.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      // A hidden popup can skip this, because OnOpenPopup goes through the same tab calls again.
      if (!IsShown()) return;
      if (lastTabIndex_ == 0)
        OpenAchievementTab();
      else
        OpenBigPictureTab();
    });
  }
}

void AchievementPopup::OnDestroy() {
  if (board::IAchievementPopup::Instance.Get() == this) board::IAchievementPopup::Instance = nullptr;
}

void AchievementPopup::Gather() {
  if (gathered_) return;
  // The flag is set even if a container is still null, so both parents must be assigned before the
  // first call; a later call would not pick them up.
  gathered_ = true;
  achievementEntryList_ = GatherUnder<AchievementEntry>(achievementEntryParent);
  bigPictureEntryList_ = GatherUnder<BigPictureEntry>(bigPictureEntryParent);
}

bool AchievementPopup::IsShown() const {
  return canvasGroup && canvasGroup->Alpha() != 0;
}

bool AchievementPopup::BadgeShown() const {
  board::IKelmoSpawner* hub = Hub();
  QQuickItem* badge = hub ? hub->AchievementNewImage() : nullptr;
  return badge && badge->isVisible();
}

void AchievementPopup::SetBadge(bool shown) {
  board::IKelmoSpawner* hub = Hub();
  if (QQuickItem* badge = hub ? hub->AchievementNewImage() : nullptr) badge->setVisible(shown);
}

// --- the achievement tab ---

void AchievementPopup::UpdateAchievementTab(const QString& updateGroupKey) {
  if (lastTabIndex_ != 0) return;
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !core::Data::DataSet) return;
  const std::shared_ptr<board::AchievementRecord5> gathered = hub->AchievementGathered();
  const std::shared_ptr<board::AchievementRecord5> redeemed = hub->AchievementRedeemed();
  if (!gathered || !redeemed) return;
  Gather();
  // A last level of 17 keeps the quiz entry off; 18 turns it on.
  if (IKelmoQuizAchievement* quiz = Quiz()) quiz->ShowQuizEntry(hub->LastKelmoLevel() > 17);

  const core::UInt128 income = gathered->GatheredRiceRate();
  const auto& groups = core::Data::achievementOrderedGroup;
  // Hidden, one group: only that group's check, and a shown badge stays.
  if (!IsShown() && !updateGroupKey.isEmpty()) {
    // This path can only turn the badge on; clearing it is left to the full check below, which
    // runs when the popup is shown or the key is empty.
    if (BadgeShown()) return;
    SetBadge(IsGroupRedeemable(groups, updateGroupKey.toStdString(), *gathered, *redeemed, income) || QuizWantsBadge());
    return;
  }
  bool anyRedeemable = false;
  for (std::string_view key : kGroupKeyArray)
    anyRedeemable = anyRedeemable || IsGroupRedeemable(groups, key, *gathered, *redeemed, income);
  SetBadge(anyRedeemable || QuizWantsBadge());
  // Rows are filled only at non-zero alpha, so the popup has to be visible by the time OnOpenPopup
  // runs for this fill to happen.
  if (!IsShown()) return;

  const std::vector<AchievementRow> rows =
      BuildAchievementRows(groups, *gathered, *redeemed, income, hub->LastKelmoLevel());
  GrowPool(achievementEntryList_, rows.size(), achievementEntryTemplate, achievementEntryParent);
  // The loop covers the whole pool: with 12 pooled and 9 needed, rows 0 to 8 are filled and 9 to
  // 11 hidden.
  for (size_t i = 0; i < achievementEntryList_.size(); ++i) {
    AchievementEntry* entry = achievementEntryList_[i];
    if (!entry) continue;
    if (i < rows.size())
      entry->Fill(static_cast<int>(i), *rows[i].tier, rows[i].gathered, rows[i].redeemable);
    else if (entry->RowActive())
      entry->Hide();
  }
}

void AchievementPopup::ShowList(bool achievements) {
  if (achievementScrollViewRect) achievementScrollViewRect->setVisible(achievements);
  if (bigPictureScrollViewRect) bigPictureScrollViewRect->setVisible(!achievements);
}

void AchievementPopup::OpenAchievementTab() {
  if (!core::Data::DataSet) return;
  ShowList(true);
  // Set before the update, which returns at once while another tab is current.
  lastTabIndex_ = 0;
  emit tabChanged();
  UpdateAchievementTab(QString());
  if (IKelmoQuizAchievement* quiz = Quiz()) {
    quiz->UpdateUI();
    quiz->UpdateRewardText();
  }
}

// --- the big-picture tab ---

void AchievementPopup::OpenBigPictureTab() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  Gather();
  ShowList(false);
  // Without table data the list stays empty, so the tab still opens with its cells hidden.
  std::vector<BigPictureGoal> goals;
  if (const auto& data = core::Data::DataSet; data && data->BigPictureData) {
    const BigPictureState state = ReadBigPictureState(*hub);
    goals = BuildBigPictureGoals(*data->BigPictureData, core::DisplaySettings::Current().CurrentLanguageCode,
                                 [&state](const core::BigPictureData& row) {
                                   return CheckBigPictureCondition(state, row.conditionType, row.condArg1.ToInt());
                                 });
  }
  GrowPool(bigPictureEntryList_, goals.size(), bigPictureEntryTemplate, bigPictureEntryParent);
  for (size_t i = 0; i < bigPictureEntryList_.size(); ++i) {
    BigPictureEntry* cell = bigPictureEntryList_[i];
    if (!cell) continue;
    if (i < goals.size())
      cell->Fill(static_cast<int>(i), goals[i]);
    else
      cell->Hide();
  }
  lastTabIndex_ = 1;
  emit tabChanged();
}

// --- opening and closing ---

void AchievementPopup::OnOpenPopup() {
  Gather();
  if (lastTabIndex_ == 0)
    OpenAchievementTab();
  else
    OpenBigPictureTab();
  board::IKelmoSpawner* hub = Hub();
  // Asked before this popup's own OpenBigPopup, so that call cannot affect the answer; with no hub
  // the signal is still sent.
  if (!hub || !hub->IsBigPopupOpened()) emit bigPopupAppear();
  if (hub && canvasGroup) hub->OpenBigPopup(canvasGroup->Target());
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get()) {
    // Opening twice without a close would otherwise leave two back actions. Token 0 means none is
    // held.
    if (backToken_) back->RemoveAction(backToken_);
    // The action may outlive the popup, so it holds a guarded pointer that becomes null on
    // destruction.
    QPointer<AchievementPopup> self(this);
    backToken_ = back->PushAction([self] {
      if (self) self->Toggle();
    });
  }
}

void AchievementPopup::OnClosePopup() {
  StopScrolling();
  if (board::IKelmoSpawner* hub = Hub(); hub && canvasGroup) hub->CloseBigPopup(canvasGroup->Target());
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get(); back && backToken_)
    back->RemoveAction(backToken_);
  backToken_ = 0;
}

void AchievementPopup::Toggle() {
  if (gameObjectToggle) gameObjectToggle->Toggle();
}

void AchievementPopup::Close() {
  // Toggle on a closed popup would open it, hence the check.
  if (gameObjectToggle && gameObjectToggle->Active()) gameObjectToggle->Toggle();
}

void AchievementPopup::StopScrolling() {
  CancelFlick(achievementScrollView);
  CancelFlick(bigPictureScrollView);
}

void AchievementPopup::OnNewImage() {
  if (!BadgeShown()) SetBadge(true);
}

// --- the lists' scroll views ---

void AchievementScrollView::Enable() {
  // Without an assigned rect the component's own item is the one shown.
  ShowAlone(scrollViewRect ? scrollViewRect.data() : Owner());
  if (achievementPopup) achievementPopup->OpenAchievementTab();
}

void BigPictureScrollView::Enable() {
  ShowAlone(scrollViewRect ? scrollViewRect.data() : Owner());
  if (achievementPopup) achievementPopup->OpenBigPictureTab();
}

}  // namespace progression
