/*
 * Reduces a Qt locale to the few languages the game tells apart. Only Chinese needs more than the
 * language itself: the script decides first, then the territory.
 */
#include "core/storage/SystemLanguage.h"

namespace core {

SystemLanguage SystemLanguageFromLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English:
      return SystemLanguage::English;
    case QLocale::Korean:
      return SystemLanguage::Korean;
    case QLocale::Japanese:
      return SystemLanguage::Japanese;
    case QLocale::Chinese: {
      // Script outranks territory: traditional script in China gives ChineseTraditional, although
      // the territory alone would give ChineseSimplified.
      if (locale.script() == QLocale::TraditionalChineseScript) return SystemLanguage::ChineseTraditional;
      if (locale.script() == QLocale::SimplifiedChineseScript) return SystemLanguage::ChineseSimplified;
      switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macao:
          return SystemLanguage::ChineseTraditional;
        case QLocale::China:
        case QLocale::Singapore:
          return SystemLanguage::ChineseSimplified;
        default:
          return SystemLanguage::Chinese;
      }
    }
    default:
      return SystemLanguage::Other;
  }
}

}  // namespace core
