#include <QQmlEngine>

namespace minigames {

// Registers the contest's splash, panel and hub.
void RegisterContestTypes() {}

}  // namespace minigames
