#include "Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <QDateTime>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimeZone>
#include <QtTest/QTest>

#include "LocalServices.h"
#include "board/drag/KelmoDrag.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/stain/Stain.h"
#include "board/stain/StainSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/DriveError.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopProductEntry.h"
#include "shop/products/ShopProductRules.h"

namespace playthrough {

namespace {

using core::ShopProductType;

// How often the player looks into the shop when nothing tells them to.
constexpr double kShopLookSec = 20;
constexpr double kGiftLookSec = 120;
// A wait between glances at the board when there is nothing to do.
constexpr double kIdleSec = 0.5;
constexpr double kIdleStepSec = 0.1;
// A quick drag, then the moment a person takes to find the next pair: a merge takes about 0.7 s
// and a wipe about a quarter of a second, as the economy model counts them.
constexpr int kDragMoves = 3;
constexpr double kMergeRestSec = 0.5;
constexpr double kWipeRestSec = 0.1;
constexpr int kTopLevel = 121;
constexpr int kMostLines = 10;

QPointF CentreOf(const QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// A first look that costs no drawing: the item is visible and its centre lies in the window. The
// driver's own test (which lays the scene out) decides before anything is tapped.
bool Glimpsed(const QQuickItem* item) {
  if (!item || !item->isVisible() || item->opacity() <= 0 || !item->window()) return false;
  const QPointF centre = CentreOf(item);
  // Whole pixels, as the mouse event rounds them: a centre at 539.6 lands at 540, outside a 540 window.
  const QPoint pixel = centre.toPoint();
  return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < item->window()->width() &&
         pixel.y() < item->window()->height();
}

double AsDouble(core::UInt128 value) {
  return static_cast<double>(value);
}

double Log2(core::UInt128 value) {
  return value == core::UInt128(0) ? -1 : std::log2(AsDouble(value));
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)) {}

Player::~Player() {
  if (driver_) CloseGame();
}

board::KelmoSpawner& Player::Hub() const {
  auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  if (!hub) throw driver::DriveError(QStringLiteral("the board is not shown"));
  return *hub;
}

// --- sittings ---

void Player::StartGame() {
  doing_ = QStringLiteral("starting the game");
  save::SaveLoadManager::ForgetProcessMemory();
  platform::NetworkTime::ResetProcessState();
  const QDateTime now =
      QDateTime::fromSecsSinceEpoch(static_cast<qint64>(options_.startUnixSec + calendarSec_), Qt::UTC);
  services_ = std::make_unique<LocalServices>();
  if (!services_->Start({QStringLiteral("--clock"), now.toString(Qt::ISODate)}))
    throw driver::DriveError(QStringLiteral("no time service: %1").arg(services_->Problem()));

  driver::Driver::Options options;
  auto& config = options.configuration;
  config.randomSeed = options_.seed + static_cast<uint64_t>(sittingStartSec_);
  config.dataFolder = options_.dataFolder;
  config.preferencesFile = options_.dataFolder + QStringLiteral(".preferences.json");
  const QString base = QStringLiteral("http://127.0.0.1:%1/time/").arg(services_->Port());
  config.ntpHosts = {QStringLiteral("127.0.0.1")};
  config.ntpPort = services_->Port();
  config.timeWebAddresses = {base + "4", base + "5", base + "6"};
  // Nothing else of the network: the notices, the database and the game server stay unreachable.
  config.noticeFileAddress = QStringLiteral("http://127.0.0.1:1/notice.json");
  config.documentDatabaseBase = QStringLiteral("http://127.0.0.1:1/");
  config.gameServerBase = QStringLiteral("http://127.0.0.1:1");
  driver_ = std::make_unique<driver::Driver>(std::move(options));
  driver_->Start();
  doing_ = QStringLiteral("waiting for the board");
  driver_->WaitFor(QStringLiteral("mainScene"), 60 * 60);
  WaitForTrustedClock();
  sittingStartSec_ = activeSec_;
}

void Player::WaitForTrustedClock() {
  doing_ = QStringLiteral("waiting for the trusted clock");
  // The time service answers on the wall clock, so the frames go at its pace until it has.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    QObject* clockObject = Hub().property("networkTime").value<QObject*>();
    auto* clock = qobject_cast<platform::NetworkTime*>(clockObject);
    if (clock && clock->State() == platform::NetworkTimeQueryState::NoError) return;
    Drive().Frame();
    CountTime(driver::Driver::kFrameSeconds);
    QThread::msleep(5);
  }
  throw driver::DriveError(QStringLiteral("the trusted clock never answered"));
}

void Player::CloseGame() {
  if (!driver_) return;
  doing_ = QStringLiteral("closing the game");
  driver_->Game().GetLoop().Quit();
  named_.clear();
  driver_.reset();
  services_.reset();
}

void Player::TakeBreakIfDue() {
  if (activeSec_ - sittingStartSec_ < options_.sittingSec) return;
  CloseGame();
  if (++sittingsToday_ >= options_.sittingsADay) {
    sittingsToday_ = 0;
    calendarSec_ += options_.nightSec;
  } else {
    calendarSec_ += 60;  // a minute between closing and starting again
  }
  StartGame();
}

// --- time ---

void Player::CountTime(double seconds) {
  activeSec_ += seconds;
  calendarSec_ += seconds;
}

void Player::Play(double seconds) {
  const double until = activeSec_ + seconds;
  while (activeSec_ < until) {
    const double before = engine::Time::realtimeSinceStartup;
    const int64_t framesBefore = engine::Time::frameCount;
    bool acted = AnswerPopups();
    if (!acted) acted = VisitShop();
    if (!acted) acted = OpenReadyBox();
    if (!acted) acted = WipeStain();
    if (!acted) acted = Merge();
    if (!acted) acted = TapLines();
    if (!acted) Idle(kIdleSec);
    CountTime(engine::Time::realtimeSinceStartup - before);
    frames_ += engine::Time::frameCount - framesBefore;
  }
}

void Player::Idle(double seconds) {
  doing_ = QStringLiteral("waiting");
  // Nothing is touched while the player waits, so the loop may take longer steps: every rule runs
  // on the time that passed, and the fixed steps of physics cut it into their own.
  for (double waited = 0; waited < seconds - 1e-9; waited += kIdleStepSec)
    Drive().Game().Step(kIdleStepSec);
}

// --- reading the screen ---

QQuickItem* Player::Named(const QString& name) {
  // A name not found yet is looked for again a few seconds later: the scene makes some items late.
  Sought& sought = named_[name];
  if (!sought.item && engine::Time::realtimeSinceStartup >= sought.retryAt) {
    sought.item = Drive().Find(name);
    sought.retryAt = engine::Time::realtimeSinceStartup + 3;
  }
  return sought.item;
}

Standing Player::Now() const {
  Standing s;
  s.activeSec = activeSec_;
  s.calendarSec = calendarSec_;
  s.purchases = purchases_;
  if (driver_ && board::KelmoSpawner::Instance.Get()) {
    board::KelmoSpawner& hub = Hub();
    s.level = hub.LastKelmoLevel();
    s.lines = Lines();
    s.riceLog10 = hub.Rice() == core::UInt128(0) ? 0 : std::log10(AsDouble(hub.Rice()));
    s.gems = AsDouble(hub.Gem());
  }
  return s;
}

QString Player::boardText_() const {
  if (!driver_ || !board::KelmoSpawner::Instance.Get()) return {};
  board::KelmoSpawner& hub = Hub();
  QString text = QStringLiteral("%1/%2:").arg(hub.SpawnCount()).arg(hub.MaxSpawnCount());
  for (int level = hub.LastKelmoLevel(); level >= 1 && level > hub.LastKelmoLevel() - 8; --level)
    text += QStringLiteral(" %1x%2").arg(level).arg(hub.GetKelmoListByLevel(level).Count());
  return text;
}

int Player::Lines() const {
  int lines = 0;
  for (int k = 1; k <= kMostLines; ++k) {
    if (Hub().IsGatherButtonAtLeastCoreCount(k)) lines = k;
  }
  return std::max(lines, 1);
}

shop::ShopPopup* Player::Shop() const {
  QQuickItem* root = Drive().Find(QStringLiteral("Shop Popup"));
  return root ? root->findChild<shop::ShopPopup*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// --- acting ---

// The board's own gestures go straight to the window as mouse events, once a frame, without the
// driver drawing the window before each: the board's items stand where their components put them,
// so there is nothing to lay out, and drawing is most of the cost of a long play. Popups, lists and
// buttons in layouts are tapped through the driver, which draws first.
void Player::FingerTap(QPointF at) {
  FingerPress(at);
  Drive().Advance(driver::Driver::kTapSeconds);
  FingerRelease(at);
}

void Player::FingerDrag(QPointF from, QPointF to, int moves) {
  FingerPress(from);
  for (int i = 1; i <= moves; ++i) {
    const QPointF at = from + (to - from) * (static_cast<double>(i) / moves);
    QTest::mouseMove(&Drive().Window(), at.toPoint(), MouseDelayMs());
    Drive().Frame();
  }
  FingerRelease(to);
}

void Player::FingerPress(QPointF at) {
  QTest::mousePress(&Drive().Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint(), MouseDelayMs());
  Drive().Frame();
}

void Player::FingerRelease(QPointF at) {
  QTest::mouseRelease(&Drive().Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint(), MouseDelayMs());
  Drive().Frame();
}

int Player::MouseDelayMs() {
  // Event times follow the game clock, as the driver's do.
  const double now = engine::Time::realtimeSinceStartup;
  const auto ms = static_cast<int>(std::lround((now - lastFingerTime_) * 1000));
  lastFingerTime_ = now;
  return std::clamp(ms, 1, 60'000);
}

bool Player::AnswerPopups() {
  // The buttons that end a popup, in the order a player would reach for them.
  static const QString kAnswers[] = {
      QStringLiteral("newKelmoPopupClose"),
      QStringLiteral("dialogClaimButton"),
      QStringLiteral("dialogButton1"),
      QStringLiteral("dialogCloseButton"),
      QStringLiteral("progressMessageCloseButton"),
      QStringLiteral("achievementCloseButton"),
      QStringLiteral("dailyRewardPopupClose"),
      QStringLiteral("bookCloseButton"),
      QStringLiteral("adCloseButton"),
      QStringLiteral("configPopupClose"),
  };
  board::KelmoSpawner& hub = Hub();
  if (!hub.IsAnyPopupOpen() && !Glimpsed(Named(QStringLiteral("dialog")))) return false;
  // Invitations to places this player does not go are declined.
  if (Drive().IsShown(QStringLiteral("dialogButton2")) && IsDeclinedInvitation()) {
    doing_ = QStringLiteral("declining an invitation");
    Drive().Advance(0.4);
    Drive().Tap(QStringLiteral("dialogButton2"));
    Drive().Advance(0.3);
    return true;
  }
  for (const QString& answer : kAnswers) {
    if (!Drive().IsShown(answer)) continue;
    doing_ = QStringLiteral("answering a popup (%1)").arg(answer);
    // Popups spring in; a player taps once they stand still.
    Drive().Advance(0.4);
    if (Drive().IsShown(answer)) Drive().Tap(answer);
    Drive().Advance(0.3);
    return true;
  }
  doing_ = QStringLiteral("closing a popup with the back key");
  Drive().Key(Qt::Key_Escape);
  Drive().Advance(0.4);
  return true;
}

bool Player::ClearOfButtons(QPointF at) {
  // The buttons standing over the board's edges; a finger there would press them instead.
  static const QString kOverlays[] = {
      QStringLiteral("gameButtons"),
      QStringLiteral("sideButtonGroup"),
      QStringLiteral("gatherArea"),
      QStringLiteral("menuBar"),
      QStringLiteral("Special Features Group"),
      QStringLiteral("spawnCount"),
      QStringLiteral("platedRewardArea"),
      QStringLiteral("orderArea"),
      QStringLiteral("riceCounter"),
      QStringLiteral("gemCounter"),
      QStringLiteral("configButton"),
  };
  for (const QString& name : kOverlays) {
    const QQuickItem* item = Named(name);
    if (!item || !item->isVisible()) continue;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-8, -8, 8, 8);
    if (rect.contains(at)) return false;
  }
  return true;
}

bool Player::IsDeclinedInvitation() {
  // The lucky draw's hall is a game of its own, played with a shake of the machine.
  static const char* const kDeclined[] = {"\\야옹뽑기"};
  QQuickItem* title = Drive().Find(QStringLiteral("dialogTitle"));
  if (!title || !Drive().IsShown(title)) return false;
  const QString shown = title->property("text").toString();
  for (const char* reference : kDeclined) {
    if (shown == QString::fromStdString(core::LocalizedTextUtil::Localized(reference))) return true;
  }
  return false;
}

bool Player::WipeStain() {
  if (!board::StainSpawner::Instance.Get() || board::StainSpawner::Instance->SpawnedStainCount() == 0) return false;
  QQuickItem* area = Named(QStringLiteral("Stain Spawn Rect"));
  if (!area) return false;
  for (QQuickItem* item : area->childItems()) {
    const auto* stain = item->findChild<board::Stain*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stain || stain->RemainStain() <= 0 || !Glimpsed(item) || !ClearOfButtons(CentreOf(item))) continue;
    doing_ = QStringLiteral("wiping a stain");
    FingerTap(CentreOf(item));
    Idle(kWipeRestSec);
    return true;
  }
  return false;
}

bool Player::OpenReadyBox() {
  for (const auto& [ready, button] :
       {std::pair{QStringLiteral("lootBox2Ready"), QStringLiteral("lootBox2OpenButton")}}) {
    if (!Glimpsed(Named(ready)) || !Drive().IsShown(button)) continue;
    doing_ = QStringLiteral("opening a loot box");
    Drive().Tap(button);
    Drive().Advance(0.5);
    return true;
  }
  return false;
}

bool Player::Merge() {
  board::KelmoSpawner& hub = Hub();
  for (int level = hub.LastKelmoLevel(); level >= 1; --level) {
    if (hub.GetSkipManualMerge(level)) continue;
    board::Kelmo* first = nullptr;
    for (board::Kelmo* kelmo : hub.GetKelmoListByLevel(level)) {
      if (!kelmo || !kelmo->Activated() || (kelmo->KelmoDragHandler() && kelmo->KelmoDragHandler()->Dragging()) ||
          kelmo->MountedOn() || kelmo->RiderCount() > 0 || kelmo->IsMutant() || !Glimpsed(kelmo->Rt()) ||
          !ClearOfButtons(CentreOf(kelmo->Rt())))
        continue;
      if (!first) {
        first = kelmo;
        continue;
      }
      doing_ = QStringLiteral("merging two of level %1").arg(level);
      const size_t before = hub.GetKelmoListByLevel(level).Count();
      FingerDrag(CentreOf(first->Rt()), CentreOf(kelmo->Rt()), kDragMoves);
      const bool merged = hub.GetKelmoListByLevel(level).Count() < before;
      ++mergeTries_;
      if (merged) ++merges_;
      Idle(kMergeRestSec);
      if (merged) return true;
      // Still resting after its birth, or it walked off: try the next level down.
      break;
    }
  }
  return false;
}

bool Player::TapLines() {
  board::KelmoSpawner& hub = Hub();
  const int lines = Lines();
  bool any = false;
  for (int i = 0; i < lines; ++i)
    any = any || hub.GetGatherButtonGatherStored(i) > 0;
  // With room on the board a player taps whatever stock there is.
  if (!any || hub.SpawnCount() >= hub.MaxSpawnCount()) return false;
  static const QString kGroups[] = {QStringLiteral("Gather Button Group (Deca Core)"),
                                    QStringLiteral("Gather Button Group (Triple Core)"),
                                    QStringLiteral("Gather Button Group (Single Core)")};
  for (const QString& group : kGroups) {
    if (!Glimpsed(Named(group))) continue;
    doing_ = QStringLiteral("tapping the lines");
    FingerTap(CentreOf(Named(group)));
    return true;
  }
  return false;
}

bool Player::VisitShop() {
  board::KelmoSpawner& hub = Hub();
  const bool newLevel = hub.LastKelmoLevel() != lastShopLevel_;
  const bool richer = Log2(hub.Rice()) >= cheapestSeen_;
  if (activeSec_ < nextShopSec_ && !newLevel && !richer) return false;
  if (!Glimpsed(Named(QStringLiteral("Shop Button")))) return false;
  nextShopSec_ = activeSec_ + kShopLookSec;
  lastShopLevel_ = hub.LastKelmoLevel();
  doing_ = QStringLiteral("opening the shop");
  Drive().Tap(QStringLiteral("Shop Button"));
  Drive().Advance(0.5);
  shop::ShopPopup* popup = Shop();
  if (!popup || !popup->IsShown()) return true;
  // The free gift when it is ready, then steps while there is something to pay for.
  if (activeSec_ >= nextGiftLookSec_) {
    nextGiftLookSec_ = activeSec_ + kGiftLookSec;
    ShowTab(*popup, shop::ShopPopup::GemTab);
    ClaimFreeGift(*popup);
  }
  ShowTab(*popup, shop::ShopPopup::ItemTab);
  for (int bought = 0; bought < 8 && BuyCheapest(*popup); ++bought) {
  }
  doing_ = QStringLiteral("closing the shop");
  if (Drive().IsShown(QStringLiteral("Close Button"))) Drive().Tap(QStringLiteral("Close Button"));
  Drive().Advance(0.4);
  return true;
}

void Player::ShowTab(shop::ShopPopup& popup, int tab) {
  static const QString kTabs[] = {QStringLiteral("Item Shop Tab"), QStringLiteral("Rice Shop Tab"),
                                  QStringLiteral("Gem Shop Tab"), QStringLiteral("Skin Shop Tab")};
  if (popup.LastTabIndex() == tab) return;
  Drive().Tap(kTabs[tab]);
  Drive().Advance(0.3);
}

void Player::ClaimFreeGift(shop::ShopPopup& popup) {
  for (const QPointer<shop::ShopProductEntry>& row : popup.Rows(shop::ShopPopup::GemTab)) {
    if (!row || !row->RowActive() || row->OnCooltime() || !row->ButtonGroupVisible()) continue;
    const auto kind = shop::ShopProductRules::Kind(row->Product());
    if (!kind || *kind != ShopProductType::free) continue;
    doing_ = QStringLiteral("claiming the free gift");
    const auto gemBefore = Hub().Gem() + Hub().PendingFreeGem();
    if (!TapRowButton(*row)) return;
    Drive().Advance(0.5);
    if (Drive().IsShown(QStringLiteral("dialog"))) AnswerPopups();
    if (Hub().Gem() + Hub().PendingFreeGem() > gemBefore) ++gifts_;
    return;
  }
}

bool Player::BuyCheapest(shop::ShopPopup& popup) {
  board::KelmoSpawner& hub = Hub();
  shop::ShopProductEntry* best = nullptr;
  double bestPrice = 0;
  bool bestIsRice = true;
  double cheapestRice = 1e9;
  for (const QPointer<shop::ShopProductEntry>& row : popup.Rows(shop::ShopPopup::ItemTab)) {
    if (!row || !row->RowActive() || row->OnCooltime() || !row->ButtonGroupVisible()) continue;
    const core::ShopProductData& product = row->Product();
    if (!shop::ShopProductRules::Kind(product)) continue;
    const bool rice = row->Currency() == shop::ShopProductEntry::PriceCurrency::Rice;
    const core::UInt128 ricePrice = shop::ShopProductRules::RicePrice(product);
    const int64_t gemPrice = std::max<int64_t>(0, shop::ShopProductRules::GemPrice(product));
    const double price = rice ? Log2(ricePrice) : static_cast<double>(gemPrice);
    if (rice) cheapestRice = std::min(cheapestRice, price);
    const bool affordable =
        rice ? ricePrice <= hub.Rice() : core::UInt128(static_cast<uint64_t>(gemPrice)) <= hub.Gem();
    if (!affordable) continue;
    // Rice before gems; the cheapest of its kind.
    if (!best || (rice && !bestIsRice) || (rice == bestIsRice && price < bestPrice)) {
      best = row;
      bestPrice = price;
      bestIsRice = rice;
    }
  }
  cheapestSeen_ = cheapestRice;
  if (!best) return false;
  doing_ = QStringLiteral("buying %1").arg(shop::ShopProductRules::ProductId(best->Product()));
  const auto riceBefore = hub.Rice();
  const auto gemBefore = hub.Gem();
  if (!TapRowButton(*best)) return false;
  Drive().Advance(0.3);
  // A purchase may ask to confirm.
  if (Drive().IsShown(QStringLiteral("dialog"))) AnswerPopups();
  if (hub.Rice() < riceBefore || hub.Gem() < gemBefore) {
    ++purchases_;
    return true;
  }
  return false;
}

bool Player::TapRowButton(shop::ShopProductEntry& row) {
  auto* rowItem = qobject_cast<QQuickItem*>(row.parent());
  QQuickItem* button =
      rowItem ? rowItem->findChild<QQuickItem*>(QStringLiteral("Shop Product Nonpurchase Button")) : nullptr;
  if (!button) return false;
  // Scrolls the list by dragging until the button is in sight, as a finger does.
  QQuickItem* view = nullptr;
  for (QQuickItem* up = rowItem->parentItem(); up; up = up->parentItem()) {
    if (up->inherits("QQuickFlickable")) {
      view = up;
      break;
    }
  }
  for (int attempt = 0; attempt < 12; ++attempt) {
    if (!view) break;
    const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    const QPointF centre = CentreOf(button);
    const double margin = button->height();
    if (centre.y() >= seen.top() + margin && centre.y() <= seen.bottom() - margin) break;
    const double want =
        centre.y() < seen.top() + margin ? seen.center().y() - centre.y() : seen.center().y() - centre.y();
    const double step = std::clamp(want, -seen.height() * 0.4, seen.height() * 0.4);
    const QPointF from(seen.center().x(), seen.center().y() - step / 2);
    Drive().DragAt(from, from + QPointF(0, step), 0.8);
    Drive().Advance(0.8);
  }
  if (!Drive().IsShown(button)) return false;
  Drive().TapAt(CentreOf(button));
  return true;
}

}  // namespace playthrough
