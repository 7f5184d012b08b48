/*
 * Gathers the text items and static labels from a component's owner downwards and has them
 * localised again when the language changes. Awake fills the lists only if the template left both
 * empty, Start subscribes to the font manager, and OnLanguageChanged hands the collector to
 * InstantiateLocalized. The lists hold weak handles, so an object destroyed later leaves a null
 * entry, which the getters drop.
 */
#include "core/text/TextCollector.h"

#include "core/text/FontManager.h"
#include "core/text/InstantiateLocalized.h"

namespace core {

namespace {

// A QML list over weak handles: entries whose object is gone read as null and are skipped by readers.
template <class T>
QQmlListProperty<T> WeakList(QObject* owner, QList<QPointer<T>>* list) {
  using Property = QQmlListProperty<T>;
  using List = QList<QPointer<T>>;
  // The list is a member of the owner, so the pointer kept in the property stays valid as long as
  // the owner does.
  return Property(
      owner, list, [](Property* p, T* value) { static_cast<List*>(p->data)->append(value); },
      [](Property* p) { return static_cast<List*>(p->data)->size(); },
      [](Property* p, qsizetype i) -> T* { return static_cast<List*>(p->data)->at(i).data(); },
      [](Property* p) { static_cast<List*>(p->data)->clear(); });
}

template <class T>
QList<T*> Live(const QList<QPointer<T>>& list) {
  QList<T*> out;
  out.reserve(list.size());
  for (const QPointer<T>& entry : list) {
    if (entry) out.append(entry.data());
  }
  return out;
}

// Takes the item itself before its children, in childItems order, which gives the tree order.
void CollectBelow(QQuickItem* item, QList<QPointer<QQuickItem>>& texts, QList<QPointer<StaticLocalizedText>>& labels) {
  if (TextCollector::IsTextItem(item)) texts.append(item);
  // Direct children only: the recursion reaches deeper items itself, and a recursive search here
  // would list their labels again for each ancestor.
  for (StaticLocalizedText* label : item->findChildren<StaticLocalizedText*>(QString(), Qt::FindDirectChildrenOnly)) {
    labels.append(label);
  }
  for (QQuickItem* child : item->childItems()) {
    CollectBelow(child, texts, labels);
  }
}

}  // namespace

TextCollector::TextCollector(QObject* parent) : engine::Component(parent) {}

QList<QQuickItem*> TextCollector::AllTextsInPrefab() const {
  return Live(allTextsInPrefab_);
}

QList<StaticLocalizedText*> TextCollector::AllStaticLocalizedTextsInPrefab() const {
  return Live(allStaticLocalizedTextsInPrefab_);
}

void TextCollector::SetAllTextsInPrefab(const QList<QQuickItem*>& texts) {
  allTextsInPrefab_.clear();
  for (QQuickItem* text : texts)
    allTextsInPrefab_.append(text);
}

void TextCollector::SetAllStaticLocalizedTextsInPrefab(const QList<StaticLocalizedText*>& labels) {
  allStaticLocalizedTextsInPrefab_.clear();
  for (StaticLocalizedText* label : labels)
    allStaticLocalizedTextsInPrefab_.append(label);
}

QQmlListProperty<QQuickItem> TextCollector::AllTextsInPrefabProperty() {
  return WeakList(this, &allTextsInPrefab_);
}

QQmlListProperty<StaticLocalizedText> TextCollector::AllStaticLocalizedTextsInPrefabProperty() {
  return WeakList(this, &allStaticLocalizedTextsInPrefab_);
}

// Compares class names along the inheritance chain, so a QML type built on Text counts too; null
// gives false.
bool TextCollector::IsTextItem(const QObject* object) {
  return object &&
         (object->inherits("QQuickText") || object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

// Both lists are cleared first, so an owner that is no QQuickItem ends up with empty lists.
void TextCollector::Collect() {
  allTextsInPrefab_.clear();
  allStaticLocalizedTextsInPrefab_.clear();
  if (auto* root = qobject_cast<QQuickItem*>(Owner()))
    CollectBelow(root, allTextsInPrefab_, allStaticLocalizedTextsInPrefab_);
}

void TextCollector::Awake() {
  // One list filled by hand is enough to skip collecting; the other then stays empty.
  if (allTextsInPrefab_.isEmpty() && allStaticLocalizedTextsInPrefab_.isEmpty()) Collect();
}

void TextCollector::Start() {
  followed_ = FontManager::Instance.Get();
  if (followed_) connect(followed_, &FontManager::languageChanged, this, &TextCollector::OnLanguageChanged);
}

void TextCollector::OnLanguageChanged() {
  if (FontManager::LoadedInstance()) InstantiateLocalized::LocalizeTextCollector(this);
}

}  // namespace core
