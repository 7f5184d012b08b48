#pragma once

namespace driver {

// Readies the process for a program that drives the game (kelmo-drive, the monkey, the playthrough, the
// screen walker, the start benchmark); call it before the application object exists. Without a chosen
// platform: a real window where there is a display, else none. The driver steps the loop itself, so
// rendering happens on this thread when it asks; the sound library's own chatter is kept quiet.
void PrepareProcess();

}  // namespace driver
