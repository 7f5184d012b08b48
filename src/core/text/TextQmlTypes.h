#pragma once

namespace core {

// Makes the text components (font manager, static labels, text collectors) and the LocalizedText
// item declarable in scenes, in the game's QML module.
void RegisterTextQmlTypes();

}  // namespace core
