#pragma once

class QQmlEngine;

namespace ui {

// Tells the theme of `engine` the current display language (Ko 0, Ja 1, Ch 2, Tw 3, En 4), so that
// every text switches to that language's font at once.
void SetThemeLanguage(QQmlEngine& engine, int languageCode);

}  // namespace ui
