/*
 * Compares, searches, edits and builds save documents for the codec's tests. Classes and arrays
 * sit behind shared_ptrs inside a Value, so the references handed out here reach into the document
 * itself, and an edit through one is seen wherever that object is shared. A copied Value still
 * points at the same objects; a test that needs an untouched document has to encode a new one.
 */
#include "DocumentTools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace save::test {

namespace {

bool SameSpec(const nrbf::TypeSpec& a, const nrbf::TypeSpec& b) {
  return a == b;
}

}  // namespace

// Walks both values in step and keeps the path in `where`: a member appends ".name" and an item
// "[i]", each cut off again once it proves equal. On a difference the path stays, for example
// ".list[2]: different values". Shared objects are compared again at each place that holds them,
// so the graphs must have no cycles.
bool SameValue(const nrbf::Value& a, const nrbf::Value& b, std::string& where) {
  // Has to come first: the std::get calls on b below rely on both values holding the same
  // alternative.
  if (a.index() != b.index()) {
    where += ": " + codec::Describe(a) + " against " + codec::Describe(b);
    return false;
  }
  if (const auto* ca = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&a)) {
    const auto& cb = std::get<std::shared_ptr<nrbf::ClassObject>>(b);
    // Two null pointers are equal. If just one is null, `where` keeps the path alone.
    if (!*ca || !cb) return !*ca == !cb;
    if ((*ca)->name != cb->name || (*ca)->library != cb->library || (*ca)->members.size() != cb->members.size()) {
      where += ": class " + (*ca)->name + " against " + cb->name;
      return false;
    }
    for (size_t i = 0; i < cb->members.size(); ++i) {
      const auto& ma = (*ca)->members[i];
      const auto& mb = cb->members[i];
      where += "." + ma.name;
      if (ma.name != mb.name || !SameSpec(ma.type, mb.type)) {
        where += ": member " + ma.name + " against " + mb.name;
        return false;
      }
      if (!SameValue(ma.value, mb.value, where)) return false;
      where.resize(where.size() - ma.name.size() - 1);
    }
    return true;
  }
  if (const auto* aa = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&a)) {
    const auto& ab = std::get<std::shared_ptr<nrbf::ArrayObject>>(b);
    if (!*aa || !ab) return !*aa == !ab;
    if (!SameSpec((*aa)->element, ab->element) || (*aa)->shape != ab->shape || (*aa)->lengths != ab->lengths ||
        (*aa)->items.size() != ab->items.size()) {
      where += ": arrays of another form";
      return false;
    }
    for (size_t i = 0; i < ab->items.size(); ++i) {
      const std::string place = "[" + std::to_string(i) + "]";
      where += place;
      if (!SameValue((*aa)->items[i], ab->items[i], where)) return false;
      where.resize(where.size() - place.size());
    }
    return true;
  }
  // Floats are compared by their bits: 0.0 and -0.0 count as different, and a NaN equals a NaN of
  // the same bits, both unlike ==.
  if (const auto* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    if (std::memcmp(fa, &fb, sizeof fb) == 0) return true;
    where += ": " + std::to_string(*fa) + " against " + std::to_string(fb);
    return false;
  }
  if (a == b) return true;
  where += ": different values";
  return false;
}

// Returns the first match when a name is repeated. A missing name is recorded as a failure but
// does not stop the test; the caller then gets a static placeholder, shared by later misses.
nrbf::Member& MemberOf(nrbf::ClassObject& obj, std::string_view name) {
  for (auto& m : obj.members) {
    if (m.name == name) return m;
  }
  ADD_FAILURE() << obj.name << " has no member " << name;
  static nrbf::Member none;
  return none;
}

// Throws std::bad_variant_access when the value is not a class. The pointer itself must not be
// null.
nrbf::ClassObject& ClassOf(nrbf::Value& v) {
  return *std::get<std::shared_ptr<nrbf::ClassObject>>(v);
}

nrbf::ArrayObject& ArrayIn(nrbf::Value& v) {
  return *std::get<std::shared_ptr<nrbf::ArrayObject>>(v);
}

// Removes each member of that name, not just the first.
void RemoveMember(nrbf::ClassObject& obj, std::string_view name) {
  std::erase_if(obj.members, [&](const nrbf::Member& m) { return m.name == name; });
}

// Goes by address, so a shared object is visited once and a cycle ends. f runs before the members
// are walked and may therefore rename the class or change its member list; members it adds are
// walked too.
void ForEachClass(const nrbf::Value& root, const std::function<void(nrbf::ClassObject&)>& f) {
  std::set<const void*> seen;
  std::function<void(const nrbf::Value&)> walk = [&](const nrbf::Value& v) {
    if (const auto* c = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&v); c && *c) {
      if (!seen.insert(c->get()).second) return;
      f(**c);
      for (const auto& m : (*c)->members)
        walk(m.value);
    } else if (const auto* a = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&v); a && *a) {
      if (!seen.insert(a->get()).second) return;
      for (const auto& item : (*a)->items)
        walk(item);
    }
  };
  walk(root);
}

std::shared_ptr<nrbf::ClassObject> MakeClass(std::string name, std::vector<nrbf::Member> members, std::string library) {
  auto obj = std::make_shared<nrbf::ClassObject>();
  obj->name = std::move(name);
  obj->library = std::move(library);
  obj->members = std::move(members);
  return obj;
}

std::shared_ptr<nrbf::ArrayObject> MakeArray(nrbf::TypeSpec element, std::vector<nrbf::Value> items) {
  auto arr = std::make_shared<nrbf::ArrayObject>();
  arr->element = std::move(element);
  // Must be set before the move below empties `items`.
  arr->lengths = {static_cast<int32_t>(items.size())};
  arr->items = std::move(items);
  return arr;
}

}  // namespace save::test
