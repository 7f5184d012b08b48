#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/codec/Fields.h"
#include "save/codec/SaveCodec.h"
#include "save/legacy/CompatibleDictionaries.h"
#include "save/nrbf/Nrbf.h"
#include "save/record/SaveCollections.h"

// How every C++ type of the save is recorded in the object-graph document, and read back from it.
//
// Shape<T> gives, for one type T: Spec() (how a member of that type is declared), Write(value) (its
// document value), Read(document value, target, context) and Collect(registry) (the classes it brings
// into a stream). Records are described by their field lists alone: the writer, the reader and the list
// of accepted classes all come from those lists, so no member is ever written or read by hand.
//
// Stream forms (the game's own types live in the game library, the collections in the system one):
// - a record: a class of its own name whose members are its fields, in order;
// - a masked number, an enumeration: a value record with the one member "value" (the masked word, the
//   32-bit value); a 128-bit amount: "UInt128" with "s0" (low half) and "s1" (high half);
// - a big integer: system class "BigInteger" with "sign" (-1, 0 or 1) and "words" (the magnitude as
//   32-bit words, lowest first, no high zero words; none for zero);
// - an array: an array of its elements, an array of arrays a jagged one; a byte array for masked texts;
// - a list: system class "List<E>" with "items" (an array of exactly "count" elements) and "count";
// - a set: system class "Set<E>", the same two members, the items ascending and unique;
// - a dictionary: system class "Dictionary<K,V>" with "Version" (1), "Comparer" (null: keys compare by
//   their plain value), "HashSize" (the number of entries, never below it) and "KeyValuePairs" (an
//   array of "KeyValuePair<K,V>" records with "key" and "value", keys ascending and unique);
// - E, K and V are "Boolean", "Int32", "Int64", "Single", "Byte", "String" or a game type's name.
// Null stays apart from empty everywhere. Reading goes by member name: a member the stream lacks keeps
// the target's all-zero bits, a member of another name is checked like any value and then ignored.
namespace save::codec {

inline constexpr std::string_view kGameLibrary = "Kelmo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A class as the save knows it: a game type or a system one, by name.
struct TypeId {
  bool game = true;
  std::string name;
  friend auto operator<=>(const TypeId&, const TypeId&) = default;
};

class ReadContext;
// Reads a class of one type into a scratch value, to check a member that the target does not hold.
using Validator = void (*)(const nrbf::Value&, ReadContext&);

// The classes a save stream may contain, each with its checker.
class TypeRegistry {
 public:
  // False when the type is known already.
  bool Add(const TypeId& id, Validator validate) { return types_.emplace(id, validate).second; }
  Validator Find(const TypeId& id) const {
    auto it = types_.find(id);
    return it == types_.end() ? nullptr : it->second;
  }

 private:
  std::map<TypeId, Validator> types_;
};

// The state of one read: the accepted types with the old names bound to them, the nesting depth and a
// budget of values, so that a small stream whose objects are shared many times cannot make a large
// record.
class ReadContext {
 public:
  static constexpr size_t kMaxDepth = 64;

  ReadContext(const TypeRegistry& types, size_t valueBudget) : types(types), budget_(valueBudget) {}

  // The accepted type a stored class name stands for, under its own name or an old one.
  std::optional<TypeId> TypeOf(std::string_view library, std::string_view name);
  bool Is(const nrbf::ClassObject& obj, const TypeId& type) {
    if (obj.name == type.name && (type.game ? obj.library == kGameLibrary : obj.library.empty())) return true;
    auto bound = TypeOf(obj.library, obj.name);
    return bound && *bound == type;
  }
  // The reader's filter: a class is let in when the save knows its type.
  nrbf::TypeFilter Filter() {
    return [this](std::string_view library, std::string_view name) { return TypeOf(library, name).has_value(); };
  }

  void Spend(size_t values) {
    if (values > budget_) throw SaveFormatError(": the stream describes more values than it can hold");
    budget_ -= values;
  }

  // Holds one level of nesting for its lifetime.
  class Level {
   public:
    explicit Level(ReadContext& ctx) : ctx_(ctx) {
      if (++ctx_.depth_ > kMaxDepth) {
        --ctx_.depth_;
        throw SaveFormatError(": nested too deeply");
      }
    }
    ~Level() { --ctx_.depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    ReadContext& ctx_;
  };

  const TypeRegistry& types;

 private:
  size_t budget_;
  size_t depth_ = 0;
  std::map<std::pair<std::string, std::string>, std::optional<TypeId>> bound_;
};

// --- small helpers -------------------------------------------------------------------------------

// What a document value is, for messages.
std::string Describe(const nrbf::Value& v);
[[noreturn]] void Mismatch(std::string_view expected, const nrbf::Value& found);
// A value that is not a class of that type, told apart from one of the right name in another library.
[[noreturn]] void WrongClass(const TypeId& id, const nrbf::Value& found);
// A failure inside a member or an element, with its place in front of the message.
[[noreturn]] void Rethrow(std::string_view place, const SaveFormatError& inner);
// Checks a member the target has no field for: any value of an accepted type.
void ValidateAny(const nrbf::Value& v, ReadContext& ctx);

std::shared_ptr<nrbf::ClassObject> NewClass(const TypeId& id);
nrbf::TypeSpec SpecOf(const TypeId& id);
// The class a value holds, when it is one of that type; anything else fails.
const nrbf::ClassObject& ExpectClass(const nrbf::Value& v, const TypeId& id, ReadContext& ctx);

// Finds a member by name, trying the one after the previous find first: files of this program keep the
// field order, so each lookup is one comparison.
inline const nrbf::Member* FindMember(const nrbf::ClassObject& obj, std::string_view name, size_t& cursor,
                                      size_t* index = nullptr) {
  const auto& members = obj.members;
  size_t at = members.size();
  if (cursor < members.size() && members[cursor].name == name) {
    at = cursor;
  } else {
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i].name == name) {
        at = i;
        break;
      }
    }
  }
  if (at == members.size()) return nullptr;
  cursor = at + 1;
  if (index) *index = at;
  return &members[at];
}

// Which members of a class a read has taken.
class TakenMembers {
 public:
  explicit TakenMembers(size_t count) : count_(count) {
    if (count > 64) wide_.assign(count, false);
  }
  void Take(size_t i) {
    if (count_ > 64) {
      if (!wide_[i]) ++taken_;
      wide_[i] = true;
    } else if (!(narrow_ & (uint64_t{1} << i))) {
      narrow_ |= uint64_t{1} << i;
      ++taken_;
    }
  }
  bool Taken(size_t i) const { return count_ > 64 ? bool(wide_[i]) : bool(narrow_ & (uint64_t{1} << i)); }
  bool All() const { return taken_ == count_; }

 private:
  size_t count_;
  size_t taken_ = 0;
  uint64_t narrow_ = 0;
  std::vector<bool> wide_;
};

// The elements of an array that stand for a value: a run of nulls takes next to no bytes in a file, so
// only the others count against the budget.
size_t NonNullCount(const nrbf::ArrayObject& a);

// Checks every member that the read did not take.
void ValidateOtherMembers(const nrbf::ClassObject& obj, const TakenMembers& taken, ReadContext& ctx);

// --- records ---------------------------------------------------------------------------------------

// What the codec knows of a record type: Name(), `game` (the game library or the system one) and,
// for a type that does not list its own fields, Fields(). Specialised in SaveTypes.h.
template <class R>
struct RecordInfo;

template <class R>
concept Record = requires {
  RecordInfo<R>::Name();
};

template <class R>
constexpr auto FieldsOf() {
  if constexpr (requires { RecordInfo<R>::Fields(); })
    return RecordInfo<R>::Fields();
  else
    return R::Fields();
}

template <class R, class F>
void ForEachFieldOf(F&& f) {
  static constexpr auto fields = FieldsOf<R>();
  [&]<size_t... I>(std::index_sequence<I...>) {
    (f(I, std::get<I>(fields)), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
}

template <class Field>
using FieldValue = typename std::remove_cvref_t<Field>::Value;

template <class T>
struct Shape;

// A record as a file leaves it before reading: every field all-zero bits. Constructors do not run for
// what a file holds, so a missing member reads as the mask of a masked number, not as its default.
template <class T>
T Blank() {
  if constexpr (requires { RecordInfo<T>::Blank(); }) {
    return RecordInfo<T>::Blank();
  } else if constexpr (Record<T>) {
    T r = [] {
      if constexpr (std::is_default_constructible_v<T>)
        return T{};
      else
        return T(false);
    }();
    ForEachFieldOf<T>([&](size_t, const auto& field) { field.Of(r) = FieldValue<decltype(field)>{}; });
    return r;
  } else {
    return T{};
  }
}

template <class T>
void ValidateAs(const nrbf::Value& v, ReadContext& ctx) {
  T scratch = Blank<T>();
  Shape<T>::Read(v, scratch, ctx);
}

template <Record R>
struct Shape<R> {
  static const TypeId& Id() {
    static const TypeId id{RecordInfo<R>::game, std::string(RecordInfo<R>::Name())};
    return id;
  }
  static std::string Name() { return Id().name; }
  static nrbf::TypeSpec Spec() { return SpecOf(Id()); }

  static nrbf::Value Write(const R& r) {
    auto obj = NewClass(Id());
    obj->members.reserve(std::tuple_size_v<decltype(FieldsOf<R>())>);
    ForEachFieldOf<R>([&](size_t, const auto& field) {
      using V = FieldValue<decltype(field)>;
      obj->members.push_back(nrbf::Member{std::string(field.name), Shape<V>::Spec(), Shape<V>::Write(field.Of(r))});
    });
    return obj;
  }

  static void Read(const nrbf::Value& v, R& out, ReadContext& ctx) { ReadClass(ExpectClass(v, Id(), ctx), out, ctx); }

  // Reads the members of a class already known to be of this type.
  static void ReadClass(const nrbf::ClassObject& obj, R& out, ReadContext& ctx) {
    ReadContext::Level level(ctx);
    ctx.Spend(1);
    TakenMembers taken(obj.members.size());
    size_t cursor = 0;
    ForEachFieldOf<R>([&](size_t, const auto& field) {
      size_t index = 0;
      const nrbf::Member* m = FindMember(obj, field.name, cursor, &index);
      if (!m) return;
      taken.Take(index);
      using V = FieldValue<decltype(field)>;
      try {
        Shape<V>::Read(m->value, field.Of(out), ctx);
      } catch (const SaveFormatError& e) {
        Rethrow("." + std::string(field.name), e);
      }
    });
    if (!taken.All()) ValidateOtherMembers(obj, taken, ctx);
  }

  static void Collect(TypeRegistry& reg) {
    if (!reg.Add(Id(), &ValidateAs<R>)) return;
    ForEachFieldOf<R>([&](size_t, const auto& field) { Shape<FieldValue<decltype(field)>>::Collect(reg); });
  }
};

template <class T>
struct Shape<std::shared_ptr<T>> {
  static std::string Name() { return Shape<T>::Name(); }
  static nrbf::TypeSpec Spec() { return Shape<T>::Spec(); }
  static nrbf::Value Write(const std::shared_ptr<T>& p) {
    if (!p) return {};
    return Shape<T>::Write(*p);
  }
  static void Read(const nrbf::Value& v, std::shared_ptr<T>& out, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
      out.reset();
      return;
    }
    auto value = std::make_shared<T>(Blank<T>());
    Shape<T>::Read(v, *value, ctx);
    out = std::move(value);
  }
  static void Collect(TypeRegistry& reg) { Shape<T>::Collect(reg); }
};

// --- primitives ------------------------------------------------------------------------------------

template <class T, nrbf::PrimitiveType P>
struct PrimitiveShape {
  static constexpr nrbf::PrimitiveType kPrimitive = P;
  static nrbf::TypeSpec Spec() { return nrbf::TypeSpec::Of(P); }
  static nrbf::Value Write(T v) { return nrbf::Value(std::in_place_type<T>, v); }
  static void Read(const nrbf::Value& v, T& out, ReadContext&) {
    if (const T* p = std::get_if<T>(&v))
      out = *p;
    else
      Mismatch(Describe(nrbf::Value(std::in_place_type<T>, T{})), v);
  }
  static void Collect(TypeRegistry&) {}
};

template <>
struct Shape<bool> : PrimitiveShape<bool, nrbf::PrimitiveType::Boolean> {
  static std::string Name() { return "Boolean"; }
};
template <>
struct Shape<uint8_t> : PrimitiveShape<uint8_t, nrbf::PrimitiveType::Byte> {
  static std::string Name() { return "Byte"; }
};
template <>
struct Shape<int32_t> : PrimitiveShape<int32_t, nrbf::PrimitiveType::Int32> {
  static std::string Name() { return "Int32"; }
};
template <>
struct Shape<uint32_t> : PrimitiveShape<uint32_t, nrbf::PrimitiveType::UInt32> {
  static std::string Name() { return "UInt32"; }
};
template <>
struct Shape<int64_t> : PrimitiveShape<int64_t, nrbf::PrimitiveType::Int64> {
  static std::string Name() { return "Int64"; }
};
template <>
struct Shape<uint64_t> : PrimitiveShape<uint64_t, nrbf::PrimitiveType::UInt64> {
  static std::string Name() { return "UInt64"; }
};
template <>
struct Shape<float> : PrimitiveShape<float, nrbf::PrimitiveType::Single> {
  static std::string Name() { return "Single"; }
};

// A text; null reads as the empty text.
template <>
struct Shape<std::string> {
  static std::string Name() { return "String"; }
  static nrbf::TypeSpec Spec() { return nrbf::TypeSpec::String(); }
  static nrbf::Value Write(const std::string& s) { return s; }
  static void Read(const nrbf::Value& v, std::string& out, ReadContext&) {
    if (const auto* s = std::get_if<std::string>(&v))
      out = *s;
    else if (std::holds_alternative<std::monostate>(v))
      out.clear();
    else
      Mismatch("a string", v);
  }
  static void Collect(TypeRegistry&) {}
};

template <class T>
concept PrimitiveElement = requires {
  Shape<T>::kPrimitive;
};

// --- arrays ----------------------------------------------------------------------------------------

template <class T>
struct IsArrayType : std::false_type {};
template <class T>
struct IsArrayType<std::optional<std::vector<T>>> : std::true_type {};
template <class T>
struct IsArrayType<ArrayOf<T>> : std::true_type {};

template <class T>
struct ArrayShape {
  static std::string Name() { return Shape<T>::Name() + "[]"; }
  static nrbf::TypeSpec Spec() {
    if constexpr (PrimitiveElement<T>)
      return nrbf::TypeSpec::ArrayOf(Shape<T>::kPrimitive);
    else if constexpr (std::is_same_v<T, std::string>)
      return nrbf::TypeSpec::StringArray();
    else
      return nrbf::TypeSpec::Object();
  }
  static nrbf::Value Write(const std::optional<std::vector<T>>& a) {
    if (!a) return {};
    auto arr = std::make_shared<nrbf::ArrayObject>();
    arr->element = Shape<T>::Spec();
    arr->shape = IsArrayType<T>::value ? nrbf::ArrayShape::Jagged : nrbf::ArrayShape::Single;
    arr->lengths = {static_cast<int32_t>(a->size())};
    arr->items.reserve(a->size());
    for (const T& item : *a)
      arr->items.push_back(Shape<T>::Write(item));
    return arr;
  }
  static void Read(const nrbf::Value& v, std::optional<std::vector<T>>& out, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
      out.reset();
      return;
    }
    const auto* arr = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&v);
    if (!arr || !*arr) Mismatch("an array", v);
    const nrbf::ArrayObject& a = **arr;
    const bool shapeFits =
        a.shape == nrbf::ArrayShape::Single || (IsArrayType<T>::value && a.shape == nrbf::ArrayShape::Jagged);
    if (!shapeFits || a.lengths.size() != 1) Mismatch("a one-dimensional array", v);
    if (a.lengths[0] < 0 || static_cast<size_t>(a.lengths[0]) != a.items.size())
      throw SaveFormatError(": the array's length " + std::to_string(a.lengths[0]) + " does not match its " +
                            std::to_string(a.items.size()) + " elements");
    ReadContext::Level level(ctx);
    ctx.Spend(NonNullCount(a));
    std::vector<T> items;
    items.reserve(a.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
      T item = Blank<T>();
      try {
        Shape<T>::Read(a.items[i], item, ctx);
      } catch (const SaveFormatError& e) {
        Rethrow("[" + std::to_string(i) + "]", e);
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
  }
  static void Collect(TypeRegistry& reg) { Shape<T>::Collect(reg); }
};

template <class T>
struct Shape<std::optional<std::vector<T>>> : ArrayShape<T> {};
template <class T>
struct Shape<ArrayOf<T>> : ArrayShape<T> {};

// --- collections -----------------------------------------------------------------------------------

template <class T>
struct ListRecord {
  ArrayOf<T> items;
  int32_t count = 0;
  static constexpr auto Fields() {
    return std::tuple{core::Field<&ListRecord::items>{"items"}, core::Field<&ListRecord::count>{"count"}};
  }
};
template <class T>
struct RecordInfo<ListRecord<T>> {
  static constexpr bool game = false;
  static std::string Name() { return "List<" + Shape<T>::Name() + ">"; }
};

template <class T>
struct SetRecord {
  ArrayOf<T> items;
  int32_t count = 0;
  static constexpr auto Fields() {
    return std::tuple{core::Field<&SetRecord::items>{"items"}, core::Field<&SetRecord::count>{"count"}};
  }
};
template <class T>
struct RecordInfo<SetRecord<T>> {
  static constexpr bool game = false;
  static std::string Name() { return "Set<" + Shape<T>::Name() + ">"; }
};

template <class K, class V>
struct PairRecord {
  K key = Blank<K>();
  V value = Blank<V>();
  static constexpr auto Fields() {
    return std::tuple{core::Field<&PairRecord::key>{"key"}, core::Field<&PairRecord::value>{"value"}};
  }
};
template <class K, class V>
struct RecordInfo<PairRecord<K, V>> {
  static constexpr bool game = false;
  static std::string Name() { return "KeyValuePair<" + Shape<K>::Name() + "," + Shape<V>::Name() + ">"; }
};

// The dictionaries' comparer: always null, keys compare by their plain value.
struct NoComparer {};
template <>
struct Shape<NoComparer> {
  static nrbf::TypeSpec Spec() { return nrbf::TypeSpec::Object(); }
  static nrbf::Value Write(const NoComparer&) { return {}; }
  static void Read(const nrbf::Value& v, NoComparer&, ReadContext&) {
    if (!std::holds_alternative<std::monostate>(v)) Mismatch("no comparer", v);
  }
  static void Collect(TypeRegistry&) {}
};

template <class K, class V>
struct DictionaryRecord {
  static constexpr int32_t kVersion = 1;
  int32_t Version = 0;
  NoComparer Comparer;
  int32_t HashSize = 0;
  ArrayOf<PairRecord<K, V>> KeyValuePairs;
  static constexpr auto Fields() {
    using R = DictionaryRecord;
    return std::tuple{core::Field<&R::Version>{"Version"}, core::Field<&R::Comparer>{"Comparer"},
                      core::Field<&R::HashSize>{"HashSize"}, core::Field<&R::KeyValuePairs>{"KeyValuePairs"}};
  }
};
template <class K, class V>
struct RecordInfo<DictionaryRecord<K, V>> {
  static constexpr bool game = false;
  static std::string Name() { return "Dictionary<" + Shape<K>::Name() + "," + Shape<V>::Name() + ">"; }
};

// Reads the items and count of a list or set record.
template <class Rec, class T>
std::vector<T> ReadCountedItems(const nrbf::Value& v, ReadContext& ctx) {
  Rec rec = Blank<Rec>();
  Shape<Rec>::Read(v, rec, ctx);
  const size_t length = rec.items ? rec.items->size() : 0;
  if (rec.count < 0 || static_cast<size_t>(rec.count) != length)
    throw SaveFormatError(": the count " + std::to_string(rec.count) + " does not match the " + std::to_string(length) +
                          " items");
  return rec.items ? std::move(*rec.items) : std::vector<T>{};
}

template <class T>
struct Shape<ListOf<T>> {
  using Rec = ListRecord<T>;
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static std::string Name() { return Shape<Rec>::Name(); }
  static nrbf::Value Write(const ListOf<T>& list) {
    if (!list) return {};
    return Shape<Rec>::Write(Rec{*list, static_cast<int32_t>(list->size())});
  }
  static void Read(const nrbf::Value& v, ListOf<T>& out, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
      out.reset();
      return;
    }
    out = ReadCountedItems<Rec, T>(v, ctx);
  }
  static void Collect(TypeRegistry& reg) {
    if (reg.Add(Shape<Rec>::Id(), &ValidateAs<ListOf<T>>)) Shape<T>::Collect(reg);
  }
};

template <class T>
struct Shape<SetOf<T>> {
  using Rec = SetRecord<T>;
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static std::string Name() { return Shape<Rec>::Name(); }
  static nrbf::Value Write(const SetOf<T>& set) {
    if (!set) return {};
    return Shape<Rec>::Write(Rec{std::vector<T>(set->begin(), set->end()), static_cast<int32_t>(set->size())});
  }
  static void Read(const nrbf::Value& v, SetOf<T>& out, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
      out.reset();
      return;
    }
    std::set<T> set;
    for (T& item : ReadCountedItems<Rec, T>(v, ctx)) {
      if (!set.insert(std::move(item)).second) throw SaveFormatError(": a set holds a member twice");
    }
    out = std::move(set);
  }
  static void Collect(TypeRegistry& reg) {
    if (reg.Add(Shape<Rec>::Id(), &ValidateAs<SetOf<T>>)) Shape<T>::Collect(reg);
  }
};

template <class K, class V>
struct Shape<DictOf<K, V>> {
  using Rec = DictionaryRecord<K, V>;
  using Pair = PairRecord<K, V>;
  static constexpr std::string_view kCompatible = legacy::CompatibleDictionary<K, V>::name;

  static const TypeId& CompatibleId() {
    static const TypeId id{true, std::string(kCompatible)};
    return id;
  }
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static std::string Name() { return Shape<Rec>::Name(); }

  static nrbf::Value Write(const DictOf<K, V>& dict) {
    if (!dict) return {};
    Rec rec;
    rec.Version = Rec::kVersion;
    rec.HashSize = static_cast<int32_t>(dict->size());
    std::vector<Pair> pairs;
    pairs.reserve(dict->size());
    for (const auto& [key, value] : *dict)
      pairs.push_back(Pair{key, value});
    rec.KeyValuePairs = std::move(pairs);
    return Shape<Rec>::Write(rec);
  }

  static void Read(const nrbf::Value& v, DictOf<K, V>& out, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
      out.reset();
      return;
    }
    const auto* cls = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&v);
    if (!cls || !*cls) Mismatch(Name(), v);
    const nrbf::ClassObject& obj = **cls;
    std::map<K, V> map;
    if (ctx.Is(obj, Shape<Rec>::Id())) {
      Rec rec = Blank<Rec>();
      Shape<Rec>::ReadClass(obj, rec, ctx);
      const size_t entries = rec.KeyValuePairs ? rec.KeyValuePairs->size() : 0;
      if (rec.HashSize < 0 || static_cast<size_t>(rec.HashSize) < entries)
        throw SaveFormatError(": the hash size " + std::to_string(rec.HashSize) + " is below the " +
                              std::to_string(entries) + " entries");
      if (rec.KeyValuePairs) AddPairs(*rec.KeyValuePairs, map);
    } else if (!kCompatible.empty() && ctx.Is(obj, CompatibleId())) {
      ReadContext::Level level(ctx);
      ctx.Spend(1);
      for (const nrbf::Member& m : obj.members) {
        if (m.name != "KeyValuePairs" || std::holds_alternative<std::monostate>(m.value)) continue;
        ArrayOf<Pair> pairs;
        try {
          Shape<ArrayOf<Pair>>::Read(m.value, pairs, ctx);
        } catch (const SaveFormatError& e) {
          Rethrow(".KeyValuePairs", e);
        }
        AddPairs(*pairs, map);
      }
    } else {
      WrongClass(Shape<Rec>::Id(), v);
    }
    out = std::move(map);
  }

  static void Collect(TypeRegistry& reg) {
    if (!reg.Add(Shape<Rec>::Id(), &ValidateAs<DictOf<K, V>>)) return;
    if (!kCompatible.empty()) reg.Add(CompatibleId(), &ValidateAs<DictOf<K, V>>);
    Shape<Pair>::Collect(reg);
  }

 private:
  static void AddPairs(std::vector<Pair>& pairs, std::map<K, V>& map) {
    for (Pair& pair : pairs) {
      if (!map.emplace(std::move(pair.key), std::move(pair.value)).second)
        throw SaveFormatError(": a dictionary holds a key twice");
    }
  }
};

// --- enumerations ----------------------------------------------------------------------------------

// The name of an enumeration's value record. Specialised in SaveTypes.h.
template <class E>
struct EnumInfo;

template <class E>
struct EnumRecord {
  int32_t value = 0;
  static constexpr auto Fields() { return std::tuple{core::Field<&EnumRecord::value>{"value"}}; }
};
template <class E>
struct RecordInfo<EnumRecord<E>> {
  static constexpr bool game = true;
  static std::string_view Name() { return EnumInfo<E>::name; }
};

template <class E>
requires std::is_enum_v<E>
struct Shape<E> {
  using Rec = EnumRecord<E>;
  static std::string Name() { return Shape<Rec>::Name(); }
  static nrbf::TypeSpec Spec() { return Shape<Rec>::Spec(); }
  static nrbf::Value Write(E e) { return Shape<Rec>::Write(Rec{static_cast<int32_t>(e)}); }
  static void Read(const nrbf::Value& v, E& out, ReadContext& ctx) {
    Rec rec = Blank<Rec>();
    Shape<Rec>::Read(v, rec, ctx);
    out = static_cast<E>(rec.value);
  }
  static void Collect(TypeRegistry& reg) { reg.Add(Shape<Rec>::Id(), &ValidateAs<E>); }
};

// --- whole values ----------------------------------------------------------------------------------

template <class T>
nrbf::Value Encode(const T& value) {
  return Shape<T>::Write(value);
}

}  // namespace save::codec
