#include "core/util/Singleton.h"

#include <QQuickItem>

#include "engine/Scenes.h"

namespace core {

namespace {

// The item itself when it is of the type, else its first component of the type.
QObject* OfType(QQuickItem* item, const QMetaObject& type) {
  if (item->metaObject()->inherits(&type)) return item;
  for (QObject* child : item->children()) {
    if (!qobject_cast<QQuickItem*>(child) && child->metaObject()->inherits(&type)) return child;
  }
  return nullptr;
}

// Depth-first over visible items; stops at the first item for which `match` gives an object.
template <class Match>
QObject* Search(QQuickItem* item, const Match& match) {
  if (!item->isVisible()) return nullptr;
  if (QObject* found = match(item)) return found;
  for (QQuickItem* child : item->childItems()) {
    if (QObject* found = Search(child, match)) return found;
  }
  return nullptr;
}

template <class Match>
QObject* SearchScenes(const Match& match) {
  const engine::Scenes* scenes = engine::Scenes::Current();
  if (!scenes) return nullptr;
  for (const engine::Scene* scene : scenes->Loaded()) {
    if (!scene->IsActive() || !scene->Root()) continue;
    if (QObject* found = Search(scene->Root(), match)) return found;
  }
  return nullptr;
}

}  // namespace

QObject* Singleton::Find(const QMetaObject& type, const QString& tag) {
  QObject* tagged = SearchScenes(
      [&](QQuickItem* item) { return !tag.isEmpty() && item->objectName() == tag ? OfType(item, type) : nullptr; });
  if (tagged) return tagged;
  return SearchScenes([&](QQuickItem* item) { return OfType(item, type); });
}

QString Singleton::TagOf(const QMetaObject& type) {
  const QString name = QString::fromLatin1(type.className());
  const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
  return colons < 0 ? name : name.mid(colons + 2);
}

}  // namespace core
