#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "save/codec/SaveDocument.h"
#include "save/codec/SaveTypes.h"
#include "save/nrbf/Nrbf.h"

// Helpers of the save codec's tests: a record filled in every member, deep comparison of documents and
// small edits of a document.
namespace save::test {

namespace nrbf = save::nrbf;

// Fills any saved type with values that differ from all-zero bits and from each other: numbers count
// up, texts are non-ASCII, flags are set and every collection holds two entries (or none, when
// `emptyCollections` is set, which keeps them apart from null).
struct Sampler {
  int next = 1;
  bool emptyCollections = false;
  int Next() { return next++; }
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
T Sample(Sampler& s);

template <class T>
std::vector<T> SampleItems(Sampler& s) {
  std::vector<T> items;
  if (s.emptyCollections) return items;
  for (int i = 0; i < 2; ++i)
    items.push_back(Sample<T>(s));
  return items;
}

template <class T>
struct SampleOf {
  static T Make(Sampler& s) {
    if constexpr (std::is_same_v<T, bool>) {
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(1 + s.Next() % 4);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(s.Next() * 3 + (sizeof(T) > 4 ? (int64_t{1} << 40) : 0));
    } else if constexpr (std::is_same_v<T, float>) {
      return static_cast<float>(s.Next()) + 0.25f;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "라이스 " + std::to_string(s.Next());
    } else if constexpr (std::is_same_v<T, core::QelInt>) {
      return core::QelInt(-s.Next());
    } else if constexpr (std::is_same_v<T, core::QelLong>) {
      return core::QelLong((int64_t{1} << 50) + s.Next());
    } else if constexpr (std::is_same_v<T, core::QelFloat>) {
      return core::QelFloat(static_cast<float>(s.Next()) / 8.0f);
    } else if constexpr (std::is_same_v<T, core::QelString>) {
      return core::QelString("와사비 " + std::to_string(s.Next()));
    } else if constexpr (std::is_same_v<T, core::BigInteger>) {
      return -(core::BigInteger(s.Next()) << 90);
    } else if constexpr (std::is_same_v<T, core::QelBigInteger>) {
      return core::QelBigInteger((core::BigInteger(s.Next()) << 70) + 1);
    } else if constexpr (std::is_same_v<T, core::UInt128>) {
      return core::UInt128(static_cast<uint64_t>(s.Next()), static_cast<uint64_t>(s.Next()));
    } else if constexpr (std::is_same_v<T, core::QelUInt128>) {
      return core::QelUInt128(core::UInt128(static_cast<uint64_t>(s.Next()), static_cast<uint64_t>(s.Next())));
    } else if constexpr (std::is_same_v<T, core::UDateTime>) {
      // 2019-07-20 plus a few seconds and a fraction, which the text form would lose.
      return core::UDateTime(core::DateTime{636991920000000000 + int64_t{s.Next()} * 10'000'123});
    } else if constexpr (IsSharedPtr<T>::value) {
      return std::make_shared<typename T::element_type>(Sample<typename T::element_type>(s));
    } else if constexpr (codec::Record<T>) {
      T r = codec::Blank<T>();
      codec::ForEachFieldOf<T>(
          [&](size_t, const auto& field) { field.Of(r) = Sample<codec::FieldValue<decltype(field)>>(s); });
      return r;
    } else {
      static_assert(sizeof(T) == 0, "no sample for this type");
    }
  }
};

template <class T>
struct SampleOf<std::optional<std::vector<T>>> {
  static std::optional<std::vector<T>> Make(Sampler& s) { return SampleItems<T>(s); }
};
template <class T>
struct SampleOf<ArrayOf<T>> {
  static ArrayOf<T> Make(Sampler& s) { return SampleItems<T>(s); }
};
template <class T>
struct SampleOf<ListOf<T>> {
  static ListOf<T> Make(Sampler& s) { return SampleItems<T>(s); }
};
template <class T>
struct SampleOf<SetOf<T>> {
  static SetOf<T> Make(Sampler& s) {
    auto items = SampleItems<T>(s);
    return std::set<T>(items.begin(), items.end());
  }
};
template <class K, class V>
struct SampleOf<DictOf<K, V>> {
  static DictOf<K, V> Make(Sampler& s) {
    std::map<K, V> map;
    for (auto& key : SampleItems<K>(s))
      map.emplace(std::move(key), Sample<V>(s));
    return map;
  }
};

template <class T>
T Sample(Sampler& s) {
  return SampleOf<T>::Make(s);
}

// A record with every stored member, the three unstored ones too, set to a value of its own.
inline KelmoSaveData2 SampleRecord(bool emptyCollections = false) {
  Sampler s;
  s.emptyCollections = emptyCollections;
  KelmoSaveData2 data = Sample<KelmoSaveData2>(s);
  data.autoMergerCooltimeRemainMsec = 11;
  data.gatherRefillRemainSec = 12;
  data.lootBoxCooltimeRemainMsec = 13;
  return data;
}

// Deep comparison of two document values; on a difference, `where` names its place.
bool SameValue(const nrbf::Value& a, const nrbf::Value& b, std::string& where);

inline nrbf::Value Doc(const KelmoSaveData2& data) {
  return codec::KelmoSaveData2ToDocument(data);
}

// The member of that name; fails the test when there is none.
nrbf::Member& MemberOf(nrbf::ClassObject& obj, std::string_view name);
nrbf::ClassObject& ClassOf(nrbf::Value& v);
nrbf::ArrayObject& ArrayIn(nrbf::Value& v);
// Removes the member of that name.
void RemoveMember(nrbf::ClassObject& obj, std::string_view name);
// Calls f on every class of the graph, each once.
void ForEachClass(const nrbf::Value& root, const std::function<void(nrbf::ClassObject&)>& f);

// A class of the given name with the given members, in the game library unless said otherwise.
std::shared_ptr<nrbf::ClassObject> MakeClass(std::string name, std::vector<nrbf::Member> members,
                                             std::string library = std::string(codec::kGameLibrary));
std::shared_ptr<nrbf::ArrayObject> MakeArray(nrbf::TypeSpec element, std::vector<nrbf::Value> items);

}  // namespace save::test
