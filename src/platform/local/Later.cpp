#include "platform/local/Later.h"

#include <memory>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace platform {

namespace {

// Looks at the clock once a frame by posting itself again until it is due.
struct Pending {
  double dueSec = 0;
  std::shared_ptr<std::function<void()>> work;

  void operator()() const {
    if (engine::Time::realtimeSinceStartup >= dueSec) {
      (*work)();
      return;
    }
    if (engine::Loop* loop = engine::Loop::Current()) loop->Post(*this);
  }
};

}  // namespace

void RunLater(double realSeconds, std::function<void()> work) {
  engine::Loop* loop = engine::Loop::Current();
  if (!loop) {
    work();
    return;
  }
  loop->Post(Pending{engine::Time::realtimeSinceStartup + realSeconds,
                     std::make_shared<std::function<void()>>(std::move(work))});
}

}  // namespace platform
