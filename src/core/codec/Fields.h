#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace core {

template <class T>
struct MemberTraits;
template <class C, class V>
struct MemberTraits<V C::*> {
  using Class = C;
  using Value = V;
};

// One stored field of a record: the member and its name. A record lists its fields once, in key
// order, from a static Fields() function; the file writer and reader, the defaults of missing
// elements and the content compiler are all derived from that list. A field's key is its position.
template <auto Member>
struct Field {
  using Value = typename MemberTraits<decltype(Member)>::Value;
  static constexpr auto member = Member;
  std::string_view name;

  constexpr explicit Field(std::string_view fieldName) : name(fieldName) {}
  template <class R>
  static constexpr auto& Of(R& record) {
    return record.*Member;
  }
};

// A record type: one that lists its stored fields.
template <class R>
concept FieldRecord = requires {
  R::Fields();
};

template <FieldRecord R>
inline constexpr size_t FieldCount = std::tuple_size_v<decltype(R::Fields())>;

// Calls f(key, field) for every stored field of R, in key order.
template <FieldRecord R, class F>
constexpr void ForEachField(F&& f) {
  constexpr auto fields = R::Fields();
  [&]<size_t... I>(std::index_sequence<I...>) {
    (f(I, std::get<I>(fields)), ...);
  }
  (std::make_index_sequence<FieldCount<R>>{});
}

}  // namespace core
