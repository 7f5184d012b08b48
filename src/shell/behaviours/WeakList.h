#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

namespace shell {

// A list of scene objects that a behaviour refers to but does not own, settable from QML as
// `groups: [a, b]`. Destroyed entries read as null and are skipped by `ForEach`.
template <typename T>
class WeakList {
 public:
  void Append(T* object) { items_.append(object); }
  void Clear() { items_.clear(); }
  qsizetype Size() const { return items_.size(); }
  T* At(qsizetype i) const { return items_.value(i).data(); }

  template <typename F>
  void ForEach(F&& f) const {
    for (const QPointer<T>& p : items_) {
      if (p) f(p.data());
    }
  }
  template <typename F>
  bool Any(F&& f) const {
    for (const QPointer<T>& p : items_) {
      if (p && f(p.data())) return true;
    }
    return false;
  }

  QQmlListProperty<T> Property(QObject* owner) {
    return QQmlListProperty<T>(
        owner, this, [](QQmlListProperty<T>* l, T* o) { Self(l)->Append(o); },
        [](QQmlListProperty<T>* l) { return Self(l)->Size(); },
        [](QQmlListProperty<T>* l, qsizetype i) { return Self(l)->At(i); },
        [](QQmlListProperty<T>* l) { Self(l)->Clear(); });
  }

 private:
  static WeakList* Self(QQmlListProperty<T>* l) { return static_cast<WeakList*>(l->data); }
  QList<QPointer<T>> items_;
};

}  // namespace shell
