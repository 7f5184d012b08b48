/*
 * Connects the text and font lookups to the QML side. The overloads for the current language read
 * DisplaySettings at each call and end in core::ToLocalized with this component's string tables,
 * so a language change affects the next lookup without any cache to clear.
 */
#include "core/text/FontManager.h"

#include <QQmlEngine>

namespace core {

// Has to run before QML that uses FontManager from the Kelmo 1.0 module is loaded.
void RegisterTextQmlTypes() {
  qmlRegisterType<FontManager>("Kelmo", 1, 0, "FontManager");
}

// The currentLanguageFont property notifies through languageChanged alone, so without this link
// its bindings would keep the old family after a font property is set.
FontManager::FontManager(QObject* parent) : engine::Component(parent) {
  // A new family for the current language changes the current font as well.
  connect(this, &FontManager::fontsChanged, this, &FontManager::languageChanged);
}

std::string FontManager::ToLocalized(std::string_view strRef, KelmoLanguageCode languageCode, FormatArgs args) const {
  return core::ToLocalized(strRef, languageCode, stringTables, args);
}

std::string FontManager::ToLocalizedCurrent(std::string_view strRef, FormatArgs args) const {
  return ToLocalized(strRef, DisplaySettings::Current().CurrentLanguageCode, args);
}

std::string FontManager::ToLocalizedCurrent(std::string_view strRef, std::initializer_list<FormatArg> args) const {
  return ToLocalizedCurrent(strRef, FormatArgs(args.begin(), args.size()));
}

QString FontManager::Localized(const QString& strRef) const {
  // The view below borrows this buffer, so the byte array must live until the lookup returns.
  const QByteArray utf8 = strRef.toUtf8();
  return QString::fromStdString(
      ToLocalizedCurrent(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
}

QString FontManager::GetLanguageFont(KelmoLanguageCode languageCode) const {
  switch (core::GetLanguageFont(languageCode)) {
    case LanguageFont::Japanese:
      return japaneseFont;
    case LanguageFont::SimplifiedChinese:
      return simplifiedChineseFont;
    case LanguageFont::TraditionalChinese:
      return traditionalChineseFont;
    case LanguageFont::English:
      return englishFont;
    case LanguageFont::Korean:
      // Korean shares the return after the switch, which also serves any value without a case.
      break;
  }
  return koreanFont;
}

}  // namespace core
