/*
 * Keeps one label's text item filled with its resolved reference. UpdateText does the work: it
 * follows the published font manager, resolves the reference and writes the target's text
 * property. Before its first call the setters only store and signal; afterwards they rewrite the
 * text at once, and a language change comes back into UpdateText.
 */
#include "core/text/StaticLocalizedText.h"

#include <QVariant>

#include "core/text/FontManager.h"
#include "engine/Log.h"

namespace core {

StaticLocalizedText::StaticLocalizedText(QObject* parent) : engine::Component(parent) {
  // A copy made while a font manager is published is in the right font from its first frame on.
  if (const FontManager* published = FontManager::Instance.Get()) languageFont_ = published->CurrentLanguageFont();
}

void StaticLocalizedText::SetText(QObject* text) {
  if (text_ == text) return;
  text_ = text;
  emit textChanged();
  if (shown_) UpdateText();
}

void StaticLocalizedText::SetStrRef(const QString& strRef) {
  if (strRef_ == strRef) return;
  strRef_ = strRef;
  emit strRefChanged();
  if (shown_) UpdateText();
}

QObject* StaticLocalizedText::Target() const {
  return text_ ? text_.data() : Owner();
}

void StaticLocalizedText::UpdateText() {
  // Set before the target check, so after a call that found no text item a later SetText or
  // SetStrRef still tries again.
  shown_ = true;
  FollowFontManager();
  QObject* target = Target();
  // setProperty on an undeclared name would only create a dynamic property, so the declared one is
  // checked first.
  if (!target || target->metaObject()->indexOfProperty("text") < 0) {
    engine::Log::Error(QStringLiteral("Label '%1' has no text item to write into").arg(strRef_));
    return;
  }
  QString shown = strRef_;
  if (const FontManager* fontManager = FontManager::LoadedInstance()) {
    // The parser needs the backslash that strRef_ lacks: 합치기#2 is resolved as \합치기#2.
    shown = QString::fromStdString(fontManager->ToLocalizedCurrent((QStringLiteral("\\") + strRef_).toStdString()));
  }
  target->setProperty("text", shown);
}

void StaticLocalizedText::FollowFontManager() {
  FontManager* published = FontManager::Instance.Get();
  if (published != followed_) {
    // Without this, a replaced manager that still exists would keep triggering updates.
    disconnect(languageConnection_);
    followed_ = published;
    if (published) {
      languageConnection_ = connect(published, &FontManager::languageChanged, this, &StaticLocalizedText::UpdateText);
    }
  }
  SetLanguageFont(published ? published->CurrentLanguageFont() : QString());
}

void StaticLocalizedText::SetLanguageFont(const QString& font) {
  if (languageFont_ == font) return;
  languageFont_ = font;
  emit languageFontChanged();
}

QString StaticLocalizedText::ToLiteral(const QString& input) {
  QString out = input;
  // The pair goes first; replacing the single characters before it would turn one CR LF break into
  // two literals.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  out.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
  out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return out;
}

}  // namespace core
