#pragma once

#include <QtCore/QLocale>

namespace core {

// The device's language as far as the game tells languages apart when it picks a display language.
enum class SystemLanguage { Other, English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional };

// Chinese written in traditional characters, or spoken in Taiwan, Hong Kong or Macao, reads as traditional.
SystemLanguage SystemLanguageFromLocale(const QLocale& locale);

}  // namespace core
