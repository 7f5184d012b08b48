#pragma once

#include <QPointer>

#include <array>

#include "core/tables/StrBaseData.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "engine/Component.h"

// The sampler scene's registry: publishes the scene's font manager over sample texts in the five
// languages, and switches the language on request, as the settings do.
class TextSampler : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(core::FontManager* fontManager MEMBER fontManager)
  Q_PROPERTY(int language READ Language NOTIFY languageChanged)

 public:
  int Language() const { return static_cast<int>(core::DisplaySettings::Current().CurrentLanguageCode); }
  Q_INVOKABLE void NextLanguage() { SetLanguage((Language() + 1) % 5); }
  void SetLanguage(int code);

  QPointer<core::FontManager> fontManager;

 signals:
  void languageChanged();

 protected:
  void Awake() override;

 private:
  std::array<core::StringTable, 5> tables;
};
