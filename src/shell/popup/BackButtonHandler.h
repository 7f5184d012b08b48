#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Published.h"

namespace shell {

// The scene's back-key stack: each frame in which the back key (Escape on desktop) goes down, the
// action on top runs without being taken off; with an empty stack the key asks whether to quit.
// Every entry carries a token, so that a popup takes off exactly the entry it put on, wherever it
// stands by then: popups do not always close in the reverse order of opening.
class BackButtonHandler : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int depth READ Depth NOTIFY stackChanged)

 public:
  using Action = std::function<void()>;
  // Names one pushed entry; 0 names none.
  using Token = uint64_t;

  using engine::Component::Component;
  ~BackButtonHandler() override;

  // Published by the scene registry.
  static inline engine::Published<BackButtonHandler> Instance;

  // --- the stack ---
  Token PushAction(Action action);
  // The two suspend reactions, which closing everything at once leaves alone.
  Token PushSuspendByQuit();
  Token PushSuspendByMoveTaskToBack();
  // Takes the top entry off, whatever it is.
  void PopAction();
  // Takes the entry off wherever it stands; false when it is no longer there.
  bool RemoveAction(Token token);
  bool Contains(Token token) const;
  int Depth() const { return static_cast<int>(stack_.size()); }

  // --- the back key ---
  // The top action, or the quit question when the stack is empty.
  Q_INVOKABLE void CallBackButtonAction();
  // Runs the top action without taking it off; the action itself takes it off (usually by closing).
  void ExecuteTopAction();
  // Closes everything that is open, stopping at a suspend reaction (the blur watchdog uses it).
  Q_INVOKABLE void FlushCallBackButtonActionExceptSuspendAction();
  void ExecuteTopActionExceptSuspendAction();

  // Asks "quit the game?" through the dialog; yes quits, no closes the dialog.
  static void SuspendByQuitIfAndroid();
  // Sends the application to the background on a phone; on desktop and in the editor nothing happens.
  static void SuspendByMoveTaskToBackIfAndroid();

  // How the application quits; empty means the desktop way, the same as closing the window.
  static inline std::function<void()> quitApplication;
  // Ends the game the way closing its window does (or through `quitApplication` when a test set it).
  static void QuitApplication();
  // How a phone back-end moves the task to the background; empty on desktop.
  static inline std::function<void()> moveTaskToBack;

 signals:
  void stackChanged();

 protected:
  void Update() override;

 private:
  enum class Kind { Ordinary, SuspendByQuit, SuspendByMoveTaskToBack };
  struct Entry {
    Token token = 0;
    Kind kind = Kind::Ordinary;
    Action action;
  };
  Token Push(Kind kind, Action action);
  static void Run(const Action& action);

  std::vector<Entry> stack_;  // bottom first
  Token nextToken_ = 1;
};

}  // namespace shell
