#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace save {

// The collection shapes of the save record. Each may be null (absent), which a file keeps apart from
// empty, and arrays and lists are distinct types in a file even though both hold a sequence here.
template <class T>
struct ArrayOf : std::optional<std::vector<T>> {
  using std::optional<std::vector<T>>::optional;
  using std::optional<std::vector<T>>::operator=;
};

template <class T>
struct ListOf : std::optional<std::vector<T>> {
  using std::optional<std::vector<T>>::optional;
  using std::optional<std::vector<T>>::operator=;
};

// A set's order is not part of its meaning; files store it in ascending order.
template <class T>
struct SetOf : std::optional<std::set<T>> {
  using std::optional<std::set<T>>::optional;
  using std::optional<std::set<T>>::operator=;
};

template <class K, class V>
struct DictOf : std::optional<std::map<K, V>> {
  using std::optional<std::map<K, V>>::optional;
  using std::optional<std::map<K, V>>::operator=;
};

}  // namespace save
