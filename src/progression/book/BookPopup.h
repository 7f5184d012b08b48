#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSizeF>

#include "engine/Component.h"
#include "progression/book/BookJumpScroll.h"
#include "progression/book/BookTabScrollView.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shell/popup/BackButtonHandler.h"

namespace core {
struct CostumeData;
struct KelmoData;
}  // namespace core

namespace progression {

class CostumeEntry;
class KelmoBookEntry;
class LegendKelmoEntry;

// The collection book: the big popup of the board with three tabs, the item book (one cell per level,
// revealed up to the highest level reached), the costumes and the legendary items. Its toggle shows and
// hides it and sends the open and close handlers; opening shows the tab shown last, registers the book
// as the board's big popup and takes the back key. The cells exist before the first opening; each
// opening only rewrites them from the game state, and a closed book costs nothing a frame.
//
// It also owns the one rule by which every screen names an item level.
class BookPopup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* bookNewImage MEMBER bookNewImage)
  Q_PROPERTY(QQuickItem* kelmoBookEntryGroup MEMBER kelmoBookEntryGroup)
  Q_PROPERTY(QQuickItem* costumeEntryGroup MEMBER costumeEntryGroup)
  Q_PROPERTY(QQuickItem* legendKelmoEntryGroup MEMBER legendKelmoEntryGroup)
  // The cells copied when a grid has too few: the item cell, the costume cell, the legend cell.
  Q_PROPERTY(QQmlComponent* kelmoBookEntryTemplate MEMBER kelmoBookEntryTemplate)
  Q_PROPERTY(QQmlComponent* costumeEntryTemplate MEMBER costumeEntryTemplate)
  Q_PROPERTY(QQmlComponent* legendKelmoEntryTemplate MEMBER legendKelmoEntryTemplate)
  Q_PROPERTY(shell::CanvasGroup* canvasGroup MEMBER canvasGroup)
  Q_PROPERTY(shell::GameObjectToggle* gameObjectToggle MEMBER gameObjectToggle)
  Q_PROPERTY(progression::BookJumpScroll* bookJumpScroll MEMBER bookJumpScroll)
  Q_PROPERTY(progression::BookTabScrollView* kelmoBookScrollView MEMBER kelmoBookScrollView)
  Q_PROPERTY(progression::BookTabScrollView* costumeScrollView MEMBER costumeScrollView)
  Q_PROPERTY(progression::BookTabScrollView* legendKelmoScrollView MEMBER legendKelmoScrollView)
  Q_PROPERTY(int lastTabIndex READ LastTabIndex NOTIFY tabChanged)
  Q_PROPERTY(bool costumeTabVisible READ CostumeTabVisible NOTIFY tabChanged)
  Q_PROPERTY(bool legendKelmoBookTabVisible READ LegendKelmoBookTabVisible NOTIFY tabChanged)
  Q_PROPERTY(bool costumeTabNewImage READ CostumeTabNewImage NOTIFY badgesChanged)
  Q_PROPERTY(bool legendKelmoBookTabNewImage READ LegendKelmoBookTabNewImage NOTIFY badgesChanged)
  // The grids' cell sizes, larger on a big screen.
  Q_PROPERTY(QSizeF kelmoBookCellSize READ KelmoBookCellSize NOTIFY cellSizeChanged)
  Q_PROPERTY(QSizeF costumeCellSize READ CostumeCellSize NOTIFY cellSizeChanged)
  Q_PROPERTY(QSizeF legendKelmoCellSize READ LegendKelmoCellSize NOTIFY cellSizeChanged)
  // How many levels the book reveals: the highest level reached, at most the number of levels.
  Q_PROPERTY(int revealedCount READ RevealedCount NOTIFY filled)
  // The book is shown (its toggle is on).
  Q_PROPERTY(bool isShown READ IsShown NOTIFY shownChanged)

 public:
  enum Tab { KelmoBookTab = 0, CostumeTab = 1, LegendKelmoBookTab = 2 };

  // The tint of an item not reached yet: its silhouette, faint.
  static inline const QColor UnrevealedImageColor = QColor::fromRgbF(0, 0, 0, 0.2f);

  using engine::Component::Component;

  // The name of an item on every screen, by record or by level (see board/popups/KelmoBookEntryName).
  static std::string GetKelmoBookEntryName(const core::KelmoData& kelmoData);
  static std::string GetKelmoBookEntryName(int level);
  // The costume tab opens from highest level 8, the legend tab from level 24 or a legend's first
  // appearance.
  static bool CostumeFeatureUnlocked();
  static bool LegendKelmoFeatureUnlocked();
  // The costumes the tab lists, by level (rows of one level in table order).
  static std::vector<const core::CostumeData*> ListedCostumes();

  int LastTabIndex() const { return lastTabIndex; }
  bool CostumeTabVisible() const { return costumeTabVisible; }
  bool LegendKelmoBookTabVisible() const { return legendKelmoBookTabVisible; }
  bool CostumeTabNewImage() const { return costumeTabNewImage; }
  bool LegendKelmoBookTabNewImage() const { return legendKelmoBookTabNewImage; }
  QSizeF KelmoBookCellSize() const { return kelmoBookCellSize; }
  QSizeF CostumeCellSize() const { return costumeCellSize; }
  QSizeF LegendKelmoCellSize() const { return legendKelmoCellSize; }
  int RevealedCount() const { return revealedCount; }
  bool IsShown() const { return gameObjectToggle && gameObjectToggle->Active(); }
  const std::vector<QPointer<KelmoBookEntry>>& KelmoBookEntries() const { return kelmoBookEntries; }

  // The tab buttons' panels call these; so does the opening.
  Q_INVOKABLE void OpenKelmoBookTab();
  Q_INVOKABLE void OpenCostumeTab();
  Q_INVOKABLE void OpenLegendKelmoBookTab();
  // The tab buttons: open the tab's panel, which fills it.
  Q_INVOKABLE void ShowTab(int index);
  void SetBigScreenOn(bool on);
  // Sent by the toggle.
  Q_INVOKABLE void OnOpenPopup();
  Q_INVOKABLE void OnClosePopup();
  // The book button, the close button and the back key.
  Q_INVOKABLE void Toggle();
  Q_INVOKABLE void PlayButtonClick();

  QPointer<QQuickItem> bookNewImage;
  QPointer<QQuickItem> kelmoBookEntryGroup;
  QPointer<QQuickItem> costumeEntryGroup;
  QPointer<QQuickItem> legendKelmoEntryGroup;
  QPointer<QQmlComponent> kelmoBookEntryTemplate;
  QPointer<QQmlComponent> costumeEntryTemplate;
  QPointer<QQmlComponent> legendKelmoEntryTemplate;
  QPointer<shell::CanvasGroup> canvasGroup;
  QPointer<shell::GameObjectToggle> gameObjectToggle;
  QPointer<BookJumpScroll> bookJumpScroll;
  QPointer<BookTabScrollView> kelmoBookScrollView;
  QPointer<BookTabScrollView> costumeScrollView;
  QPointer<BookTabScrollView> legendKelmoScrollView;

 signals:
  void tabChanged();
  void badgesChanged();
  void cellSizeChanged();
  void filled();
  void shownChanged();
  // The book opened while no other big popup was: spring it in.
  void bigPopupAppear();

 protected:
  void Awake() override;
  // The cells get their pictures at the first frame, so that they are drawn by the first opening.
  void Start() override;

 private:
  static bool IsCostumeDataValid(const core::CostumeData& costume);
  void SetTab(int index);
  void UpdateAllKelmoBookEntries(int count);
  void UpdateKelmoPossessionCount();
  void UpdateKelmoPossessionState();
  void SetCostumeTabNewImage(bool shown);
  void SetLegendKelmoBookTabNewImage(bool shown);
  // The book button's badge stays while the other tab's badge is up.
  void HideBookNewImageUnless(bool otherTabNewImage);
  BookTabScrollView* ScrollViewOf(int index) const;

  std::vector<QPointer<KelmoBookEntry>> kelmoBookEntries;
  int lastTabIndex = KelmoBookTab;
  bool costumeTabVisible = false;
  bool legendKelmoBookTabVisible = false;
  bool costumeTabNewImage = false;
  bool legendKelmoBookTabNewImage = false;
  int revealedCount = 0;
  QSizeF kelmoBookCellSize{135, 160};
  QSizeF costumeCellSize{200, 200};
  QSizeF legendKelmoCellSize{200, 200};
  shell::BackButtonHandler::Token backToken = 0;
};

}  // namespace progression
