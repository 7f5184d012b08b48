#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "core/text/DisplaySettings.h"
#include "core/text/KelmoCustomFormatter.h"
#include "core/text/LanguageFont.h"
#include "core/text/TextReference.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace core {

// The scene's text service: resolves text references in the current language against the string
// tables and names the font of each language. Texts fall back to their raw form while none is published.
class FontManager : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString koreanFont MEMBER koreanFont NOTIFY fontsChanged)
  Q_PROPERTY(QString japaneseFont MEMBER japaneseFont NOTIFY fontsChanged)
  Q_PROPERTY(QString simplifiedChineseFont MEMBER simplifiedChineseFont NOTIFY fontsChanged)
  Q_PROPERTY(QString traditionalChineseFont MEMBER traditionalChineseFont NOTIFY fontsChanged)
  Q_PROPERTY(QString englishFont MEMBER englishFont NOTIFY fontsChanged)
  // The font of dialog titles, whatever the language.
  Q_PROPERTY(QString systemFont MEMBER systemFont NOTIFY fontsChanged)
  // The font of the current language, for bindings such as the theme's font family.
  Q_PROPERTY(QString currentLanguageFont READ CurrentLanguageFont NOTIFY languageChanged)

 public:
  explicit FontManager(QObject* parent = nullptr);

  // Published by the scene registry.
  static inline engine::Published<FontManager> Instance;
  static const KelmoCustomFormatter& kelmoCustomFormatter() { return KelmoCustomFormatter::Shared(); }

  // --- texts ---
  std::string ToLocalized(std::string_view strRef, KelmoLanguageCode languageCode, FormatArgs args = {}) const;
  std::string ToLocalizedCurrent(std::string_view strRef, FormatArgs args = {}) const;
  std::string ToLocalizedCurrent(std::string_view strRef, std::initializer_list<FormatArg> args) const;
  // For QML: the reference resolved in the current language.
  Q_INVOKABLE QString Localized(const QString& strRef) const;
  static std::optional<StrRef> ParseStrRef(std::string_view strRef) { return core::ParseStrRef(strRef); }
  static std::string LookupLocalizedDictionary(std::string_view key, int32_t index, const StringTable* table,
                                               std::string_view strRef) {
    return core::LookupLocalizedDictionary(key, index, table, strRef);
  }

  // --- fonts ---
  QString GetLanguageFont(KelmoLanguageCode languageCode) const;
  Q_INVOKABLE QString GetLanguageFont(int languageCode) const {
    return GetLanguageFont(static_cast<KelmoLanguageCode>(languageCode));
  }
  QString SystemFont() const { return systemFont; }
  QString CurrentLanguageFont() const { return GetLanguageFont(DisplaySettings::Current().CurrentLanguageCode); }
  // The settings call it after they change the display language.
  Q_INVOKABLE void NotifyLanguageChanged() { emit languageChanged(); }

  // The five string tables; the data component fills them once the game tables are loaded.
  StringTables stringTables;

  QString koreanFont = QStringLiteral("Noto Sans CJK KR");
  QString japaneseFont = QStringLiteral("Noto Sans CJK JP");
  QString simplifiedChineseFont = QStringLiteral("Noto Sans CJK SC");
  QString traditionalChineseFont = QStringLiteral("Noto Sans CJK TC");
  // The Korean family also carries Latin letters, and Hangul for the few texts that stay Korean.
  QString englishFont = QStringLiteral("Noto Sans CJK KR");
  QString systemFont = QStringLiteral("Noto Sans CJK KR");

 signals:
  void fontsChanged();
  void languageChanged();
};

// Makes FontManager declarable in scenes, in the game's QML module.
void RegisterTextQmlTypes();

}  // namespace core
