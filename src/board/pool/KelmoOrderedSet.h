#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace board {

class Kelmo;

// The active items of the board (or of one level) in the order they became active. Adding, removing
// and testing an item take constant time, so despawning from a board of thousands stays cheap.
class KelmoOrderedSet {
 public:
  using const_iterator = std::list<Kelmo*>::const_iterator;

  // False when the item is present already.
  bool Add(Kelmo* kelmo) {
    if (index_.contains(kelmo)) return false;
    index_.emplace(kelmo, order_.insert(order_.end(), kelmo));
    return true;
  }
  // False when the item is not present.
  bool Remove(Kelmo* kelmo) {
    auto it = index_.find(kelmo);
    if (it == index_.end()) return false;
    order_.erase(it->second);
    index_.erase(it);
    return true;
  }
  void Clear() {
    order_.clear();
    index_.clear();
  }
  bool Contains(Kelmo* kelmo) const { return index_.contains(kelmo); }

  size_t Count() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  // The earliest active item; null when there is none.
  Kelmo* First() const { return order_.empty() ? nullptr : order_.front(); }
  const_iterator begin() const { return order_.begin(); }
  const_iterator end() const { return order_.end(); }

 private:
  std::list<Kelmo*> order_;
  std::unordered_map<Kelmo*, std::list<Kelmo*>::iterator> index_;
};

}  // namespace board
