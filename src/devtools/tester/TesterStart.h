#pragma once

#include <QString>

namespace devtools {

// Whether the automatic tester may start. It deletes every save of the data folder, so it runs only
// in editor mode, on a data folder named explicitly in the configuration that holds the marker file
// "scratch": a folder someone set aside to be wiped, never a player's saves.
namespace TesterStart {

inline constexpr const char* kMarkerFileName = "scratch";

// Empty when the tester may start; otherwise the reason, for the log.
QString Refusal(bool editor, const QString& dataFolder);
QString SceneName();

}  // namespace TesterStart
}  // namespace devtools
