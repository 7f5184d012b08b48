/*
 * Resolves a template name to a compiled component and a starting level. Load parses the name,
 * picks a file from static tables shared by the whole process, and compiles it through a cache
 * keyed by engine and file. The setters only change which file later loads pick; components
 * compiled before stay cached under their own file.
 */
#include "board/pool/KelmoPrefab.h"

#include <map>
#include <utility>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include "core/tables/DataSet.h"
#include "engine/Log.h"

namespace board {

namespace {

const QUrl kDefaultFull(QStringLiteral("qrc:/kelmo/board/item/KelmoFull.qml"));
const QUrl kDefaultLightweight(QStringLiteral("qrc:/kelmo/board/item/KelmoLightweight.qml"));

struct Files {
  QUrl full = kDefaultFull;
  QUrl lightweight = kDefaultLightweight;
};

Files& TemplateFiles() {
  static Files files;
  return files;
}

std::map<int, QUrl>& LegendTemplateFiles() {
  static std::map<int, QUrl> files;
  return files;
}

// Compiled templates by engine and file. A component belongs to its engine and goes with it.
std::map<std::pair<QQmlEngine*, QUrl>, QPointer<QQmlComponent>>& Compiled() {
  static std::map<std::pair<QQmlEngine*, QUrl>, QPointer<QQmlComponent>> compiled;
  return compiled;
}

QQmlComponent* Compile(QQmlEngine& engine, const QUrl& file) {
  // The slot is a reference into the map, created empty on first use. The engine is the
  // component's parent, so when it dies the QPointer turns null and a later engine at the same
  // address compiles afresh. A failed compile leaves the slot null, so the next call tries and
  // logs again.
  auto& slot = Compiled()[{&engine, file}];
  if (slot) return slot;
  auto* component = new QQmlComponent(&engine, file, QQmlComponent::PreferSynchronous, &engine);
  if (component->isError()) {
    engine::Log::Error(QStringLiteral("Item template %1 does not compile: %2")
                           .arg(file.toString(), component->errorString().trimmed()));
    delete component;
    return nullptr;
  }
  slot = component;
  return component;
}

}  // namespace

std::optional<int> KelmoPrefab::LevelOfName(const QString& name) {
  if (name == QLatin1String(kLightweightName)) return 1;
  if (!name.startsWith(QLatin1String("kelm_"))) return std::nullopt;
  const QStringView digits = QStringView(name).mid(5);
  bool ok = false;
  const int number = digits.toInt(&ok);
  // Two digits at least: "kelm_00" is level 1, "kelm_120" level 121, "kelm_-02" legend -1.
  if (!ok || digits.size() < 2 || (number < 0 && digits.size() < 3)) return std::nullopt;
  // Undoes the naming of GetKelmoPrefabName: "kelm_04" gives level 5 and "kelm_-02" gives -1.
  // "kelm_-01" would be level 0, which neither range below accepts.
  const int level = number + 1;
  // The exact digit count turns away names with extra padding, such as "kelm_004".
  if (level >= 1 && level <= core::DataSet::KelmoDataCount && digits.size() == (number < 100 ? 2 : 3)) return level;
  if (level <= -1 && level >= -core::DataSet::LegendKelmoDataCount && digits.size() == 3) return level;
  return std::nullopt;
}

std::optional<KelmoPrefab::Template> KelmoPrefab::Load(const QString& name, QQmlEngine& engine) {
  const std::optional<int> level = LevelOfName(name);
  if (!level) return std::nullopt;
  const bool lightweight = name == QLatin1String(kLightweightName);
  QUrl file = lightweight ? TemplateFiles().lightweight : TemplateFiles().full;
  // The lightweight name parses as level 1, so it is excluded here; otherwise a file registered
  // for level 1 would replace the lightweight template.
  if (const auto own = LegendTemplateFiles().find(*level); !lightweight && own != LegendTemplateFiles().end()) {
    file = own->second;
  }
  QQmlComponent* component = Compile(engine, file);
  if (!component) return std::nullopt;
  return Template{component, *level};
}

void KelmoPrefab::SetLegendTemplateFile(int level, const QUrl& file) {
  LegendTemplateFiles()[level] = file;
}

void KelmoPrefab::SetTemplateFiles(const QUrl& full, const QUrl& lightweight) {
  TemplateFiles() = {full, lightweight};
}

void KelmoPrefab::ResetTemplateFiles() {
  TemplateFiles() = {};
}

}  // namespace board
