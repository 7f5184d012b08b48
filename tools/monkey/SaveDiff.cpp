/*
 * Compares two save records by turning each into its stored document and matching the members by
 * name, and renders a stored member as short text for a report. Nested values are compared by
 * recursion through classes and arrays. AsPlayerState and ForgiveTimeAway work on records rather
 * than documents, so they belong before the comparison: they even out what a save and load, or
 * elapsed time, changes. No state is kept between calls.
 */
#include "monkey/SaveDiff.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "core/masked/Masks.h"
#include "core/numbers/UInt128.h"
#include "save/codec/SaveDocument.h"
#include "save/nrbf/Nrbf.h"

namespace monkey {

namespace {

// Declared ahead because classes and arrays hold values of their own, so the comparisons below
// call each other.
bool SameValue(const save::nrbf::Value& a, const save::nrbf::Value& b);

// Members are matched by position here, so the same members in another order count as different.
// Only the top level of a record is matched by name.
bool SameClass(const save::nrbf::ClassObject& a, const save::nrbf::ClassObject& b) {
  if (a.name != b.name || a.members.size() != b.members.size()) return false;
  for (size_t i = 0; i < a.members.size(); ++i) {
    if (a.members[i].name != b.members[i].name || !SameValue(a.members[i].value, b.members[i].value)) return false;
  }
  return true;
}

bool SameArray(const save::nrbf::ArrayObject& a, const save::nrbf::ArrayObject& b) {
  // An equal number of items is not enough: lengths of 2 and 3 and lengths of 3 and 2 both hold
  // six. The size check also keeps the index below in range for both arrays.
  if (!(a.element == b.element) || a.lengths != b.lengths || a.items.size() != b.items.size()) return false;
  for (size_t i = 0; i < a.items.size(); ++i) {
    if (!SameValue(a.items[i], b.items[i])) return false;
  }
  return true;
}

// Objects compare by their contents, so that two graphs built apart can be equal.
bool SameValue(const save::nrbf::Value& a, const save::nrbf::Value& b) {
  // Past this line both variants hold the same alternative, so the std::get calls on b cannot
  // throw.
  if (a.index() != b.index()) return false;
  if (const auto* ca = std::get_if<std::shared_ptr<save::nrbf::ClassObject>>(&a)) {
    const auto& cb = std::get<std::shared_ptr<save::nrbf::ClassObject>>(b);
    // Two null pointers are equal and one null is a difference; after this line both can be
    // dereferenced.
    if (!*ca || !cb) return !*ca && !cb;
    return SameClass(**ca, *cb);
  }
  if (const auto* aa = std::get_if<std::shared_ptr<save::nrbf::ArrayObject>>(&a)) {
    const auto& ab = std::get<std::shared_ptr<save::nrbf::ArrayObject>>(b);
    if (!*aa || !ab) return !*aa && !ab;
    return SameArray(**aa, *ab);
  }
  return a == b;
}

// The size test comes first, since the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The plain number behind a masked value, as the player would see it.
std::optional<std::string> Unmasked(const save::nrbf::ClassObject& object) {
  if (object.members.empty()) return std::nullopt;
  const save::nrbf::Value& first = object.members.front().value;
  // Only the end of the class name is tested, so whatever stands in front of it does not matter.
  if (EndsWith(object.name, "QelInt")) {
    // XOR with the same mask undoes itself: with a mask of 5, a plain 12 is stored as 9, and 9 ^ 5
    // gives 12 again. The work is done unsigned and cast back, so negative numbers keep their
    // sign.
    if (const auto* v = std::get_if<int32_t>(&first))
      return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(*v) ^ core::masks::kInt));
  }
  if (EndsWith(object.name, "QelLong")) {
    if (const auto* v = std::get_if<int64_t>(&first))
      return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(*v) ^ core::masks::kLong));
  }
  if (EndsWith(object.name, "QelUInt128")) {
    const auto* inner = std::get_if<std::shared_ptr<save::nrbf::ClassObject>>(&first);
    // The wide number is a nested object of exactly two unsigned halves, low before high, each
    // with a mask of its own. Another layout is not unmasked.
    if (!inner || !*inner || (*inner)->members.size() != 2) return std::nullopt;
    const auto* low = std::get_if<uint64_t>(&(*inner)->members[0].value);
    const auto* high = std::get_if<uint64_t>(&(*inner)->members[1].value);
    if (!low || !high) return std::nullopt;
    return core::UInt128{*low ^ core::masks::kUInt128Low, *high ^ core::masks::kUInt128High}.ToString();
  }
  // Also reached when the class name fits but the first member has another type; Text then prints
  // the object member by member.
  return std::nullopt;
}

std::string Text(const save::nrbf::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Flags need a branch of their own, as the last branch would print them as 1 and 0.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return '"' + v + '"';
        } else if constexpr (std::is_same_v<T, std::shared_ptr<save::nrbf::ClassObject>>) {
          if (!v) return "null";
          // Tried before the general form, so that a masked number reads as its plain value and
          // not as a class holding masked bits.
          if (const auto plain = Unmasked(*v)) return *plain;
          std::string text = v->name + " {";
          for (const auto& m : v->members)
            text += " " + m.name + "=" + Text(m.value);
          return text + " }";
        } else if constexpr (std::is_same_v<T, std::shared_ptr<save::nrbf::ArrayObject>>) {
          if (!v) return "null";
          std::string text = "[";
          // Two items are enough for a report: 4, 7, 9 becomes [4, 7, ...].
          for (size_t i = 0; i < v->items.size() && i < 2; ++i)
            text += (i ? ", " : "") + Text(v->items[i]);
          return text + (v->items.size() > 2 ? ", ...]" : "]");
        } else if constexpr (std::is_same_v<T, save::nrbf::DateTimeValue>) {
          return std::to_string(v.raw);
        } else if constexpr (std::is_same_v<T, save::nrbf::TimeSpanValue>) {
          return std::to_string(v.ticks);
        } else if constexpr (std::is_same_v<T, save::nrbf::DecimalValue>) {
          return v.text;
        } else if constexpr (std::is_same_v<T, char16_t>) {
          return std::to_string(static_cast<int>(v));
        } else {
          return std::to_string(v);
        }
      },
      value);
}

}  // namespace

// Works on its own copy. With a balance of 100 and 20 pending, the result holds 120 and 0, the
// same as a record in which the 20 were already credited.
save::KelmoSaveData2 AsPlayerState(save::KelmoSaveData2 record) {
  record.riceQelUInt128 = record.riceQelUInt128 + record.pendingRiceQelUInt128;
  record.pendingRiceQelUInt128 = core::QelUInt128(0);
  record.freeGemQelUInt128 = record.freeGemQelUInt128 + record.pendingFreeGemQelUInt128;
  record.pendingFreeGemQelUInt128 = core::QelUInt128(0);
  // Entry i of both lists describes one item, so they are sorted as pairs: levels 3, 1 with ages
  // 50, 90 become levels 1, 3 with ages 90, 50. Lists that are absent or of unequal length stay as
  // they are.
  if (record.kelmoLevelList && record.kelmoAgeList && record.kelmoLevelList->size() == record.kelmoAgeList->size()) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (size_t i = 0; i < record.kelmoLevelList->size(); ++i)
      items.emplace_back((*record.kelmoLevelList)[i].ToInt(), (*record.kelmoAgeList)[i].ToInt());
    std::sort(items.begin(), items.end());
    for (size_t i = 0; i < items.size(); ++i) {
      (*record.kelmoLevelList)[i] = core::QelInt(items[i].first);
      (*record.kelmoAgeList)[i] = core::QelInt(items[i].second);
    }
  }
  return record;
}

namespace {

// Only a fall of at most `away` is forgiven. With 5000 saved and 1000 away, a held 4200 becomes
// 5000, while 3900 fell too far and 5100 rose, so both stay and show up as differences.
template <typename Q>
void Forgive(const Q& saved, Q& held, int64_t away) {
  const int64_t was = static_cast<int64_t>(saved);
  const int64_t is = static_cast<int64_t>(held);
  if (is <= was && was - is <= away) held = saved;
}

// An absent list or a changed length is left alone, so that the comparison still reports it.
template <typename Q>
void ForgiveList(const save::ArrayOf<Q>& saved, save::ArrayOf<Q>& held, int64_t away) {
  if (!saved || !held || saved->size() != held->size()) return;
  for (size_t i = 0; i < saved->size(); ++i)
    Forgive((*saved)[i], (*held)[i], away);
}

}  // namespace

void ForgiveTimeAway(const save::KelmoSaveData2& saved, save::KelmoSaveData2& held, int64_t awayUsec) {
  // One frame more than the time itself: a countdown steps by whole frames.
  const int64_t usec = awayUsec + 20'000;
  // The division drops the remainder, so one is added to round up: 1'500'000 away gives usec
  // 1'520'000, msec 1'521 and sec 2.
  const int64_t msec = usec / 1'000 + 1;
  const int64_t sec = usec / 1'000'000 + 1;
  // Lines are structures, and only their refill time is forgiven; a change in another field
  // remains a difference.
  if (saved.coreList && held.coreList && saved.coreList->size() == held.coreList->size()) {
    for (size_t i = 0; i < saved.coreList->size(); ++i)
      Forgive((*saved.coreList)[i].gatherRefillRemainUsec, (*held.coreList)[i].gatherRefillRemainUsec, usec);
  }
  ForgiveList(saved.autoMergerCooltimeRemainMsecList, held.autoMergerCooltimeRemainMsecList, msec);
  ForgiveList(saved.lootBoxCooltimeRemainMsecList, held.lootBoxCooltimeRemainMsecList, msec);
  ForgiveList(saved.lootBox2CooltimeRemainMsecList, held.lootBox2CooltimeRemainMsecList, msec);
  Forgive(saved.quizCooltimeSec, held.quizCooltimeSec, sec);
  Forgive(saved.currentOrderRemainSec, held.currentOrderRemainSec, sec);
}

// A member that exists but holds null gives "null", which keeps it apart from a missing one.
std::string DescribeMember(const save::KelmoSaveData2& record, const std::string& name) {
  const auto document = save::codec::KelmoSaveData2ToDocument(record);
  const save::nrbf::Member* member = document->Find(name);
  return member ? Text(member->value) : std::string();
}

std::vector<std::string> DifferingMembers(const save::KelmoSaveData2& a, const save::KelmoSaveData2& b,
                                          const std::set<std::string>& ignored) {
  const auto documentA = save::codec::KelmoSaveData2ToDocument(a);
  const auto documentB = save::codec::KelmoSaveData2ToDocument(b);
  std::vector<std::string> differing;
  for (const save::nrbf::Member& member : documentA->members) {
    if (ignored.contains(member.name)) continue;
    const save::nrbf::Member* other = documentB->Find(member.name);
    if (!other || !SameValue(member.value, other->value)) differing.push_back(member.name);
  }
  // The first pass cannot see members that only b has; they are added here, after those found
  // through a.
  for (const save::nrbf::Member& member : documentB->members) {
    if (!ignored.contains(member.name) && !documentA->Find(member.name)) differing.push_back(member.name);
  }
  return differing;
}

}  // namespace monkey
