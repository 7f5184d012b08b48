/*
 * Runs a game session one fixed frame at a time and turns taps, drags, keys and text into events
 * for its window. The acting methods build on a few private steps: find the item, settle the
 * layout, send the event, step a frame. A shared flag records whether the layout is current; steps
 * and input clear it, and a render sets it again. Start has to be called before there is a scene
 * to look at.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/GameSession.h"
#include "driver/DriveError.h"
#include "driver/ItemTree.h"
#include "engine/Game.h"
#include "engine/Time.h"

namespace driver {

namespace {

constexpr uint64_t kDefaultSeed = 1;

QString Describe(QPointF p) {
  return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Rounds to the nearest frame: 0.1 s is 6 frames. 0.001 s would round to 0 and is raised to 1, so
// a short wait still moves the game.
int Frames(double seconds) {
  if (seconds <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)));
}

}  // namespace

Driver::Driver(Options options) : realTime_(options.realTime && options.showWindow) {
  app::Configuration config = std::move(options.configuration);
  // The temporary folder is made only when a path is missing, and it fills in only the missing
  // one; a path the caller gave is kept.
  if (config.dataFolder.isEmpty() || config.preferencesFile.isEmpty()) {
    temporary_ = std::make_unique<QTemporaryDir>();
    if (!temporary_->isValid()) {
      throw DriveError(QStringLiteral("Cannot make a temporary folder: %1").arg(temporary_->errorString()));
    }
    if (config.dataFolder.isEmpty()) config.dataFolder = temporary_->filePath(QStringLiteral("data"));
    if (config.preferencesFile.isEmpty()) {
      config.preferencesFile = temporary_->filePath(QStringLiteral("preferences.json"));
    }
  }
  if (!config.randomSeed) config.randomSeed = kDefaultSeed;
  // Both paths are copied here because the configuration is moved into the session below.
  dataFolder_ = config.dataFolder;
  preferencesFile_ = config.preferencesFile;

  app::GameSession::Options session;
  session.configuration = std::move(config);
  session.stepped = true;
  session.showWindow = options.showWindow;
  session.windowSize = options.windowSize;
  session.firstScene = options.firstScene;
  session_ = std::make_unique<app::GameSession>(std::move(session));
  // The first mouse event measures its delay from here.
  lastMouseEventTime_ = engine::Time::realtimeSinceStartup;

  // A hidden window never gains the focus, and without it no text field takes the keyboard.
  if (options.showWindow) Window().requestActivate();
  // Sent directly and at once, whether or not the window is shown, so that text fields can take
  // the focus in a hidden window too.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(&Window(), &focusIn);
}

// Defined here, where the types behind the unique pointers are complete. Members go in reverse
// order of declaration, so the session ends before the temporary folder that may hold its files is
// removed.
Driver::~Driver() = default;

void Driver::Start() {
  session_->Start();
}

engine::Game& Driver::Game() const {
  return session_->Game();
}

QQuickWindow& Driver::Window() const {
  return Game().Window();
}

// Time

void Driver::Frame() {
  QElapsedTimer wall;
  if (realTime_) wall.start();
  Game().Step(kFrameSeconds);
  // The step may have moved or created items, so the last layout no longer counts.
  settled_ = false;
  if (Window().isVisible()) Window().update();
  if (realTime_) {
    // A frame lasts 16.67 ms: after 5 ms of work, 11 ms are waited. A frame that took longer is
    // not made up for later.
    const auto remainingMs = static_cast<int>(kFrameSeconds * 1000 - wall.elapsed());
    if (remainingMs > 0) QTest::qWait(remainingMs);
  }
}

void Driver::Advance(double seconds) {
  if (seconds < 0) throw DriveError(QStringLiteral("Cannot advance by a negative time (%1 s)").arg(seconds));
  for (int frame = Frames(seconds); frame > 0; --frame)
    Frame();
}

QQuickItem* Driver::WaitFor(const QString& name, int maxFrames) {
  QQuickItem* found = nullptr;
  // The condition stores its latest find in the captured pointer, so on success it holds the shown
  // item. On a time-out WaitUntil throws and nothing is returned.
  WaitUntil(
      [&] {
        found = Find(name);
        return found && IsShown(found);
      },
      QStringLiteral("'%1' to appear").arg(name), maxFrames);
  return found;
}

void Driver::WaitUntil(const std::function<bool()>& done, const QString& what, int maxFrames) {
  // The condition is tested once more after the last frame: 600 frames mean up to 601 tests, and 0
  // frames mean a single test with no step.
  for (int frame = 0;; ++frame) {
    if (done()) return;
    if (frame >= maxFrames) {
      throw DriveError(QStringLiteral("Waited %1 frames (%2 s) for %3 in vain")
                           .arg(maxFrames)
                           .arg(maxFrames * kFrameSeconds, 0, 'f', 1)
                           .arg(what));
    }
    Frame();
  }
}

// Looking

void Driver::Settle() const {
  // The game renders before it takes input, and rendering lays out positioners and layouts. A
  // stepped game renders only when asked, so the driver does it, offscreen, before it looks or acts.
  if (settled_) return;
  // The picture is thrown away; only the layout work done by the rendering matters.
  Window().grabWindow();
  settled_ = true;
}

QQuickItem* Driver::Find(const QString& name) const {
  QQuickItem* first = nullptr;
  QQuickItem* topmostShown = nullptr;
  // Later items paint over earlier ones, so the last shown match is the topmost.
  for (QQuickItem* item : ItemsInPaintOrder(Window().contentItem())) {
    if (item->objectName() != name) continue;
    if (!first) first = item;
    // Geometry is settled only once an item of that name could be seen at all.
    if (item->isVisible() && IsShown(item)) topmostShown = item;
  }
  return topmostShown ? topmostShown : first;
}

bool Driver::IsShown(const QString& name) const {
  const QQuickItem* item = Find(name);
  return item && IsShown(item);
}

bool Driver::IsShown(const QQuickItem* item) const {
  // Tested before settling, so an invisible item costs no rendering.
  if (!item->isVisible()) return false;
  Settle();
  return ShownPlacement(item, QRectF(QPointF(0, 0), Window().size())).has_value();
}

std::vector<QQuickItem*> Driver::FindAll(const std::function<bool(QQuickItem*)>& accept) const {
  Settle();
  const QRectF window(QPointF(0, 0), Window().size());
  std::vector<QQuickItem*> found;
  for (QQuickItem* item : ItemsInPaintOrder(Window().contentItem())) {
    if (accept(item) && ShownPlacement(item, window)) found.push_back(item);
  }
  return found;
}

std::vector<ShownControl> Driver::VisibleControls() const {
  std::vector<ShownControl> controls;
  for (QQuickItem* item : FindAll([](QQuickItem* i) { return !i->objectName().isEmpty(); })) {
    controls.push_back({item->objectName(), TypeName(item), WindowRect(item)});
  }
  return controls;
}

std::vector<ShownText> Driver::VisibleTexts() const {
  std::vector<ShownText> texts;
  for (QQuickItem* item : FindAll([](QQuickItem* i) {
         const auto text = ShownTextOf(i);
         return text && !text->trimmed().isEmpty();
       })) {
    // The filter accepted only items that have a text, and no frame has passed since, so the text
    // is there to read.
    texts.push_back({*ShownTextOf(item), WindowRect(item), IsTextTruncated(item)});
  }
  return texts;
}

bool Driver::IsTextVisible(const QString& text) const {
  const auto texts = VisibleTexts();
  // The match is case-sensitive and within one item; a sentence split over two items is not found.
  return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.text.contains(text); });
}

// Acting

QQuickItem* Driver::Tappable(const QString& name) const {
  QQuickItem* item = Find(name);
  if (!item) throw DriveError(QStringLiteral("No object named '%1'").arg(name));
  if (!IsShown(item)) throw DriveError(QStringLiteral("'%1' is not shown").arg(name));
  return item;
}

QPointF Driver::CentreOf(const QString& name) const {
  const QQuickItem* item = Tappable(name);
  const auto placement = ShownPlacement(item, QRectF(QPointF(0, 0), Window().size()));
  // Tappable has just found the item shown in the same window area, so a placement exists. The
  // centre is that of the visible part: an item from x = -40 to 60 is tapped at 30, not at 10.
  return placement->visibleRect.center();
}

void Driver::CheckInWindow(QPointF position) const {
  // The right and bottom edges are outside: in a 540 x 960 window, x = 539 passes and x = 540 does
  // not.
  if (position.x() < 0 || position.y() < 0 || position.x() >= Window().width() || position.y() >= Window().height()) {
    throw DriveError(QStringLiteral("%1 lies outside the %2 x %3 window")
                         .arg(Describe(position))
                         .arg(Window().width())
                         .arg(Window().height()));
  }
}

int Driver::MouseDelayMs() {
  // Event times follow the game clock, so that a hold lasts as long for Qt as for the game.
  const double now = engine::Time::realtimeSinceStartup;
  // Game time since the last mouse event: a release after a 0.1 s hold gets 100 ms. Two events in
  // the same frame would get 0, which is raised to 1.
  const auto ms = static_cast<int>(std::lround((now - lastMouseEventTime_) * 1000));
  lastMouseEventTime_ = now;
  return std::max(1, ms);
}

void Driver::Press(QPointF position) {
  // Qt picks the item under the point from the current geometry, so the layout has to be settled
  // first. The handlers may change the scene, so the flag is cleared afterwards.
  Settle();
  QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, position.toPoint(), MouseDelayMs());
  settled_ = false;
}

void Driver::MoveTo(QPointF position) {
  Settle();
  QTest::mouseMove(&Window(), position.toPoint(), MouseDelayMs());
  settled_ = false;
}

void Driver::Release(QPointF position) {
  Settle();
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, position.toPoint(), MouseDelayMs());
  settled_ = false;
}

void Driver::Tap(const QString& name) {
  TapAt(CentreOf(name));
}

void Driver::TapAt(QPointF position) {
  HoldAt(position, kTapSeconds);
}

void Driver::Hold(const QString& name, double seconds) {
  HoldAt(CentreOf(name), seconds);
}

void Driver::HoldAt(QPointF position, double seconds) {
  if (seconds < 0) throw DriveError(QStringLiteral("Cannot hold for a negative time (%1 s)").arg(seconds));
  // The checks come before the press, so a refused hold leaves no button down.
  CheckInWindow(position);
  Press(position);
  Advance(seconds);
  Release(position);
  Frame();
}

void Driver::Drag(const QString& fromName, const QString& toName, double seconds) {
  DragAt(CentreOf(fromName), CentreOf(toName), seconds);
}

void Driver::DragAt(QPointF from, QPointF to, double seconds) {
  if (seconds < 0) throw DriveError(QStringLiteral("Cannot drag for a negative time (%1 s)").arg(seconds));
  CheckInWindow(from);
  CheckInWindow(to);
  Press(from);
  // The press gets a frame of its own before the first move.
  Frame();
  // One move a frame, as a finger reports.
  const int moves = std::max(2, Frames(seconds));
  for (int i = 1; i <= moves; ++i) {
    // For 0.3 s there are 18 moves: the 9th is halfway, and the 18th lands on the end point, where
    // the release follows.
    MoveTo(from + (to - from) * (static_cast<double>(i) / moves));
    Frame();
  }
  Release(to);
  Frame();
}

void Driver::Key(int qtKey, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(&Window(), static_cast<Qt::Key>(qtKey), modifiers);
  // The key stays down for one frame, so code that looks at key state once a frame can see it.
  Frame();
  QTest::keyRelease(&Window(), static_cast<Qt::Key>(qtKey), modifiers);
  Frame();
}

void Driver::Type(const QString& text) {
  QQuickItem* focus = Window().activeFocusItem();
  if (!focus || !(focus->flags() & QQuickItem::ItemAcceptsInputMethod)) {
    throw DriveError(QStringLiteral("No text field has the keyboard focus; tap one first"));
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  // The whole text arrives in one event, handled before the call returns; no single key presses
  // are made.
  QCoreApplication::sendEvent(focus, &commit);
  settled_ = false;
  Frame();
}

void Driver::Screenshot(const QString& path) {
  const QImage picture = Game().Grab();
  // Taking the picture rendered the scene, so the layout is current again.
  settled_ = true;
  const QFileInfo file(path);
  // mkpath also succeeds when the folder exists already. A relative path counts from the working
  // directory.
  if (!QDir().mkpath(file.absolutePath())) {
    throw DriveError(QStringLiteral("Cannot make the folder %1").arg(file.absolutePath()));
  }
  if (picture.isNull() || !picture.save(file.absoluteFilePath(), "PNG")) {
    throw DriveError(QStringLiteral("Cannot write the screenshot %1").arg(file.absoluteFilePath()));
  }
}

}  // namespace driver
