/*
 * Drives the running board with synthetic pointer events, as a chain of coroutines that await one
 * another. Items are found in two ways: in the `buttons` snapshot of the board's item tree, which
 * must be gathered again after a scene reload, and by path searches made at the moment of use.
 * Clicks and drags end in two routines that move the finger first and then send the pointer
 * events. Board state is read through the spawner, and waits on that state decide when the script
 * goes on.
 */
#include "devtools/tester/KelmoTester.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "devtools/tester/KelmoTesterFinger.h"
#include "devtools/tester/TesterPointer.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/scene/Splash.h"

namespace devtools {

namespace {

const QString kMainScene = QStringLiteral("Main");
// Above every scene loaded after it, so that the finger is never hidden by the board.
constexpr double kTesterSceneZ = 100000;
// How long a click waits for its target to show (a dialog springing in) before it gives that click up.
constexpr double kShowWaitSec = 1.5;
constexpr double kPressSec = 0.1;
constexpr double kStepWaitSec = 0.5;

// The names the script presses: the admin panel's, the dialog's first button, the board's and the shop's.
const QString kAdminPopupButton = QStringLiteral("Admin Popup Button");
const QString kAdminCloseButton = QStringLiteral("Admin Close Button");
const QString kDeleteAndReload = QStringLiteral("Delete Save File And Reload Scene Button");
const QString kFastForwarding = QStringLiteral("Fast Forwarding");
const QString kNormalTimeScale = QStringLiteral("Normal TimeScale");
const QString kConfirmButton1 = QStringLiteral("dialogButton1");
const QString kNewKelmoPopupConfirm = QStringLiteral("newKelmoPopupConfirm");
const QString kShopButton = QStringLiteral("Shop Button");
const QString kShopRows = QStringLiteral(
    "Canvas (Whac-A-Cat)/Big Popup Group/Shop Popup/Shop Contents/Shop BG Image/Item Shop Scroll View/Viewport/"
    "Item Shop Product Entry Parent");
const QString kNonpurchaseButton = QStringLiteral("Shop Product Nonpurchase Button");
const QString kShopClose = QStringLiteral("Canvas (Whac-A-Cat)/Big Popup Group/Shop Popup/Close Button");
const QString kStainRect = QStringLiteral("Canvas/Near BG Image/Stain Spawn Rect");
const QString kStain = QStringLiteral("Stain");

engine::Scene* BoardScene() {
  engine::Scenes* scenes = engine::Scenes::Current();
  return scenes ? scenes->GetSceneByName(kMainScene) : nullptr;
}

bool BoardShown() {
  engine::Scene* board = BoardScene();
  return board && board->IsActive() && board->Root();
}

// Gated on the board being shown, so callers get null during a reload even if an instance is set.
// Fetch it again after a wait rather than keeping the pointer, since the board may be unloaded
// meanwhile.
board::IKelmoSpawner* Hub() {
  return BoardShown() ? board::KelmoSpawner::Instance.Get() : nullptr;
}

// Depth first, parent before children. The item passed in is recorded too, and an unnamed item is
// left out while its children are still searched.
void Collect(QQuickItem* item, QHash<QString, QPointer<QQuickItem>>& into) {
  if (!item->objectName().isEmpty()) into.insert(item->objectName(), item);
  for (QQuickItem* child : item->childItems())
    Collect(child, into);
}

// The first item of that name below `under`, nearest first.
QQuickItem* FindBelow(QQuickItem* under, const QString& name) {
  // Breadth first: `level` holds the items of one depth and is searched in child order while the
  // next depth is collected. `under` itself is not tested, so a path may hold the same name twice
  // in a row.
  const QList<QQuickItem*> children = under->childItems();
  std::vector<QQuickItem*> level(children.begin(), children.end());
  while (!level.empty()) {
    std::vector<QQuickItem*> next;
    for (QQuickItem* item : level) {
      if (item->objectName() == name) return item;
      for (QQuickItem* child : item->childItems())
        next.push_back(child);
    }
    level = std::move(next);
  }
  return nullptr;
}

QQuickItem* ItemOf(board::Kelmo* kelmo) {
  return kelmo ? kelmo->Rt() : nullptr;
}

int64_t Stored() {
  board::IKelmoSpawner* hub = Hub();
  return hub ? hub->GetGatherButtonGatherStored(0) : 0;
}

int64_t MaxStored() {
  board::IKelmoSpawner* hub = Hub();
  return hub ? hub->GetGatherButtonMaxGatherStored(0) : 0;
}

}  // namespace

// Finding things

QHash<QString, QPointer<QQuickItem>> KelmoTester::GatherAllButtons() {
  QHash<QString, QPointer<QQuickItem>> found;
  if (engine::Scene* board = BoardScene(); board && board->Root()) Collect(board->Root(), found);
  return found;
}

QQuickItem* KelmoTester::FindPath(const QString& path) {
  engine::Scene* board = BoardScene();
  QQuickItem* at = board ? board->Root() : nullptr;
  // Each step takes the nearest match and does not go back: for A/B, if the nearest A holds no B,
  // the result is null even when a deeper A has one.
  for (const QString& name : path.split(QLatin1Char('/'))) {
    if (!at) return nullptr;
    at = FindBelow(at, name);
  }
  return at;
}

KelmoTester::Pair KelmoTester::FirstTwo() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return {};
  const board::KelmoOrderedSet& all = hub->GetKelmoList();
  if (all.Count() < 2) return {};
  auto it = all.begin();
  board::Kelmo* first = *it++;
  return {ItemOf(first), ItemOf(*it)};
}

KelmoTester::Pair KelmoTester::LowestLevelPair() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return {};
  // std::map iterates its keys in ascending order, so the first group with two members is the
  // lowest one. With levels 1, 2, 3, 2, 3 it is the two 2s: level 1 has a single member and 3
  // comes later.
  std::map<int, std::vector<board::Kelmo*>> byLevel;
  for (board::Kelmo* kelmo : hub->GetKelmoList())
    if (kelmo) byLevel[kelmo->Level()].push_back(kelmo);
  for (const auto& [level, group] : byLevel) {
    if (group.size() >= 2) return {ItemOf(group[0]), ItemOf(group[1])};
  }
  return {};
}

// Start

void KelmoTester::Awake() {
  if (finger) finger->Show(false);
  if (auto* root = qobject_cast<QQuickItem*>(Owner())) root->setZ(kTesterSceneZ);
}

void KelmoTester::Start() {
  StartTest();
}

void KelmoTester::StartTest() {
  if (auto* root = qobject_cast<QQuickItem*>(Owner())) root->setZ(kTesterSceneZ);
  if (finger) finger->Show(true);
  // Ends routines still running from an earlier start, so that two scripts do not press at once.
  StopAllRoutines();
  StartRoutine(StartTestCoro());
}

engine::Routine KelmoTester::WaitCoro(double seconds) {
  // The script keeps the pace of a person, whatever the game's time scale.
  if (seconds > 0) {
    co_await engine::UnscaledSeconds(seconds);
  } else {
    co_await engine::NextFrame();
  }
}

engine::Routine KelmoTester::StartTestCoro() {
  co_await engine::NextFrame();
  co_await WaitForBoardCoro();
  // This first snapshot serves the admin clicks that wipe the save. The reload replaces the board
  // and the guarded pointers to its old items turn null, so the names are gathered again
  // afterwards.
  buttons = GatherAllButtons();
  co_await OpenAdminMenuAndDeleteAllAndReloadSceneCoro(kDeleteAndReload);
  co_await WaitCoro(1);
  buttons = GatherAllButtons();
  // The welcome of a new game.
  for (int i = 0; i < 3; ++i)
    co_await ClickAndWaitCoro(kConfirmButton1, kStepWaitSec);
  co_await ClickAndWaitCoro(GATHER_BUTTON_SINGLE_NAME, kStepWaitSec);
  co_await ClickAndWaitCoro(kNewKelmoPopupConfirm, kStepWaitSec);
  co_await ClickAndWaitCoro(GATHER_BUTTON_SINGLE_NAME, kStepWaitSec);
  co_await ClickAndWaitCoro(GATHER_BUTTON_SINGLE_NAME, kStepWaitSec);
  co_await DragOneKelmoToAnotherCoro();
  co_await ClickAndWaitCoro(kNewKelmoPopupConfirm, kStepWaitSec);
  // One item into the line, fast.
  co_await OpenAdminMenuAndClickMenuAndNoWaitCoro(kFastForwarding);
  co_await engine::Until([] { return Stored() >= 1; });
  co_await OpenAdminMenuAndClickMenuAndNoWaitCoro(kNormalTimeScale);
  co_await ClickAndWaitCoro(GATHER_BUTTON_SINGLE_NAME, kStepWaitSec);
  co_await DragLowestLevelKelmoToTheSameLevelCoro();
  co_await DragLowestLevelKelmoToTheSameLevelCoro();
  co_await ClickAndWaitCoro(kNewKelmoPopupConfirm, kStepWaitSec);
  co_await OpenShopPopupAndBuyNonpurchaseProductAtIndexCoro(3);
  co_await FastForwardUntilGatherFullCoro();
  co_await StartSimpleLoopCoro();
}

engine::Routine KelmoTester::StartSimpleLoopCoro() {
  for (;;) {
    buttons = GatherAllButtons();
    if (finger) finger->Show(true);
    for (;;) {
      // Read again for every click, because the click and its wait can change the hub and its
      // counts. If a click spawns one item, 5 stored with 2 free places gives two clicks before
      // the board is full.
      board::IKelmoSpawner* hub = Hub();
      if (!hub || Stored() < 1 || hub->SpawnCount() >= hub->MaxSpawnCount()) break;
      co_await ClickAndWaitCoro(GATHER_BUTTON_SINGLE_NAME, kStepWaitSec);
    }
    co_await DragLowestLevelKelmoToTheSameLevelAllCoro();
    if (board::IKelmoSpawner* hub = Hub(); hub && hub->SpawnCount() >= hub->MaxSpawnCount())
      co_await OpenShopPopupAndBuyNonpurchaseProductAtIndexCoro(1);
    // Collected as guarded pointers before the first click, since wiping a stain may change the
    // child list being walked.
    std::vector<QPointer<QQuickItem>> stains;
    if (QQuickItem* rect = FindPath(kStainRect)) {
      for (QQuickItem* child : rect->childItems())
        if (child->objectName() == kStain && child->isVisible()) stains.emplace_back(child);
    }
    for (const QPointer<QQuickItem>& stain : stains) {
      for (int i = 0; i < 3; ++i)
        co_await PointerClickAtAndWaitCoro(stain, kStepWaitSec);
    }
    co_await FastForwardUntilGatherFullCoro();
  }
}

// The board under the tester

void KelmoTester::UnloadMainSceneAndAddSplashScene() {
  StartRoutine(ReloadBoardCoro());
}

engine::Routine KelmoTester::ReloadBoardCoro() {
  // Without the unload, WaitForBoardCoro would find the old board still shown and return without
  // loading a new one.
  if (engine::Scenes* scenes = engine::Scenes::Current()) scenes->Unload(kMainScene);
  co_await engine::NextFrame();
  co_await WaitForBoardCoro();
}

engine::Routine KelmoTester::WaitForBoardCoro() {
  engine::Scenes* scenes = engine::Scenes::Current();
  if (!scenes) co_return;
  // The splash is loaded only when neither scene is present: a splash already under way is left to
  // bring up the board, and a board already there is just waited for.
  if (!BoardScene() && !scenes->GetSceneByName(shell::Splash::SplashSceneName))
    shell::Splash::LoadSplashSceneAdditive();
  co_await engine::Until(BoardShown);
  // The splash has done its work once the board runs; nothing else takes it away beside this scene.
  co_await engine::NextFrame();
  if (engine::Scenes* current = engine::Scenes::Current()) current->Unload(shell::Splash::SplashSceneName);
}

// The building blocks

engine::Routine KelmoTester::ClickAndWaitCoro(QString name, double waitTimeSec) {
  const QPointer<QQuickItem> target = buttons.value(name);
  // An unknown name, or an item destroyed since the snapshot, ends in an exception; a target that
  // exists but stays hidden is skipped later instead.
  if (!target) throw std::runtime_error("The tester found no button named '" + name.toStdString() + "'");
  co_await PointerClickAtAndWaitCoro(target, waitTimeSec);
}

engine::Routine KelmoTester::PointerClickAtAndWaitCoro(QPointer<QQuickItem> target, double waitTimeSec) {
  const double started = engine::Time::unscaledTime;
  // The wait ends when the target is gone, has a shown centre, or kShowWaitSec has passed.
  // Unscaled time keeps that limit at 1.5 real seconds during fast-forward.
  const auto shownOrLate = [target, started] {
    return !target || TesterPointer::ShownCentre(target) || engine::Time::unscaledTime - started >= kShowWaitSec;
  };
  co_await engine::Until(shownOrLate);
  const auto centre = TesterPointer::ShownCentre(target);
  if (centre && finger) {
    co_await finger->MoveTo(*centre);
    // Where the target is now, after the finger's trip.
    const QPointF at = TesterPointer::ShownCentre(target).value_or(*centre);
    // Press and release use the same point, kPressSec apart, so the gesture is a click and not a
    // drag. If the target hid during the trip, that point is the centre seen before it.
    TesterPointer::Press(at);
    finger->IndicateTouchAt(at);
    co_await WaitCoro(kPressSec);
    TesterPointer::Release(at);
  } else if (target) {
    engine::Log::Info(QStringLiteral("The tester skips '%1': it is not shown").arg(target->objectName()));
  }
  co_await WaitCoro(waitTimeSec);
}

engine::Routine KelmoTester::PointerDragAndWaitCoro(QPointer<QQuickItem> from, QPointer<QQuickItem> to,
                                                    double waitTimeSec) {
  if (!from || !to || !finger) co_return;
  const auto centreOf = [](const QPointer<QQuickItem>& item, QPointF otherwise) {
    return item ? TesterPointer::ShownCentre(item).value_or(otherwise) : otherwise;
  };
  QPointer<KelmoTesterFinger> hand = finger;
  // When the item is no longer shown, the goal becomes the finger's own position; the distance is
  // then 0 and TrackTo ends at once instead of running to its time limit.
  std::function<QPointF()> source = [from, hand, centreOf] {
    return centreOf(from, hand ? hand->Position() : QPointF());
  };
  co_await finger->TrackTo(std::move(source));
  if (!from || !finger) co_return;
  const QPointF start = finger->Position();
  // The pointer is brought to the start before the press, with a frame between the events, so that
  // they do not arrive in one burst.
  TesterPointer::Move(start);
  co_await engine::NextFrame();
  TesterPointer::Press(start);
  co_await engine::NextFrame();
  finger->IndicateTouchAt(start);
  std::function<QPointF()> destination = [to, hand, centreOf] {
    return centreOf(to, hand ? hand->Position() : QPointF());
  };
  KelmoTesterFinger::FrameCallback drag = [](QPointF, QPointF at) { TesterPointer::Move(at); };
  co_await finger->TrackTo(std::move(destination), std::move(drag));
  // From here on the release must happen whatever has vanished, or the button would stay down. If
  // the finger is gone, the start point serves as the end.
  const QPointF end = finger ? finger->Position() : start;
  TesterPointer::Move(end);
  co_await engine::NextFrame();
  TesterPointer::Release(end);
  co_await engine::NextFrame();
  co_await WaitCoro(waitTimeSec);
}

engine::Routine KelmoTester::DragOneKelmoToAnotherCoro() {
  const Pair pair = FirstTwo();
  if (!pair.from || !pair.to) co_return;
  co_await PointerDragAndWaitCoro(pair.from, pair.to, kStepWaitSec);
}

engine::Routine KelmoTester::DragLowestLevelKelmoToTheSameLevelCoro() {
  const Pair pair = LowestLevelPair();
  if (!pair.from || !pair.to) co_return;
  co_await PointerDragAndWaitCoro(pair.from, pair.to, kStepWaitSec);
}

engine::Routine KelmoTester::DragLowestLevelKelmoToTheSameLevelAllCoro() {
  // Pairs are looked up afresh after every drag, since a merge changes the list and can create a
  // partner for a third item. The loop ends when no pair is found.
  for (;;) {
    const Pair pair = LowestLevelPair();
    if (!pair.from || !pair.to) co_return;
    co_await PointerDragAndWaitCoro(pair.from, pair.to, kStepWaitSec);
    const QPointer<QQuickItem> confirm = buttons.value(kNewKelmoPopupConfirm);
    // Clicked only if the popup is up right now; ClickAndWaitCoro would spend kShowWaitSec waiting
    // after each merge that brings no popup.
    if (confirm && TesterPointer::ShownCentre(confirm)) co_await PointerClickAtAndWaitCoro(confirm, kStepWaitSec);
  }
}

engine::Routine KelmoTester::OpenAdminMenuAndDeleteAllAndReloadSceneCoro(QString adminButtonName) {
  co_await ClickAndWaitCoro(kAdminPopupButton, kStepWaitSec);
  co_await ClickAndWaitCoro(adminButtonName, 0);
  // The old board must go first. Waiting for BoardShown alone could succeed at once on the board
  // that is about to be unloaded.
  co_await engine::Until([] { return BoardScene() == nullptr; });
  co_await engine::Until(BoardShown);
}

engine::Routine KelmoTester::OpenAdminMenuAndClickMenuAndNoWaitCoro(QString adminButtonName) {
  co_await ClickAndWaitCoro(kAdminPopupButton, kStepWaitSec);
  co_await ClickAndWaitCoro(adminButtonName, kStepWaitSec);
  co_await ClickAndWaitCoro(kAdminCloseButton, kStepWaitSec);
}

engine::Routine KelmoTester::FastForwardUntilGatherFullCoro() {
  co_await OpenAdminMenuAndClickMenuAndNoWaitCoro(kFastForwarding);
  co_await engine::Until([] { return Stored() >= MaxStored(); });
  co_await OpenAdminMenuAndClickMenuAndNoWaitCoro(kNormalTimeScale);
}

engine::Routine KelmoTester::OpenShopPopupAndBuyNonpurchaseProductAtIndexCoro(int shopProductEntryIndex) {
  co_await ClickAndWaitCoro(kShopButton, kStepWaitSec);
  QQuickItem* rows = FindPath(kShopRows);
  if (!rows) throw std::runtime_error("The tester found no shop rows");
  const QList<QQuickItem*> entries = rows->childItems();
  if (shopProductEntryIndex < 0 || shopProductEntryIndex >= entries.size())
    throw std::runtime_error("The shop has no row " + std::to_string(shopProductEntryIndex));
  // Searched below this row, not taken from `buttons`: the rows share one button name, and the
  // snapshot holds a single item per name.
  const QPointer<QQuickItem> buy = FindBelow(entries[shopProductEntryIndex], kNonpurchaseButton);
  if (!buy) throw std::runtime_error("The shop row has no buy button");
  co_await PointerClickAtAndWaitCoro(buy, kStepWaitSec);
  const QPointer<QQuickItem> close = FindPath(kShopClose);
  co_await PointerClickAtAndWaitCoro(close, kStepWaitSec);
}

}  // namespace devtools
