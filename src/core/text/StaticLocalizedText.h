#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "engine/Component.h"

namespace core {

class FontManager;

// One fixed label of a scene or a template: writes the text of its reference, in the current
// language, into a text item in its first-frame step, and again whenever the language changes.
//   Text { StaticLocalizedText { strRef: "합치기" } }
// Most screens use the LocalizedText item, which wraps this with the theme's look and the language's font.
class StaticLocalizedText : public engine::Component {
  Q_OBJECT
  // The text item it writes (anything with a `text` property); its owner item when left unset.
  Q_PROPERTY(QObject* text READ Text WRITE SetText NOTIFY textChanged)
  // The reference without its leading backslash: "합치기", or "합치기#2" for the second variant.
  Q_PROPERTY(QString strRef READ StrRef WRITE SetStrRef NOTIFY strRefChanged)
  // The font family of the current language; empty while no font manager is published.
  Q_PROPERTY(QString languageFont READ LanguageFont NOTIFY languageFontChanged)

 public:
  explicit StaticLocalizedText(QObject* parent = nullptr);

  QObject* Text() const { return text_; }
  void SetText(QObject* text);
  const QString& StrRef() const { return strRef_; }
  // A new reference after the first frame is shown at once.
  void SetStrRef(const QString& strRef);
  QString LanguageFont() const { return languageFont_; }

  // With the game tables loaded and a font manager published, writes the reference resolved in the
  // current language; otherwise the raw reference.
  Q_INVOKABLE void UpdateText();

  // For writing scene files: every line break becomes the two characters backslash-n, as the string
  // tables write them.
  static QString ToLiteral(const QString& input);

 signals:
  void textChanged();
  void strRefChanged();
  void languageFontChanged();

 protected:
  void Start() override { UpdateText(); }

 private:
  // Listens to the language changes of the published font manager, which a new scene may replace.
  void FollowFontManager();
  void SetLanguageFont(const QString& font);
  QObject* Target() const;

  QPointer<QObject> text_;
  QString strRef_;
  QString languageFont_;
  QPointer<FontManager> followed_;
  QMetaObject::Connection languageConnection_;
  bool shown_ = false;
};

}  // namespace core
