#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

namespace core {

// Finds the one component of a kind in the loaded scenes, for code that has no published reference:
// first on an item tagged with the type's name (its objectName), else the first of that type.
class Singleton {
 public:
  template <class T>
  static T* Get() {
    return qobject_cast<T*>(Find(T::staticMetaObject, TagOf(T::staticMetaObject)));
  }
  template <class T>
  static bool Get(T*& found) {
    found = Get<T>();
    return found != nullptr;
  }

  // The search behind Get: over the active loaded scenes, oldest first and in tree order, only on
  // visible items. A T at or directly on an item named `tag` wins; without one, the first T found.
  static QObject* Find(const QMetaObject& type, const QString& tag);
  // A type's name without its namespace, as items are tagged.
  static QString TagOf(const QMetaObject& type);
};

}  // namespace core
