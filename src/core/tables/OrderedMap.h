#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

// A hash map that enumerates its entries in insertion order, as the lookup groups promise.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // Throws std::invalid_argument when the key is present already.
  void Add(K key, V value) {
    if (index_.contains(key)) throw std::invalid_argument("an entry with the same key is present already");
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Adds, or replaces the value of a present key in its place.
  void Set(K key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    Add(std::move(key), std::move(value));
  }

  // Throws std::out_of_range for a missing key.
  const V& at(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("the key is not present");
    return entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace core
