#pragma once

#include <optional>

#include <QString>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace board {

// The item templates by name, as the asset system hands them out. "kelm_00" .. "kelm_120" are the full
// templates of levels 1..121 and "kelm_-02" .. "kelm_-12" those of the legends -1..-11; all of them are
// one parametrised template that takes its level from the name. "kelm_lightweight" draws an item as one
// picture and serves every normal level.
class KelmoPrefab {
 public:
  KelmoPrefab() = delete;

  struct Template {
    QQmlComponent* component = nullptr;
    // The level a copy starts with (set before its creation step).
    int initialLevel = 1;
  };

  static constexpr const char* kLightweightName = "kelm_lightweight";

  // The template of a name, compiled once per QML engine and kept; none for an unknown name or a
  // template that does not compile (which is logged).
  static std::optional<Template> Load(const QString& name, QQmlEngine& engine);
  // The level that a template name stands for; none for names of no template.
  static std::optional<int> LevelOfName(const QString& name);

  // A template of its own for one legendary level, whose item is a component of its own kind; the
  // parametrised template serves the levels without one.
  static void SetLegendTemplateFile(int level, const QUrl& file);

  // The files behind the two templates; tests and other scenes may point them elsewhere.
  static void SetTemplateFiles(const QUrl& full, const QUrl& lightweight);
  static void ResetTemplateFiles();
};

}  // namespace board
