/*
 * Steps through a list of actions: Start runs the first, and each is handed the queue to trigger
 * the next.
 */
#include "core/util/ActionQueueContext.h"

namespace core {

std::shared_ptr<ActionQueueContext> ActionQueueContext::Start(std::vector<Action> actionList) {
  std::shared_ptr<ActionQueueContext> context(new ActionQueueContext(std::move(actionList)));
  context->ExecuteNext();
  return context;
}

bool ActionQueueContext::ExecuteNext() {
  // Advances before running, so an action may call ExecuteNext from within itself; the index stops
  // at the list's size.
  if (currentIndex < static_cast<int32_t>(actionList.size())) ++currentIndex;
  if (currentIndex >= static_cast<int32_t>(actionList.size())) return false;
  const Action& action = actionList[static_cast<size_t>(currentIndex)];
  // An empty action has nothing to wait for.
  if (!action) return ExecuteNext();
  action(shared_from_this());
  return true;
}

}  // namespace core
