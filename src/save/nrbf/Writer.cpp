#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>

#include "save/nrbf/Nrbf.h"
#include "save/nrbf/WireFormat.h"

// The layout this writer keeps to, one of those the format allows:
//   header (root id 1, header id -1), records, message end.
//   A library record stands just before the first record that needs it.
//   Classes are written inline where they are first met, whether held by value or by reference; a
//   class met again is a member reference to its first record. Its metadata is written once, and
//   a later class with exactly the same metadata refers to it with a class-with-id record.
//   Strings are written inline, each as its own string record.
//   Arrays cannot stand inline: where one is met a member reference stands, and the array record
//   follows at the top level after the record that met it, in the order they were met.
//   Ids (objects and libraries share one counter) are given in the order the writer meets them.
namespace save::nrbf {

namespace {

using wire::RecordType;

// The path from the root to an object, found by searching the graph: arrays are written away from
// where they were met, so their path is looked up only when a message needs it.
std::string PathTo(const ClassObject& root, const void* target);

// Where in the graph the writer stands; its text is made only for a message.
struct Path {
  const Path* parent = nullptr;
  std::string_view member;  // empty for an element
  size_t index = 0;
  const ClassObject* root = nullptr;  // with anchor: this path starts at the anchor, found below root
  const void* anchor = nullptr;

  Path Member(std::string_view name) const { return {this, name, 0}; }
  Path Element(size_t i) const { return {this, {}, i}; }
  std::string Text() const {
    if (!parent) return anchor ? PathTo(*root, anchor) : std::string(member);
    return parent->Text() + (member.empty() ? "[" + std::to_string(index) + "]" : "." + std::string(member));
  }
};

[[noreturn]] void Refuse(const Path& where, const std::string& what) {
  throw FormatError("cannot write the save graph: " + where.Text() + ": " + what);
}

bool IsNull(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  if (const auto* c = std::get_if<std::shared_ptr<ClassObject>>(&v)) return !*c;
  if (const auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v)) return !*a;
  return false;
}

const ClassObject* ClassIn(const Value& v) {
  const auto* c = std::get_if<std::shared_ptr<ClassObject>>(&v);
  return c ? c->get() : nullptr;
}

const ArrayObject* ArrayIn(const Value& v) {
  const auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v);
  return a ? a->get() : nullptr;
}

// Whether the object in the value may be met more than once: only an object held by more than one
// pointer can be, so the others need no bookkeeping.
bool MaybeShared(const Value& v) {
  if (const auto* c = std::get_if<std::shared_ptr<ClassObject>>(&v)) return c->use_count() > 1;
  if (const auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v)) return a->use_count() > 1;
  return false;
}

bool FindPath(const ClassObject* c, const ArrayObject* a, const void* target, std::vector<std::string>& path,
              std::unordered_map<const void*, bool>& seen) {
  if (!seen.emplace(c ? static_cast<const void*>(c) : a, true).second) return false;
  const auto child = [&](const Value& v, std::string step) {
    const ClassObject* cc = ClassIn(v);
    const ArrayObject* ca = ArrayIn(v);
    if (!cc && !ca) return false;
    path.push_back(std::move(step));
    if ((cc ? static_cast<const void*>(cc) : ca) == target || FindPath(cc, ca, target, path, seen)) return true;
    path.pop_back();
    return false;
  };
  if (c) {
    for (const Member& m : c->members) {
      if (child(m.value, "." + m.name)) return true;
    }
  } else {
    for (size_t i = 0; i < a->items.size(); ++i) {
      if (child(a->items[i], "[" + std::to_string(i) + "]")) return true;
    }
  }
  return false;
}

std::string PathTo(const ClassObject& root, const void* target) {
  std::vector<std::string> steps;
  std::unordered_map<const void*, bool> seen;
  FindPath(&root, nullptr, target, steps, seen);
  std::string text = "the root";
  for (const auto& s : steps)
    text += s;
  return text;
}

// Refuses graphs that a reader with the default limits would refuse: a cycle, or classes and
// arrays nested deeper than it takes.
class GraphCheck {
 public:
  void Run(const ClassObject& root) {
    rootObject = &root;
    Height(&root, nullptr, false, 0, Path{nullptr, "the root", 0});
  }

 private:
  // Height of the node: the longest chain of classes and arrays below it. Only objects that may be
  // met twice are remembered; a cycle passes through one of them, or through the root.
  size_t Height(const ClassObject* c, const ArrayObject* a, bool shared, size_t depth, const Path& where) {
    if (depth > kMaxDepth) Refuse(where, "classes and arrays nest deeper than " + std::to_string(kMaxDepth));
    if (depth > 0 && c == rootObject) Refuse(where, "the graph holds a cycle");
    const void* node = c ? static_cast<const void*>(c) : static_cast<const void*>(a);
    if (shared) {
      const auto [it, isNew] = heights.try_emplace(node, kVisiting);
      if (!isNew) {
        if (it->second == kVisiting) Refuse(where, "the graph holds a cycle");
        if (depth + it->second > kMaxDepth) {
          Refuse(where, "classes and arrays nest deeper than " + std::to_string(kMaxDepth));
        }
        return it->second;
      }
    }
    size_t height = 0;
    const auto child = [&](const Value& v, const Path& at) {
      const ClassObject* cc = ClassIn(v);
      const ArrayObject* ca = ArrayIn(v);
      if (cc || ca) height = std::max(height, 1 + Height(cc, ca, MaybeShared(v), depth + 1, at));
    };
    if (c) {
      for (const Member& m : c->members)
        child(m.value, where.Member(m.name));
    } else {
      for (size_t i = 0; i < a->items.size(); ++i)
        child(a->items[i], where.Element(i));
    }
    if (shared) heights[node] = height;
    return height;
  }

  static constexpr size_t kMaxDepth = Limits{}.maxDepth;
  static constexpr size_t kVisiting = std::numeric_limits<size_t>::max();
  const ClassObject* rootObject = nullptr;
  std::unordered_map<const void*, size_t> heights;
};

// Little-endian output.
class Sink {
 public:
  std::vector<uint8_t> bytes;

  void Byte(uint8_t b) { bytes.push_back(b); }
  void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
  template <class T>
  void Fixed(T v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    const U u = static_cast<U>(v);
    for (size_t i = 0; i < sizeof(T); ++i)
      bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Raw(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  // A string with its length in 7-bit groups, lowest first.
  void Text(std::string_view s, const Path& where) {
    if (!wire::IsValidUtf8({reinterpret_cast<const uint8_t*>(s.data()), s.size()})) {
      Refuse(where, "the text is not UTF-8");
    }
    if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Refuse(where, "the text is too long");
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      Byte(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    Raw(s);
  }
};

// Checks that a value may stand in a slot of the declared type.
void CheckFits(const TypeSpec& type, const Value& v, const Path& where) {
  const auto primitive = wire::PrimitiveOf(v);
  const bool isString = std::holds_alternative<std::string>(v);
  const bool null = IsNull(v);
  const ArrayObject* array = ArrayIn(v);
  const auto arrayOf = [&](BinaryType element, PrimitiveType p) {
    return null || (array && array->shape == ArrayShape::Single && array->element.kind == element &&
                    (element != BinaryType::Primitive || array->element.primitive == p));
  };
  bool fits = false;
  switch (type.kind) {
    case BinaryType::Primitive:
      fits = primitive == type.primitive;
      break;
    case BinaryType::String:
      fits = null || isString;
      break;
    case BinaryType::Object:
      fits = true;
      break;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      // A class-typed slot also holds arrays whose type has no code of its own (arrays of classes).
      fits = null || ClassIn(v) || array;
      break;
    case BinaryType::PrimitiveArray:
      fits = arrayOf(BinaryType::Primitive, type.primitive);
      break;
    case BinaryType::StringArray:
      fits = arrayOf(BinaryType::String, PrimitiveType::Null);
      break;
    case BinaryType::ObjectArray:
      fits = arrayOf(BinaryType::Object, PrimitiveType::Null);
      break;
  }
  if (!fits) Refuse(where, "the value does not fit its declared type");
}

void CheckType(const TypeSpec& type, const Path& where) {
  switch (type.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      if (!wire::IsValuePrimitive(static_cast<uint8_t>(type.primitive))) Refuse(where, "no such primitive type");
      break;
    case BinaryType::SystemClass:
      if (type.className.empty()) Refuse(where, "a system class type needs a name");
      break;
    case BinaryType::Class:
      if (type.className.empty() || type.library.empty()) Refuse(where, "a class type needs a name and a library");
      break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
      break;
    default:
      Refuse(where, "no such member type");
  }
}

class GraphWriter {
 public:
  std::vector<uint8_t> Write(const ClassObject& root) {
    GraphCheck{}.Run(root);
    rootObject = &root;
    out.bytes.reserve(64 * 1024);
    out.Record(RecordType::StreamHeader);
    const int32_t rootId = NewId(nullptr);
    out.Fixed<int32_t>(rootId);
    out.Fixed<int32_t>(-1);
    out.Fixed<int32_t>(wire::kMajorVersion);
    out.Fixed<int32_t>(wire::kMinorVersion);
    WriteClass(root, rootId, Path{nullptr, "the root", 0});
    while (!pendingArrays.empty()) {
      const Pending next = pendingArrays.front();
      pendingArrays.pop_front();
      WriteArray(*next.array, next.id, Path{nullptr, {}, 0, rootObject, next.array});
    }
    out.Record(RecordType::MessageEnd);
    return std::move(out.bytes);
  }

 private:
  int32_t NewId(const void* object) {
    const int32_t id = nextId++;
    if (object) objectIds.emplace(object, id);
    return id;
  }

  // The library's id, writing its record the first time it is needed.
  int32_t LibraryId(const std::string& library, const Path& where) {
    const auto it = libraryIds.find(library);
    if (it != libraryIds.end()) return it->second;
    const int32_t id = NewId(nullptr);
    out.Record(RecordType::BinaryLibrary);
    out.Fixed<int32_t>(id);
    out.Text(library, where);
    libraryIds.emplace(library, id);
    return id;
  }

  // A class record with its member types.
  void WriteMetadata(const ClassObject& c, int32_t id, const Path& where) {
    if (c.name.empty()) Refuse(where, "a class needs a name");
    // Every library the record names must already stand in the stream.
    if (!c.library.empty()) LibraryId(c.library, where);
    for (const Member& m : c.members) {
      CheckType(m.type, where.Member(m.name));
      if (m.type.kind == BinaryType::Class) LibraryId(m.type.library, where.Member(m.name));
    }
    out.Record(c.library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out.Fixed<int32_t>(id);
    out.Text(c.name, where);
    out.Fixed<int32_t>(static_cast<int32_t>(c.members.size()));
    for (const Member& m : c.members)
      out.Text(m.name, where);
    for (const Member& m : c.members)
      out.Byte(static_cast<uint8_t>(m.type.kind));
    for (const Member& m : c.members)
      TypeInfo(out, m.type, where.Member(m.name));
    if (!c.library.empty()) out.Fixed<int32_t>(libraryIds.at(c.library));
  }

  // The type's extra information after its code: a primitive code, a class name and library.
  void TypeInfo(Sink& sink, const TypeSpec& type, const Path& where) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        sink.Byte(static_cast<uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        sink.Text(type.className, where);
        break;
      case BinaryType::Class:
        sink.Text(type.className, where);
        sink.Fixed<int32_t>(libraryIds.at(type.library));
        break;
      default:
        break;
    }
  }

  static bool SameLayout(const ClassObject& a, const ClassObject& b) {
    if (a.library != b.library || a.members.size() != b.members.size()) return false;
    for (size_t i = 0; i < a.members.size(); ++i) {
      if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
    }
    return true;
  }

  void WriteClass(const ClassObject& c, int32_t id, const Path& where) {
    // A class laid out as one already written refers to that record's metadata.
    auto& known = layouts[c.name];
    const auto same = std::find_if(known.begin(), known.end(), [&](const auto& k) { return SameLayout(*k.first, c); });
    if (same != known.end()) {
      out.Record(RecordType::ClassWithId);
      out.Fixed<int32_t>(id);
      out.Fixed<int32_t>(same->second);
    } else {
      WriteMetadata(c, id, where);
      known.emplace_back(&c, id);
    }
    for (const Member& m : c.members) {
      const Path at = where.Member(m.name);
      CheckFits(m.type, m.value, at);
      if (m.type.kind == BinaryType::Primitive) {
        WritePrimitive(m.type.primitive, m.value, at);
      } else {
        WriteRecordValue(m.value, at);
      }
    }
  }

  void WritePrimitive(PrimitiveType type, const Value& v, const Path& where) {
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, bool>) {
            out.Byte(x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, char16_t>) {
            const auto utf8 = wire::EncodeChar(x);
            if (!utf8) Refuse(where, "a character cannot be half of a surrogate pair");
            out.Raw(*utf8);
          } else if constexpr (std::is_same_v<T, float>) {
            out.Fixed(std::bit_cast<uint32_t>(x));
          } else if constexpr (std::is_same_v<T, double>) {
            out.Fixed(std::bit_cast<uint64_t>(x));
          } else if constexpr (std::is_same_v<T, DateTimeValue>) {
            if ((x.raw & 0x3FFFFFFFFFFFFFFF) > wire::kMaxDateTimeTicks) Refuse(where, "the date-time is out of range");
            out.Fixed(x.raw);
          } else if constexpr (std::is_same_v<T, TimeSpanValue>) {
            out.Fixed(x.ticks);
          } else if constexpr (std::is_same_v<T, DecimalValue>) {
            if (!wire::IsDecimalText(x.text)) Refuse(where, "'" + x.text + "' is no decimal");
            out.Text(x.text, where);
          } else if constexpr (std::is_integral_v<T>) {
            out.Fixed(x);
          } else {
            Refuse(where, "the value is no primitive");
          }
        },
        v);
    (void)type;  // CheckFits has matched the value's kind to it
  }

  // A value that stands as a record of its own: null, a typed primitive, a string, a class or an
  // array reference.
  void WriteRecordValue(const Value& v, const Path& where) {
    if (IsNull(v)) {
      out.Record(RecordType::ObjectNull);
    } else if (const auto p = wire::PrimitiveOf(v)) {
      out.Record(RecordType::MemberPrimitiveTyped);
      out.Byte(static_cast<uint8_t>(*p));
      WritePrimitive(*p, v, where);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
      out.Record(RecordType::BinaryObjectString);
      out.Fixed<int32_t>(NewId(nullptr));
      out.Text(*s, where);
    } else if (const ClassObject* c = ClassIn(v)) {
      const bool shared = MaybeShared(v);
      if (const auto it = shared ? objectIds.find(c) : objectIds.end(); it != objectIds.end()) {
        Reference(it->second);
      } else {
        WriteClass(*c, NewId(shared ? c : nullptr), where);
      }
    } else if (const ArrayObject* a = ArrayIn(v)) {
      const bool shared = MaybeShared(v);
      if (const auto it = shared ? objectIds.find(a) : objectIds.end(); it != objectIds.end()) {
        Reference(it->second);
      } else {
        const int32_t id = NewId(shared ? a : nullptr);
        Reference(id);
        pendingArrays.push_back({a, id});
      }
    }
  }

  void Reference(int32_t id) {
    out.Record(RecordType::MemberReference);
    out.Fixed<int32_t>(id);
  }

  void NullRun(size_t count) {
    while (count > 0) {
      const size_t run = std::min<size_t>(count, std::numeric_limits<int32_t>::max());
      if (run == 1) {
        out.Record(RecordType::ObjectNull);
      } else if (run < 256) {
        out.Record(RecordType::ObjectNullMultiple256);
        out.Byte(static_cast<uint8_t>(run));
      } else {
        out.Record(RecordType::ObjectNullMultiple);
        out.Fixed<int32_t>(static_cast<int32_t>(run));
      }
      count -= run;
    }
  }

  void WriteArray(const ArrayObject& a, int32_t id, const Path& where) {
    const TypeSpec& element = a.element;
    CheckType(element, where);
    const size_t rank = a.lengths.size();
    if (a.shape == ArrayShape::Rectangular ? (rank < 1 || rank > 32) : rank != 1) {
      Refuse(where, "the array has " + std::to_string(rank) + " lengths");
    }
    if (a.shape == ArrayShape::Jagged &&
        (element.kind == BinaryType::Primitive || element.kind == BinaryType::String)) {
      Refuse(where, "the elements of an array of arrays are arrays");
    }
    uint64_t count = 1;
    for (const int32_t length : a.lengths) {
      if (length < 0) Refuse(where, "an array length is negative");
      count *= static_cast<uint64_t>(length);
      if (count > std::numeric_limits<int32_t>::max()) Refuse(where, "the array is too long");
    }
    if (count != a.items.size()) Refuse(where, "the array's lengths do not match its items");

    const bool single = a.shape == ArrayShape::Single;
    const int32_t length = a.lengths[0];
    if (single && element.kind == BinaryType::Primitive) {
      out.Record(RecordType::ArraySinglePrimitive);
      out.Fixed<int32_t>(id);
      out.Fixed<int32_t>(length);
      out.Byte(static_cast<uint8_t>(element.primitive));
    } else if (single && (element.kind == BinaryType::String || element.kind == BinaryType::Object)) {
      out.Record(element.kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
      out.Fixed<int32_t>(id);
      out.Fixed<int32_t>(length);
    } else {
      if (element.kind == BinaryType::Class) LibraryId(element.library, where);
      out.Record(RecordType::BinaryArray);
      out.Fixed<int32_t>(id);
      out.Byte(static_cast<uint8_t>(a.shape));
      out.Fixed<int32_t>(static_cast<int32_t>(rank));
      for (const int32_t l : a.lengths)
        out.Fixed<int32_t>(l);
      out.Byte(static_cast<uint8_t>(element.kind));
      TypeInfo(out, element, where);
    }

    const auto at = [&](size_t i) { return where.Element(i); };
    if (element.kind == BinaryType::Primitive) {
      for (size_t i = 0; i < a.items.size(); ++i) {
        CheckFits(element, a.items[i], at(i));
        WritePrimitive(element.primitive, a.items[i], at(i));
      }
      return;
    }
    for (size_t i = 0; i < a.items.size();) {
      if (IsNull(a.items[i])) {
        size_t end = i + 1;
        while (end < a.items.size() && IsNull(a.items[end]))
          ++end;
        NullRun(end - i);
        i = end;
        continue;
      }
      if (a.shape == ArrayShape::Jagged) {
        if (!ArrayIn(a.items[i])) Refuse(at(i), "an element of an array of arrays is no array");
      } else {
        CheckFits(element, a.items[i], at(i));
      }
      WriteRecordValue(a.items[i], at(i));
      ++i;
    }
  }

  struct Pending {
    const ArrayObject* array;
    int32_t id;
  };

  Sink out;
  int32_t nextId = 1;
  std::unordered_map<const void*, int32_t> objectIds;
  std::map<std::string, int32_t> libraryIds;
  // By class name: the classes whose metadata is written, with the ids of their records.
  std::unordered_map<std::string_view, std::vector<std::pair<const ClassObject*, int32_t>>> layouts;
  std::deque<Pending> pendingArrays;
  const ClassObject* rootObject = nullptr;
};

}  // namespace

std::vector<uint8_t> Write(const ClassObject& root) {
  return GraphWriter{}.Write(root);
}

}  // namespace save::nrbf
