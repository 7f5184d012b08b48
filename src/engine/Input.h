#pragma once

#include <set>
#include <vector>

#include <QObject>
#include <QPointF>

class QWindow;

namespace engine {

// Keys, mouse buttons and touches as the current frame sees them. The window's events are queued
// between steps; `BeginFrame` turns them into this frame's edges.
class Input {
 public:
  enum class TouchPhase { Began, Moved, Stationary, Ended };
  struct Touch {
    int id = 0;
    QPointF position;
    TouchPhase phase = TouchPhase::Began;
  };

  static bool GetKey(int qtKey);
  static bool GetKeyDown(int qtKey);
  static bool GetKeyUp(int qtKey);
  static bool AnyKey();
  static bool AnyKeyDown();
  // Buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static QPointF MousePosition();
  static const std::vector<Touch>& Touches();

  // While off, pointer events no longer reach the controls; the queries above still see them.
  static void SetUiDispatchEnabled(bool enabled);
  static bool UiDispatchEnabled();

  // Feeding, from the window's event filter or from a test.
  static void FeedKey(int qtKey, bool down);
  static void FeedMouseButton(int button, bool down, QPointF position);
  static void FeedMouseMove(QPointF position);
  static void FeedTouch(int id, QPointF position, TouchPhase phase);
  static void BeginFrame();
  static void Reset();

  // Watches a window's key, mouse and touch events.
  static void Attach(QWindow* window);
};

}  // namespace engine
