/*
 * Walks two value graphs in step and returns a googletest result whose message gives the path to
 * the first difference. Same picks the comparison by the kind of value and recurses through array
 * items and, by way of SameClass, through members. Pair records which object of one graph stands
 * for which of the other, and that record lasts as long as the GraphCompare, so unrelated
 * comparisons need separate instances.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "save/nrbf/Nrbf.h"

// Compares two graphs by content and by shape: equal values, and an object shared in one is shared
// at the same places in the other.
namespace save::nrbf::test {

class GraphCompare {
 public:
  ::testing::AssertionResult Same(const Value& a, const Value& b, const std::string& at = "root") {
    // An empty pointer is null, as the reader gives it.
    if (IsNull(a) || IsNull(b)) return Check(IsNull(a) && IsNull(b), at, "one value is null");
    // The std::get calls below rely on both values holding the same alternative, and the pointers
    // are known not to be null from the test above.
    if (a.index() != b.index()) return ::testing::AssertionFailure() << at << ": the kinds of value differ";
    if (const auto* ca = std::get_if<std::shared_ptr<ClassObject>>(&a)) {
      const auto& cb = std::get<std::shared_ptr<ClassObject>>(b);
      if (!Pair(ca->get(), cb.get())) return ::testing::AssertionFailure() << at << ": sharing differs";
      return SameClass(**ca, *cb, at);
    }
    if (const auto* aa = std::get_if<std::shared_ptr<ArrayObject>>(&a)) {
      const auto& ab = std::get<std::shared_ptr<ArrayObject>>(b);
      if (!Pair(aa->get(), ab.get())) return ::testing::AssertionFailure() << at << ": sharing differs";
      const ArrayObject& x = **aa;
      const ArrayObject& y = *ab;
      // Equal item counts keep the index in range for both arrays in the loop below.
      if (!(x.element == y.element) || x.shape != y.shape || x.lengths != y.lengths ||
          x.items.size() != y.items.size()) {
        return ::testing::AssertionFailure() << at << ": the array's type or lengths differ";
      }
      for (size_t i = 0; i < x.items.size(); ++i) {
        auto r = Same(x.items[i], y.items[i], at + "[" + std::to_string(i) + "]");
        if (!r) return r;
      }
      return ::testing::AssertionSuccess();
    }
    // Floats compare by bits, so that -0 and NaN patterns must survive too.
    if (const auto* f = std::get_if<float>(&a))
      return Check(std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b)), at, "floats differ");
    if (const auto* d = std::get_if<double>(&a))
      return Check(std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b)), at, "doubles differ");
    return Check(a == b, at, "values differ");
  }

  ::testing::AssertionResult SameClass(const ClassObject& x, const ClassObject& y, const std::string& at = "root") {
    // Called directly, this does not pair x with y themselves, only the objects below them.
    if (x.name != y.name || x.library != y.library || x.members.size() != y.members.size()) {
      return ::testing::AssertionFailure() << at << ": class " << x.name << " against " << y.name;
    }
    // Members are matched by position, so the same members in another order count as a difference.
    for (size_t i = 0; i < x.members.size(); ++i) {
      const Member& p = x.members[i];
      const Member& q = y.members[i];
      if (p.name != q.name || !(p.type == q.type)) {
        return ::testing::AssertionFailure() << at << ": member " << p.name << " against " << q.name;
      }
      auto r = Same(p.value, q.value, at + "." + p.name);
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  static bool IsNull(const Value& v) {
    if (const auto* c = std::get_if<std::shared_ptr<ClassObject>>(&v)) return !*c;
    if (const auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v)) return !*a;
    return std::holds_alternative<std::monostate>(v);
  }
  static ::testing::AssertionResult Check(bool ok, const std::string& at, const char* what) {
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << what;
  }
  // Objects must pair one to one across the two graphs.
  bool Pair(const void* a, const void* b) {
    // An existing entry is kept, so a conflict shows up as a different partner. After a1 is paired
    // with b1, a1 with b2 fails in the forward map, and a2 with b1 fails in the backward one.
    const auto [ia, newA] = forward.try_emplace(a, b);
    const auto [ib, newB] = backward.try_emplace(b, a);
    return ia->second == b && ib->second == a;
  }

  std::map<const void*, const void*> forward;
  // Without this direction, two separate objects in the first graph could both match a single
  // shared object in the second.
  std::map<const void*, const void*> backward;
};

}  // namespace save::nrbf::test
