#pragma once

#include "core/tables/StrBaseData.h"

namespace core {

// The five text fonts, one a language.
enum class LanguageFont { Korean, Japanese, SimplifiedChinese, TraditionalChinese, English };

// The font of a language; any value that is no language gets the Korean font.
constexpr LanguageFont GetLanguageFont(KelmoLanguageCode code) {
  switch (code) {
    case KelmoLanguageCode::Ja:
      return LanguageFont::Japanese;
    case KelmoLanguageCode::Ch:
      return LanguageFont::SimplifiedChinese;
    case KelmoLanguageCode::Tw:
      return LanguageFont::TraditionalChinese;
    case KelmoLanguageCode::En:
      return LanguageFont::English;
    default:
      return LanguageFont::Korean;
  }
}

}  // namespace core
