#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include "core/text/StaticLocalizedText.h"
#include "engine/Component.h"

namespace core {

class FontManager;

// The list of a template's texts, on its root: the text items whose font follows the language and
// the static labels, so that a copy is localised without searching it. A template may list them by
// hand; one that lists neither has them collected from below its root when it wakes.
class TextCollector : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QQuickItem> allTextsInPrefab READ AllTextsInPrefabProperty)
  Q_PROPERTY(QQmlListProperty<core::StaticLocalizedText> allStaticLocalizedTextsInPrefab READ
                 AllStaticLocalizedTextsInPrefabProperty)

 public:
  explicit TextCollector(QObject* parent = nullptr);

  // The listed ones that still exist, in list order.
  QList<QQuickItem*> AllTextsInPrefab() const;
  QList<StaticLocalizedText*> AllStaticLocalizedTextsInPrefab() const;
  void SetAllTextsInPrefab(const QList<QQuickItem*>& texts);
  void SetAllStaticLocalizedTextsInPrefab(const QList<StaticLocalizedText*>& labels);

  // Lists every text item (Text, TextInput, TextEdit) and every static label at or below the owner
  // item, in tree order, in place of the lists.
  Q_INVOKABLE void Collect();

  // Whether an object is a text item whose font the collector sets.
  static bool IsTextItem(const QObject* object);

 protected:
  void Awake() override;
  void Start() override;

 private:
  QQmlListProperty<QQuickItem> AllTextsInPrefabProperty();
  QQmlListProperty<StaticLocalizedText> AllStaticLocalizedTextsInPrefabProperty();
  // A copy made after the tables are loaded gets its fonts on creation; this keeps them with the language.
  void OnLanguageChanged();

  QList<QPointer<QQuickItem>> allTextsInPrefab_;
  QList<QPointer<StaticLocalizedText>> allStaticLocalizedTextsInPrefab_;
  QPointer<FontManager> followed_;
};

}  // namespace core
