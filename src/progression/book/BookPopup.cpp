/*
 * Drives the book's opening, closing and tab switching, and rewrites the open tab's cells from the
 * spawner's state and the data tables. A tab request goes through SetTab, which opens the tab's
 * panel; the panel then calls back into the matching fill method here. Cells are reused between
 * fills: missing ones are copied from a template and surplus ones are hidden. The fill methods
 * record lastTabIndex, which the next opening and a language change use to show the same tab
 * again.
 */
#include "progression/book/BookPopup.h"

#include <algorithm>
#include <stdexcept>

#include "board/features/CostumeRules.h"
#include "board/features/LegendKelmoRules.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/KelmoArt.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/InstantiateLocalized.h"
#include "engine/Log.h"
#include "platform/input/KelmoInputSystem.h"
#include "progression/book/BookJumpScroll.h"
#include "progression/book/BookTabScrollView.h"
#include "progression/book/KelmoBookEntry.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/details/NewKelmoPopup.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "shell/config/ConfigPopup.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {
// The big-screen sizes keep the height and narrow the width, 135 to 122 and 200 to 160, so more
// columns can fit in the same grid width.
constexpr QSizeF kKelmoBookCellSize{135, 160};
constexpr QSizeF kKelmoBookCellSizeBigScreen{122, 160};
constexpr QSizeF kCostumeCellSize{200, 216};
constexpr QSizeF kCostumeCellSizeBigScreen{160, 216};

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// The components of type T that the cells under a grid carry, in child order, hidden cells included.
template <class T>
std::vector<QPointer<T>> CellsUnder(QQuickItem* group) {
  std::vector<QPointer<T>> cells;
  if (!group) return cells;
  for (QQuickItem* child : group->childItems()) {
    // Only the child's direct children are searched, and a child without a T is skipped, so an
    // index in the result can differ from the index among the grid's children.
    if (T* cell = child->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) cells.emplace_back(cell);
  }
  return cells;
}

// Enough cells under a grid for `count`, copying the cell template; false when there is none to copy.
template <class T>
bool GrowCells(std::vector<QPointer<T>>& cells, size_t count, QQuickItem* group, QQmlComponent* cellTemplate,
               bool warn) {
  if (cells.size() >= count) return true;
  // An empty grid is refused even when a template is set: at least one cell must already stand
  // under the group before it can grow.
  if (cells.empty() || !cellTemplate || !group) return false;
  while (cells.size() < count) {
    if (warn) engine::Log::Warning(QStringLiteral("Should not call this code. (performance issue)"));
    T* copy = core::InstantiateLocalized::InstantiateLocalize<T>(cellTemplate, group);
    if (!copy) {
      engine::Log::Error(QStringLiteral("A book cell could not be copied"));
      // Copies made before the failure stay in the grid and in `cells`, so the caller can still
      // fill those.
      return false;
    }
    cells.emplace_back(copy);
  }
  if (warn) engine::Log::Warning(QStringLiteral("Should not call this code. (performance issue)"));
  return true;
}

// A cell here is the component, and the visible item is its parent, so that is what gets shown or
// hidden. A null cell is ignored.
void SetCellShown(QObject* cell, bool shown) {
  if (auto* item = cell ? qobject_cast<QQuickItem*>(cell->parent()) : nullptr) item->setVisible(shown);
}

const core::KelmoData* RecordOf(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables) return nullptr;
  try {
    return tables->GetKelmoData(level);
  } catch (const std::out_of_range&) {
    // A level the table lacks becomes null, which lets callers fall back to the rules that work
    // from the level number alone.
    return nullptr;
  }
}

// The item's picture by its record, or by the pictures' naming rule when the table lacks the level.
QUrl SpriteOfLevel(int level) {
  const core::KelmoData* record = RecordOf(level);
  return board::KelmoArt::UrlOf(record ? QString::fromStdString(record->sprite.ToString())
                                       : board::KelmoArt::WholeSpriteOfLevel(level));
}
}  // namespace

// --- names and unlocks ---

std::string BookPopup::GetKelmoBookEntryName(const core::KelmoData& kelmoData) {
  return board::GetKelmoBookEntryName(kelmoData);
}

std::string BookPopup::GetKelmoBookEntryName(int level) {
  return board::GetKelmoBookEntryName(level);
}

bool BookPopup::CostumeFeatureUnlocked() {
  board::IKelmoSpawner* hub = Hub();
  return hub && board::CostumeRules::CostumeFeatureUnlocked(*hub);
}

bool BookPopup::LegendKelmoFeatureUnlocked() {
  board::IKelmoSpawner* hub = Hub();
  return hub && board::LegendKelmoRules::LegendKelmoFeatureUnlocked(*hub);
}

bool BookPopup::IsCostumeDataValid(const core::CostumeData& costume) {
  // The level limit and the hidden mark only bar costumes that were not bought: a purchased one is
  // listed regardless. In the editor, holding left shift lists everything.
  if (!costume.hidden && costume.level.ToInt() <= core::DataSet::KelmoDataCount) return true;
  board::IKelmoSpawner* hub = Hub();
  if (hub && board::CostumeRules::IsPurchasedCostumeId(*hub, costume.id.ToInt())) return true;
  return core::KelmoApplication::IsEditor() && platform::KelmoInputSystem::IsLeftShiftPressed();
}

std::vector<const core::CostumeData*> BookPopup::ListedCostumes() {
  std::vector<const core::CostumeData*> listed;
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->CostumeData) return listed;
  // The list holds pointers into the loaded table, not copies, so it must not outlive that table.
  for (const core::CostumeData& costume : *tables->CostumeData)
    listed.push_back(&costume);
  std::ranges::stable_sort(listed, {}, [](const core::CostumeData* c) { return c->level.ToInt(); });
  std::erase_if(listed, [](const core::CostumeData* c) { return !IsCostumeDataValid(*c); });
  return listed;
}

// --- life ---

void BookPopup::Awake() {
  kelmoBookEntries = CellsUnder<KelmoBookEntry>(kelmoBookEntryGroup);
  // Both flags already start false, so these two calls emit nothing on a fresh popup.
  SetCostumeTabNewImage(false);
  SetLegendKelmoBookTabNewImage(false);
  if (gameObjectToggle)
    connect(gameObjectToggle, &shell::GameObjectToggle::activeChanged, this, &BookPopup::shownChanged);
  // The big-screen option changes the grids; a new language renames the open tab's cells.
  if (core::Data* data = core::Data::Instance.Get()) {
    // The signal only reports later changes, so the current option is applied once before
    // connecting.
    SetBigScreenOn(data->IsBigScreenOn());
    connect(data, &core::Data::displaySettingsChanged, this, [this, data] { SetBigScreenOn(data->IsBigScreenOn()); });
  }
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      // The open tab's panel is already open, so SetTab goes straight to refilling it. A closed
      // book needs nothing, because its next opening fills the tab in the new language.
      if (IsShown()) SetTab(lastTabIndex);
    });
  }
}

void BookPopup::Start() {
  const auto& tables = core::Data::DataSet;
  // A positive revealedCount means a real fill has already run, and placeholders must not
  // overwrite it. A fill that revealed nothing leaves the count at 0, but has given its cells a
  // level, which the check in the loop catches.
  if (!tables || revealedCount > 0) return;
  for (size_t i = 0; i < kelmoBookEntries.size(); ++i) {
    KelmoBookEntry* cell = kelmoBookEntries[i];
    const int level = static_cast<int>(i) + 1;
    if (!cell || cell->Level() != 0 || level > core::DataSet::KelmoDataCount) continue;
    cell->Show(level, false, QStringLiteral("???"), SpriteOfLevel(level), UnrevealedImageColor);
  }
}

void BookPopup::SetBigScreenOn(bool on) {
  kelmoBookCellSize = on ? kKelmoBookCellSizeBigScreen : kKelmoBookCellSize;
  costumeCellSize = on ? kCostumeCellSizeBigScreen : kCostumeCellSize;
  // Legend cells have no sizes of their own and follow the costume cells.
  legendKelmoCellSize = costumeCellSize;
  emit cellSizeChanged();
}

// --- opening and closing ---

void BookPopup::OnOpenPopup() {
  board::IKelmoSpawner* hub = Hub();
  SetTab(lastTabIndex);
  // Has to be asked before OpenBigPopup below registers this book, or the book could find itself
  // already counted as the open popup.
  if (!hub || !hub->IsBigPopupOpened()) emit bigPopupAppear();
  if (hub && hub->NewCostumeDataFlag()) {
    // The hub's flag is consumed here and becomes this popup's own badge, which then stays up
    // until the costume tab is next filled.
    SetCostumeTabNewImage(true);
    hub->SetNewCostumeDataFlag(false);
  }
  costumeTabVisible = CostumeFeatureUnlocked();
  legendKelmoBookTabVisible = LegendKelmoFeatureUnlocked();
  emit tabChanged();
  if (hub && canvasGroup) hub->OpenBigPopup(canvasGroup->Target());
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get()) {
    // A token left from an opening that had no matching close is withdrawn first, so the handler
    // does not keep two actions for this book.
    if (backToken) back->RemoveAction(backToken);
    // The action may outlive the popup; the guarded pointer then turns it into a no-op.
    QPointer<BookPopup> self(this);
    backToken = back->PushAction([self] {
      if (self) self->Toggle();
    });
  }
  // Comes after the tab fill, which may have added cells. Calling it at each opening is fine,
  // since it returns at once after the first successful jump.
  if (bookJumpScroll) bookJumpScroll->JumpScroll();
}

void BookPopup::OnClosePopup() {
  for (BookTabScrollView* view : {kelmoBookScrollView.data(), costumeScrollView.data(), legendKelmoScrollView.data()})
    if (view) view->StopMovement();
  board::IKelmoSpawner* hub = Hub();
  if (hub && canvasGroup) hub->CloseBigPopup(canvasGroup->Target());
  // The details popup can be opened from a book cell, so it is closed together with the book.
  if (auto* details = hub ? dynamic_cast<NewKelmoPopup*>(hub->NewKelmoPopup()) : nullptr) details->CloseSubcanvas();
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get(); back && backToken)
    back->RemoveAction(backToken);
  // Zero means no action is held. It is reset even when the handler is gone, so a stale token is
  // not used at the next opening.
  backToken = 0;
}

void BookPopup::Toggle() {
  if (gameObjectToggle) gameObjectToggle->Toggle();
}

void BookPopup::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

// An index other than the first two falls to the legend tab. SetTab's switch has the same default,
// and the two must agree, or one tab's panel would open while another is filled.
BookTabScrollView* BookPopup::ScrollViewOf(int index) const {
  switch (index) {
    case KelmoBookTab:
      return kelmoBookScrollView;
    case CostumeTab:
      return costumeScrollView;
    default:
      return legendKelmoScrollView;
  }
}

void BookPopup::ShowTab(int index) {
  shell::Sound::PlayButtonClick();
  SetTab(index);
}

// The tab's panel opens, which closes the other two and fills the tab; a panel already open is filled
// again.
void BookPopup::SetTab(int index) {
  BookTabScrollView* view = ScrollViewOf(index);
  // Opening the panel triggers the fill through BookTabScrollView::OpenPopup, hence the return:
  // going on would fill the tab twice. Without a scroll view or subcanvas the code falls through
  // and fills the tab directly.
  if (view && view->subcanvas && !view->subcanvas->IsOpen()) {
    view->subcanvas->Open();
    return;
  }
  switch (index) {
    case CostumeTab:
      OpenCostumeTab();
      break;
    case KelmoBookTab:
      OpenKelmoBookTab();
      break;
    default:
      OpenLegendKelmoBookTab();
      break;
  }
}

// --- the item book ---

void BookPopup::OpenKelmoBookTab() {
  // Returns before lastTabIndex changes, so without tables the previous tab remains the remembered
  // one. The other two tabs record themselves before their checks.
  if (!core::Data::DataSet) return;
  lastTabIndex = KelmoBookTab;
  emit tabChanged();
  // Covers cells that were not yet under the grid when Awake collected them.
  if (kelmoBookEntries.empty()) kelmoBookEntries = CellsUnder<KelmoBookEntry>(kelmoBookEntryGroup);
  if (kelmoBookEntries.empty()) {
    engine::Log::Error(QStringLiteral("Empty KelmoBookEntry objects!"));
    return;
  }
  constexpr auto kLevels = static_cast<size_t>(core::DataSet::KelmoDataCount);
  // The book is expected to come with a cell for each level, so growing here logs warnings. After
  // a successful growth the cells are gathered again, because position in child order decides
  // which level a cell shows.
  if (kelmoBookEntries.size() < kLevels &&
      GrowCells(kelmoBookEntries, kLevels, kelmoBookEntryGroup, kelmoBookEntryTemplate, true))
    kelmoBookEntries = CellsUnder<KelmoBookEntry>(kelmoBookEntryGroup);
  board::IKelmoSpawner* hub = Hub();
  const int last = hub ? hub->LastKelmoLevel() : 0;
  const int count = std::min({static_cast<int>(kLevels), static_cast<int>(kelmoBookEntries.size()), last});
  UpdateAllKelmoBookEntries(std::max(0, count));
}

// Cell i stands for level i + 1, whatever it showed before. `count` is the last revealed level;
// cells past the table's levels are hidden and the rest are rewritten in place.
void BookPopup::UpdateAllKelmoBookEntries(int count) {
  board::IKelmoSpawner* hub = Hub();
  const int cells = static_cast<int>(kelmoBookEntries.size());
  for (int i = 0; i < cells; ++i) {
    KelmoBookEntry* cell = kelmoBookEntries[static_cast<size_t>(i)];
    if (!cell) continue;
    const int level = i + 1;
    if (level > core::DataSet::KelmoDataCount) {
      SetCellShown(cell, false);
      continue;
    }
    const core::KelmoData* record = RecordOf(level);
    const QUrl sprite = SpriteOfLevel(level);
    SetCellShown(cell, true);
    if (level <= count) {
      const QString name =
          QString::fromStdString(record ? GetKelmoBookEntryName(*record) : GetKelmoBookEntryName(level));
      cell->Show(level, true, name, sprite, Qt::white);
      cell->SetMutantRevealCount(hub ? hub->GetMutantRevealCount(level) : 0);
      // UpdateFrame reads the level that Show has just stored, so it has to come after it.
      cell->UpdateFrame();
    } else {
      cell->Show(level, false, QStringLiteral("???"), sprite, UnrevealedImageColor);
      cell->SetMutantRevealCount(0);
    }
  }
  // This property notifies through `filled`, so it is set before that signal goes out at the end.
  revealedCount = count;
  const shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get();
  // The config option chooses between an exact number and simple marks. Without a config popup the
  // marks are used.
  if (config && config->IsShowKelmoCountOn())
    UpdateKelmoPossessionCount();
  else
    UpdateKelmoPossessionState();
  emit filled();
}

void BookPopup::UpdateKelmoPossessionCount() {
  board::IKelmoSpawner* hub = Hub();
  for (const QPointer<KelmoBookEntry>& cell : kelmoBookEntries) {
    if (!cell) continue;
    // A cell still at level 0 has not been given an item, so the hub is not asked about it and it
    // counts as zero.
    const int n = hub && cell->Level() > 0 ? static_cast<int>(hub->GetKelmoListByLevel(cell->Level()).Count()) : 0;
    cell->SetPossessionCount(n);
  }
}

void BookPopup::UpdateKelmoPossessionState() {
  board::IKelmoSpawner* hub = Hub();
  for (const QPointer<KelmoBookEntry>& cell : kelmoBookEntries) {
    if (!cell) continue;
    // The full count is passed on, though the marks only tell apart none, one, and two or more.
    const int n = hub && cell->Level() > 0 ? static_cast<int>(hub->GetKelmoListByLevel(cell->Level()).Count()) : 0;
    cell->SetPossessionMarks(n);
  }
}

// --- costumes and legends ---

void BookPopup::OpenCostumeTab() {
  // Recorded before the save check, so the choice of tab is remembered even when the save is not
  // loaded yet and the cells stay as they were.
  lastTabIndex = CostumeTab;
  emit tabChanged();
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !hub->SaveFileLoaded()) return;
  const std::vector<const core::CostumeData*> listed = ListedCostumes();
  auto cells = CellsUnder<CostumeEntry>(costumeEntryGroup);
  // If growth fails, the cells already gathered are used and the costumes beyond them are not
  // shown.
  if (GrowCells(cells, listed.size(), costumeEntryGroup, costumeEntryTemplate, false))
    cells = CellsUnder<CostumeEntry>(costumeEntryGroup);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    // With 5 costumes and 8 cells, cells 0 to 4 are filled and 5 to 7 hidden. Hidden cells keep
    // their old costume and are reused when the list grows.
    SetCellShown(cells[i], i < listed.size());
    if (i < listed.size()) cells[i]->SetCurrentCostumeData(listed[i]);
  }
  SetCostumeTabNewImage(false);
  // This tab's own badge has just been cleared, so the legend badge alone decides whether the book
  // button keeps its mark.
  HideBookNewImageUnless(legendKelmoBookTabNewImage);
}

void BookPopup::OpenLegendKelmoBookTab() {
  lastTabIndex = LegendKelmoBookTab;
  emit tabChanged();
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !hub->SaveFileLoaded()) return;
  // Unlike costumes, legends keep the table's order and a hidden one has no exception that lists
  // it. The entries point into the table.
  std::vector<const core::LegendKelmoData*> listed;
  if (const auto& tables = core::Data::DataSet; tables && tables->LegendKelmoData) {
    for (const core::LegendKelmoData& legend : *tables->LegendKelmoData)
      if (!legend.hidden) listed.push_back(&legend);
  }
  auto cells = CellsUnder<LegendKelmoEntry>(legendKelmoEntryGroup);
  if (GrowCells(cells, listed.size(), legendKelmoEntryGroup, legendKelmoEntryTemplate, false))
    cells = CellsUnder<LegendKelmoEntry>(legendKelmoEntryGroup);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    SetCellShown(cells[i], i < listed.size());
    if (i < listed.size()) cells[i]->SetCurrentLegendKelmoData(listed[i]);
  }
  SetLegendKelmoBookTabNewImage(false);
  // Mirrors the costume tab: here the costume badge is the one that can keep the book button's
  // mark up.
  HideBookNewImageUnless(costumeTabNewImage);
}

// --- badges ---

void BookPopup::SetCostumeTabNewImage(bool shown) {
  // Returning on an unchanged value spares the view a needless update, as each fill clears its
  // badge whether or not it was up.
  if (costumeTabNewImage == shown) return;
  costumeTabNewImage = shown;
  emit badgesChanged();
}

void BookPopup::SetLegendKelmoBookTabNewImage(bool shown) {
  if (legendKelmoBookTabNewImage == shown) return;
  legendKelmoBookTabNewImage = shown;
  emit badgesChanged();
}

void BookPopup::HideBookNewImageUnless(bool otherTabNewImage) {
  // This only takes the mark down; nothing here puts it up.
  if (bookNewImage && !otherTabNewImage) bookNewImage->setVisible(false);
}

}  // namespace progression
