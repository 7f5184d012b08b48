#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace core {

// Runs a list of actions one after another: each action receives the queue and calls ExecuteNext when
// it has finished (a popup does so when it closes). An action that never calls it stops the queue.
class ActionQueueContext : public std::enable_shared_from_this<ActionQueueContext> {
 public:
  using Action = std::function<void(const std::shared_ptr<ActionQueueContext>&)>;

  // Creates a queue over the list and runs its first action.
  static std::shared_ptr<ActionQueueContext> Start(std::vector<Action> actionList);

  // Runs the next action inside this call and returns true; false past the end, doing nothing.
  // A failure raised by the action reaches the caller.
  bool ExecuteNext();

  int32_t CurrentIndex() const { return currentIndex; }
  size_t Count() const { return actionList.size(); }

 private:
  explicit ActionQueueContext(std::vector<Action> actions) : actionList(std::move(actions)) {}

  const std::vector<Action> actionList;
  int32_t currentIndex = -1;
};

}  // namespace core
