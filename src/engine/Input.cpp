/*
 * Collects input events as they arrive and presents them as a steady picture for each frame. The
 * Feed functions, called by the event filter or directly, put keys, buttons and touches into
 * queues of one shared State. BeginFrame moves those queues into the fields the queries read, so
 * it must run once per frame before game code asks; a second call would wipe the frame's edges.
 * The mouse position skips the queue and changes at once.
 */
#include "engine/Input.h"

#include <algorithm>
#include <map>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>

namespace engine {

namespace {

// Held values last until a release, Down and Up values last one frame, and queued values gather
// until the next BeginFrame. The touches map follows each finger by id across frames; frameTouches
// is the copy handed out to callers.
struct State {
  std::set<int> keysHeld, keysDown, keysUp;
  std::set<int> queuedKeysDown, queuedKeysUp;
  bool buttonsHeld[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
  bool queuedButtonsDown[3] = {}, queuedButtonsUp[3] = {};
  QPointF mouse;
  std::map<int, Input::Touch> touches;
  std::vector<Input::Touch> frameTouches;
  std::vector<Input::Touch> queuedTouchEvents;
  bool uiDispatch = true;
};

State& S() {
  static State s;
  return s;
}

class Filter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        // Auto-repeat is dropped so that a key held down gives a single down edge. Key events go
        // on to the window whatever the dispatch switch says.
        if (!e->isAutoRepeat()) Input::FeedKey(e->key(), event->type() == QEvent::KeyPress);
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Every button other than left and right is counted as 2.
        const int button = e->button() == Qt::LeftButton ? 0 : e->button() == Qt::RightButton ? 1 : 2;
        // Anything but a release counts as a press, double clicks included.
        Input::FeedMouseButton(button, event->type() != QEvent::MouseButtonRelease, e->position());
        // Returning true stops the event here, after it has been recorded, so the queries still
        // see it.
        return !Input::UiDispatchEnabled();
      }
      case QEvent::MouseMove:
        Input::FeedMouseMove(static_cast<QMouseEvent*>(event)->position());
        return !Input::UiDispatchEnabled();
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        auto* e = static_cast<QTouchEvent*>(event);
        for (const auto& p : e->points()) {
          Input::TouchPhase phase = Input::TouchPhase::Moved;
          if (p.state() == QEventPoint::Pressed) phase = Input::TouchPhase::Began;
          if (p.state() == QEventPoint::Released) phase = Input::TouchPhase::Ended;
          if (p.state() == QEventPoint::Stationary) phase = Input::TouchPhase::Stationary;
          Input::FeedTouch(p.id(), p.position(), phase);
        }
        return !Input::UiDispatchEnabled();
      }
      default:
        return false;
    }
  }
};

}  // namespace

bool Input::GetKey(int qtKey) {
  return S().keysHeld.contains(qtKey);
}
bool Input::GetKeyDown(int qtKey) {
  return S().keysDown.contains(qtKey);
}
bool Input::GetKeyUp(int qtKey) {
  return S().keysUp.contains(qtKey);
}
bool Input::AnyKey() {
  const auto& s = S();
  // Looks at keys and mouse buttons only; the touch list is not consulted.
  return !s.keysHeld.empty() || s.buttonsHeld[0] || s.buttonsHeld[1] || s.buttonsHeld[2];
}
bool Input::AnyKeyDown() {
  const auto& s = S();
  return !s.keysDown.empty() || s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}
bool Input::GetMouseButton(int b) {
  // An index outside 0 to 2 reads as not pressed instead of reaching past the array.
  return b >= 0 && b < 3 && S().buttonsHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
  return b >= 0 && b < 3 && S().buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) {
  return b >= 0 && b < 3 && S().buttonsUp[b];
}
QPointF Input::MousePosition() {
  return S().mouse;
}
const std::vector<Input::Touch>& Input::Touches() {
  // The reference is to storage that BeginFrame refills, so copy the touches to keep them beyond
  // the frame.
  return S().frameTouches;
}

void Input::SetUiDispatchEnabled(bool enabled) {
  S().uiDispatch = enabled;
}
bool Input::UiDispatchEnabled() {
  return S().uiDispatch;
}

void Input::FeedKey(int qtKey, bool down) {
  // The queues are sets, so two quick taps of one key between frames show as one down and one up
  // edge.
  auto& s = S();
  (down ? s.queuedKeysDown : s.queuedKeysUp).insert(qtKey);
}

void Input::FeedMouseButton(int button, bool down, QPointF position) {
  if (button < 0 || button > 2) return;
  auto& s = S();
  (down ? s.queuedButtonsDown : s.queuedButtonsUp)[button] = true;
  s.mouse = position;
}

void Input::FeedMouseMove(QPointF position) {
  S().mouse = position;
}

void Input::FeedTouch(int id, QPointF position, TouchPhase phase) {
  S().queuedTouchEvents.push_back({id, position, phase});
}

void Input::BeginFrame() {
  auto& s = S();
  s.keysDown.clear();
  s.keysUp.clear();
  for (int key : s.queuedKeysDown) {
    s.keysDown.insert(key);
    s.keysHeld.insert(key);
  }
  // Releases are applied after presses, so a key tapped between two frames reports both edges in
  // this frame but is not held.
  for (int key : s.queuedKeysUp) {
    s.keysUp.insert(key);
    s.keysHeld.erase(key);
  }
  s.queuedKeysDown.clear();
  s.queuedKeysUp.clear();
  for (int b = 0; b < 3; ++b) {
    s.buttonsDown[b] = s.queuedButtonsDown[b];
    s.buttonsUp[b] = s.queuedButtonsUp[b];
    if (s.buttonsDown[b]) s.buttonsHeld[b] = true;
    if (s.buttonsUp[b]) s.buttonsHeld[b] = false;
    s.queuedButtonsDown[b] = s.queuedButtonsUp[b] = false;
  }
  // Touches that ended last frame leave; the others stand still unless an event says otherwise.
  std::erase_if(s.touches, [](const auto& t) { return t.second.phase == TouchPhase::Ended; });
  for (auto& [id, t] : s.touches)
    t.phase = TouchPhase::Stationary;
  // A touch that began in this batch keeps its Began phase and first position for the frame:
  // pressed at (10, 10) and moved to (20, 20) between frames, it shows as Began at (10, 10).
  // Otherwise the last event wins. An unknown id is taken in with whatever phase it arrives in.
  for (const Touch& e : s.queuedTouchEvents) {
    auto it = s.touches.find(e.id);
    if (it == s.touches.end()) {
      s.touches[e.id] = e;
    } else if (it->second.phase != TouchPhase::Began) {
      it->second.position = e.position;
      it->second.phase = e.phase;
    } else if (e.phase == TouchPhase::Ended) {
      it->second.phase = TouchPhase::Ended;  // began and ended between two frames: seen as ended
    }
  }
  s.queuedTouchEvents.clear();
  s.frameTouches.clear();
  for (const auto& [id, t] : s.touches)
    s.frameTouches.push_back(t);
}

void Input::Reset() {
  // The dispatch switch is a setting rather than input, so it survives the reset.
  const bool ui = S().uiDispatch;
  S() = State();
  S().uiDispatch = ui;
}

void Input::Attach(QWindow* window) {
  // The window owns the filter and deletes it. Attach once per window, since a second filter could
  // queue each touch twice.
  window->installEventFilter(new Filter(window));
}

}  // namespace engine
