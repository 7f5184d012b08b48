#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "save/nrbf/Nrbf.h"
#include "save/nrbf/WireFormat.h"

// Streams arrive from the device, the cloud and recovery codes, so nothing in them is trusted: every
// read is bounded by the input, every count is checked against the limits and against what the
// remaining bytes could hold, and the memory a stream may make the reader hold is budgeted by its
// size. References are kept aside while reading and linked only once the whole graph is known to be
// free of dangling ids and cycles, so no failed read leaves objects holding each other.
namespace save::nrbf {

namespace {

using wire::RecordType;

// What a stream may make the reader hold: a fixed allowance plus a multiple of its size. A fair
// stream stays far below it (a class of one small member costs about 40 times its bytes); the
// allowance covers runs of nulls, which stand for many slots in a few bytes.
constexpr size_t kBaseBudgetBytes = size_t{16} << 20;
constexpr size_t kBudgetPerInputByte = 256;
// Records written inside records are read by recursion, so their nesting stays within this
// whatever the limits allow.
constexpr size_t kMaxNesting = 1024;
// The most dimensions an array may have.
constexpr int32_t kMaxRank = 32;

const char* RecordName(uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::StreamHeader:
      return "stream header";
    case RecordType::ClassWithId:
      return "class with id";
    case RecordType::SystemClassWithMembers:
      return "system class with members";
    case RecordType::ClassWithMembers:
      return "class with members";
    case RecordType::SystemClassWithMembersAndTypes:
      return "system class with members and types";
    case RecordType::ClassWithMembersAndTypes:
      return "class with members and types";
    case RecordType::BinaryObjectString:
      return "string";
    case RecordType::BinaryArray:
      return "array";
    case RecordType::MemberPrimitiveTyped:
      return "typed primitive";
    case RecordType::MemberReference:
      return "member reference";
    case RecordType::ObjectNull:
      return "null";
    case RecordType::MessageEnd:
      return "message end";
    case RecordType::BinaryLibrary:
      return "library";
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
      return "run of nulls";
    case RecordType::ArraySinglePrimitive:
      return "primitive array";
    case RecordType::ArraySingleObject:
      return "object array";
    case RecordType::ArraySingleString:
      return "string array";
    case RecordType::MethodCall:
    case RecordType::MethodReturn:
      return "remote call";
  }
  return nullptr;
}

// The class layout a class record gives, kept for the records that refer back to it by id.
struct ClassMetadata {
  std::string name;
  std::string library;  // empty for the system library
  std::vector<std::string> memberNames;
  std::vector<TypeSpec> memberTypes;  // empty when the record gave no types
  bool typed = false;
};

// An object of the graph, kept in the order of its record.
struct Node {
  int32_t id = 0;
  std::shared_ptr<ClassObject> cls;
  std::shared_ptr<ArrayObject> array;
  const std::string* text = nullptr;  // a string record's value, held by the slot it was read into

  bool HasChildren() const { return cls || array; }
};

// A slot that names an object by id, filled once the graph is complete.
struct Link {
  Value* slot;
  const TypeSpec* declared;  // null when the slot takes anything
  uint32_t owner;            // node index
  int32_t target;            // object id
  uint32_t resolved = 0;     // node index of the target
};

// An object written inside another.
struct Edge {
  uint32_t owner;
  uint32_t child;
};

constexpr uint32_t kNoNode = std::numeric_limits<uint32_t>::max();

// Finds nodes by object id. Ids are usually dense, which a direct table serves; scattered ids are
// sorted, so that no choice of ids can make finding them slow.
class IdTable {
 public:
  // Fails with the id that two nodes share, if any.
  std::optional<int32_t> Build(const std::vector<Node>& nodes) {
    if (nodes.empty()) return std::nullopt;
    int64_t lo = nodes[0].id;
    int64_t hi = lo;
    for (const Node& n : nodes) {
      lo = std::min<int64_t>(lo, n.id);
      hi = std::max<int64_t>(hi, n.id);
    }
    if (hi - lo < 4 * static_cast<int64_t>(nodes.size()) + 1024) {
      first = lo;
      direct.assign(static_cast<size_t>(hi - lo + 1), kNoNode);
      for (uint32_t i = 0; i < nodes.size(); ++i) {
        uint32_t& at = direct[static_cast<size_t>(nodes[i].id - lo)];
        if (at != kNoNode) return nodes[i].id;
        at = i;
      }
      return std::nullopt;
    }
    sorted.reserve(nodes.size());
    for (uint32_t i = 0; i < nodes.size(); ++i)
      sorted.emplace_back(nodes[i].id, i);
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) {
      if (sorted[i].first == sorted[i - 1].first) return sorted[i].first;
    }
    return std::nullopt;
  }

  uint32_t Find(int32_t id) const {
    if (!direct.empty()) {
      const int64_t at = int64_t{id} - first;
      return at >= 0 && at < static_cast<int64_t>(direct.size()) ? direct[static_cast<size_t>(at)] : kNoNode;
    }
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), std::pair<int32_t, uint32_t>{id, 0});
    return it != sorted.end() && it->first == id ? it->second : kNoNode;
  }

 private:
  int64_t first = 0;
  std::vector<uint32_t> direct;
  std::vector<std::pair<int32_t, uint32_t>> sorted;
};

class GraphReader {
 public:
  GraphReader(std::span<const uint8_t> bytes, const TypeFilter& accept, const Limits& limits)
      : input(bytes),
        accept(accept),
        limits(limits),
        budget(kBaseBudgetBytes +
               std::min(bytes.size(), (std::numeric_limits<size_t>::max() - kBaseBudgetBytes) / kBudgetPerInputByte) *
                   kBudgetPerInputByte) {}

  Value Read() {
    ReadHeader();
    for (;;) {
      const uint8_t code = NextRecord();
      if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(code)) Fail(std::string("a ") + Describe(code) + " record cannot stand at the top level");
      TopLevelObject(code);
    }
    if (offset != input.size()) Fail(std::to_string(input.size() - offset) + " bytes follow the end of the message");
    return Resolve();
  }

 private:
  // --- failures ---------------------------------------------------------------------------------

  [[noreturn]] void Fail(const std::string& what) const {
    throw FormatError("unreadable save stream at byte " + std::to_string(recordStart) + ": " + what);
  }

  static std::string Describe(uint8_t code) {
    const char* name = RecordName(code);
    return name ? name : "unknown (" + std::to_string(code) + ")";
  }

  void Charge(size_t bytes) {
    if (bytes > budget - spent) Fail("the stream describes more than its size can hold");
    spent += bytes;
  }

  // --- bytes ------------------------------------------------------------------------------------

  size_t Remaining() const { return input.size() - offset; }

  void Need(size_t n) const {
    if (n > Remaining()) {
      throw FormatError("unreadable save stream: it ends at byte " + std::to_string(input.size()) + " inside a record");
    }
  }

  uint8_t Byte() {
    Need(1);
    return input[offset++];
  }

  template <class T>
  T Fixed() {
    static_assert(std::is_integral_v<T>);
    Need(sizeof(T));
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
      u |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(input[offset + i]) << (8 * i));
    offset += sizeof(T);
    return static_cast<T>(u);
  }

  std::span<const uint8_t> Take(size_t n) {
    Need(n);
    const auto s = input.subspan(offset, n);
    offset += n;
    return s;
  }

  // A length in 7-bit groups, lowest first, at most five bytes and at most the largest 32-bit int.
  size_t TextLength() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t b = Byte();
      if (shift == 28 && (b & 0xF8) != 0) Fail("a text length is out of range");
      value |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return value;
    }
    Fail("a text length is out of range");
  }

  std::string Text() {
    const size_t length = TextLength();
    if (length > limits.maxStringBytes) Fail("a text of " + std::to_string(length) + " bytes is too long");
    if (length > Remaining()) Fail("a text of " + std::to_string(length) + " bytes runs past the end");
    Charge(length);
    const auto bytes = Take(length);
    if (!wire::IsValidUtf8(bytes)) Fail("a text is not UTF-8");
    return std::string(bytes.begin(), bytes.end());
  }

  int32_t Count(const char* what) {
    const int32_t n = Fixed<int32_t>();
    if (n < 0) Fail(std::string("a negative ") + what);
    return n;
  }

  // --- records ----------------------------------------------------------------------------------

  uint8_t NextRecord() {
    recordStart = offset;
    const uint8_t code = Byte();
    if (++records > limits.maxRecords)
      Fail("the stream holds more than " + std::to_string(limits.maxRecords) + " records");
    return code;
  }

  static bool IsObjectRecord(uint8_t code) {
    switch (static_cast<RecordType>(code)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  static bool IsClassRecord(uint8_t code) {
    return code >= static_cast<uint8_t>(RecordType::ClassWithId) &&
           code <= static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes);
  }

  static bool IsArrayRecord(uint8_t code) {
    return code == static_cast<uint8_t>(RecordType::BinaryArray) ||
           (code >= static_cast<uint8_t>(RecordType::ArraySinglePrimitive) &&
            code <= static_cast<uint8_t>(RecordType::ArraySingleString));
  }

  void ReadHeader() {
    recordStart = 0;
    if (input.empty()) Fail("the stream is empty");
    if (NextRecord() != static_cast<uint8_t>(RecordType::StreamHeader)) Fail("the stream does not start with a header");
    rootId = Fixed<int32_t>();
    Fixed<int32_t>();  // the header id only matters to remote calls
    const int32_t major = Fixed<int32_t>();
    const int32_t minor = Fixed<int32_t>();
    if (major != wire::kMajorVersion || minor != wire::kMinorVersion) {
      Fail("version " + std::to_string(major) + "." + std::to_string(minor) + " of the format is unknown");
    }
  }

  void ReadLibrary() {
    const int32_t id = Fixed<int32_t>();
    std::string name = Text();
    Charge(sizeof(std::string) + 32);
    if (!libraries.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " is given twice");
  }

  const std::string& LibraryName(int32_t id) {
    const auto it = libraries.find(id);
    if (it == libraries.end()) Fail("library id " + std::to_string(id) + " names no library");
    return it->second;
  }

  // A new node; ids given twice are found once the stream is read.
  uint32_t Register(int32_t id) {
    Charge(sizeof(Node) + sizeof(Edge) + 2 * sizeof(uint32_t));
    nodes.push_back(Node{id, nullptr, nullptr, nullptr});
    return static_cast<uint32_t>(nodes.size() - 1);
  }

  // --- types ------------------------------------------------------------------------------------

  PrimitiveType ReadPrimitiveType() {
    const uint8_t code = Byte();
    if (!wire::IsValuePrimitive(code)) Fail("primitive type " + std::to_string(code) + " is no value type");
    return static_cast<PrimitiveType>(code);
  }

  BinaryType ReadBinaryType() {
    const uint8_t code = Byte();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray))
      Fail("member type " + std::to_string(code) + " is unknown");
    return static_cast<BinaryType>(code);
  }

  // The extra information after a type code.
  void ReadTypeInfo(TypeSpec& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = Text();
        break;
      case BinaryType::Class:
        type.className = Text();
        type.library = LibraryName(Fixed<int32_t>());
        break;
      default:
        break;
    }
  }

  // Whether a slot of the declared type may hold an object of this kind; arrays also by element.
  static bool Fits(const TypeSpec* declared, const Node& node) {
    if (!declared) return true;
    switch (declared->kind) {
      case BinaryType::Primitive:
        return false;
      case BinaryType::String:
        return node.text != nullptr;
      case BinaryType::Object:
        return true;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return node.cls || node.array;
      case BinaryType::PrimitiveArray:
        return node.array && node.array->shape == ArrayShape::Single &&
               node.array->element.kind == BinaryType::Primitive &&
               node.array->element.primitive == declared->primitive;
      case BinaryType::StringArray:
        return node.array && node.array->shape == ArrayShape::Single && node.array->element.kind == BinaryType::String;
      case BinaryType::ObjectArray:
        return node.array && node.array->shape == ArrayShape::Single && node.array->element.kind == BinaryType::Object;
    }
    return false;
  }

  // --- primitives -------------------------------------------------------------------------------

  Value Primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: {
        const uint8_t b = Byte();
        if (b > 1) Fail("a boolean holds " + std::to_string(b));
        return b == 1;
      }
      case PrimitiveType::Byte:
        return Byte();
      case PrimitiveType::SByte:
        return static_cast<int8_t>(Byte());
      case PrimitiveType::Char: {
        Need(1);
        const size_t length = wire::Utf8SequenceLength(input[offset]);
        if (length == 0 || length > 3) Fail("a character is not one UTF-8 character of the basic plane");
        const auto c = wire::DecodeChar(Take(length));
        if (!c) Fail("a character is not one UTF-8 character of the basic plane");
        return *c;
      }
      case PrimitiveType::Decimal: {
        std::string text = Text();
        if (!wire::IsDecimalText(text)) Fail("'" + text.substr(0, 40) + "' is no decimal");
        return DecimalValue{std::move(text)};
      }
      case PrimitiveType::Double:
        return std::bit_cast<double>(Fixed<uint64_t>());
      case PrimitiveType::Single:
        return std::bit_cast<float>(Fixed<uint32_t>());
      case PrimitiveType::Int16:
        return Fixed<int16_t>();
      case PrimitiveType::Int32:
        return Fixed<int32_t>();
      case PrimitiveType::Int64:
        return Fixed<int64_t>();
      case PrimitiveType::UInt16:
        return Fixed<uint16_t>();
      case PrimitiveType::UInt32:
        return Fixed<uint32_t>();
      case PrimitiveType::UInt64:
        return Fixed<uint64_t>();
      case PrimitiveType::TimeSpan:
        return TimeSpanValue{Fixed<int64_t>()};
      case PrimitiveType::DateTime: {
        const int64_t raw = Fixed<int64_t>();
        if ((raw & 0x3FFFFFFFFFFFFFFF) > wire::kMaxDateTimeTicks) Fail("a date-time is out of range");
        return DateTimeValue{raw};
      }
      default:
        Fail("primitive type " + std::to_string(static_cast<int>(type)) + " is no value type");
    }
  }

  // --- values -----------------------------------------------------------------------------------

  // Reads the record for one slot, or for a run of slots when it is a run of nulls; returns how many
  // slots it filled (at most the number left). A record of the wrong kind for the declared type fails.
  size_t ReadSlot(Value& slot, const TypeSpec* declared, size_t slotsLeft, uint32_t owner, size_t depth) {
    uint8_t code = NextRecord();
    while (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      ReadLibrary();
      code = NextRecord();
    }
    switch (static_cast<RecordType>(code)) {
      case RecordType::ObjectNull:
        return 1;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        const size_t run = code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                               ? Byte()
                               : static_cast<size_t>(Count("run of nulls"));
        if (run == 0) Fail("a run of nulls is empty");
        if (run > slotsLeft)
          Fail("a run of " + std::to_string(run) + " nulls overruns its " + std::to_string(slotsLeft) + " slots");
        return run;
      }
      case RecordType::MemberReference: {
        const int32_t target = Fixed<int32_t>();
        Charge(sizeof(Link));
        links.push_back({&slot, declared, owner, target});
        return 1;
      }
      case RecordType::MemberPrimitiveTyped: {
        if (declared && declared->kind != BinaryType::Object && declared->kind != BinaryType::SystemClass) {
          Fail("a typed primitive stands where its type does not allow one");
        }
        slot = Primitive(ReadPrimitiveType());
        return 1;
      }
      default:
        break;
    }
    if (!IsObjectRecord(code)) Fail(std::string("a ") + Describe(code) + " record cannot stand as a value");
    if (depth >= std::min(limits.maxDepth, kMaxNesting)) {
      Fail("objects nest deeper than " + std::to_string(std::min(limits.maxDepth, kMaxNesting)));
    }
    const uint32_t child = ReadObject(code, slot, depth + 1);
    if (!Fits(declared, nodes[child]))
      Fail(std::string("a ") + Describe(code) + " record does not fit its declared type");
    edges.push_back({owner, child});
    return 1;
  }

  void TopLevelObject(uint8_t code) {
    Charge(sizeof(Value));
    auto& slot = topLevel.emplace_back(std::make_unique<Value>());
    ReadObject(code, *slot, 0);
  }

  // Reads a class, array or string record into the slot and returns its node.
  uint32_t ReadObject(uint8_t code, Value& slot, size_t depth) {
    if (code == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
      const int32_t id = Fixed<int32_t>();
      std::string text = Text();
      const uint32_t self = Register(id);
      slot = std::move(text);
      nodes[self].text = &std::get<std::string>(slot);
      return self;
    }
    if (IsClassRecord(code)) return ReadClass(code, slot, depth);
    return ReadArray(code, slot, depth);
  }

  std::shared_ptr<const ClassMetadata> ReadMetadata(uint8_t code) {
    const auto type = static_cast<RecordType>(code);
    auto meta = std::make_shared<ClassMetadata>();
    meta->name = Text();
    const int32_t count = Count("member count");
    // Each member's name takes at least one byte.
    if (static_cast<size_t>(count) > Remaining()) Fail("a class claims " + std::to_string(count) + " members");
    Charge(static_cast<size_t>(count) * (sizeof(std::string) + sizeof(TypeSpec) + sizeof(std::string_view)));
    meta->memberNames.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
      meta->memberNames.push_back(Text());
    }
    std::vector<std::string_view> sortedNames(meta->memberNames.begin(), meta->memberNames.end());
    std::sort(sortedNames.begin(), sortedNames.end());
    const auto twice = std::adjacent_find(sortedNames.begin(), sortedNames.end());
    if (twice != sortedNames.end()) Fail("member '" + std::string(twice->substr(0, 40)) + "' is given twice");
    meta->typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    if (meta->typed) {
      meta->memberTypes.resize(count);
      for (TypeSpec& t : meta->memberTypes)
        t.kind = ReadBinaryType();
      for (TypeSpec& t : meta->memberTypes)
        ReadTypeInfo(t);
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
      meta->library = LibraryName(Fixed<int32_t>());
    }
    if (!accept || !accept(meta->library, meta->name)) {
      Fail("class '" + meta->name.substr(0, 200) + "' of library '" + meta->library.substr(0, 200) + "' is refused");
    }
    return meta;
  }

  uint32_t ReadClass(uint8_t code, Value& slot, size_t depth) {
    const int32_t id = Fixed<int32_t>();
    std::shared_ptr<const ClassMetadata> meta;
    if (code == static_cast<uint8_t>(RecordType::ClassWithId)) {
      const int32_t metadataId = Fixed<int32_t>();
      const auto it = metadata.find(metadataId);
      if (it == metadata.end()) Fail("class metadata id " + std::to_string(metadataId) + " names no earlier class");
      meta = it->second;
    } else {
      meta = ReadMetadata(code);
      metadata.emplace(id, meta);
    }
    const uint32_t self = Register(id);

    const size_t count = meta->memberNames.size();
    Charge(sizeof(ClassObject) + meta->name.size() + meta->library.size() + count * sizeof(Member));
    auto object = std::make_shared<ClassObject>();
    object->name = meta->name;
    object->library = meta->library;
    object->members.resize(count);
    for (size_t i = 0; i < count; ++i) {
      Member& m = object->members[i];
      Charge(meta->memberNames[i].size());
      m.name = meta->memberNames[i];
      if (meta->typed) {
        m.type = meta->memberTypes[i];
        Charge(m.type.className.size() + m.type.library.size());
      }
    }
    nodes[self].cls = object;
    slot = object;

    for (size_t i = 0; i < count;) {
      Member& m = object->members[i];
      if (meta->typed && m.type.kind == BinaryType::Primitive) {
        m.value = Primitive(m.type.primitive);
        ++i;
        continue;
      }
      i += ReadSlot(m.value, meta->typed ? &m.type : nullptr, count - i, self, depth);
    }
    return self;
  }

  uint32_t ReadArray(uint8_t code, Value& slot, size_t depth) {
    const int32_t id = Fixed<int32_t>();
    auto array = std::make_shared<ArrayObject>();
    const auto type = static_cast<RecordType>(code);
    size_t count = 0;
    if (type == RecordType::BinaryArray) {
      const uint8_t layout = Byte();
      if (layout > static_cast<uint8_t>(wire::BinaryArrayType::RectangularOffset)) {
        Fail("array layout " + std::to_string(layout) + " is unknown");
      }
      if (layout >= static_cast<uint8_t>(wire::BinaryArrayType::SingleOffset)) {
        Fail("arrays with lower bounds have no place in a save");
      }
      array->shape = static_cast<ArrayShape>(layout);
      const int32_t rank = Fixed<int32_t>();
      if (array->shape == ArrayShape::Rectangular ? (rank < 1 || rank > kMaxRank) : rank != 1) {
        Fail("an array of rank " + std::to_string(rank) + " does not fit its layout");
      }
      uint64_t product = 1;
      for (int32_t r = 0; r < rank; ++r) {
        const int32_t length = Count("array length");
        array->lengths.push_back(length);
        product *= static_cast<uint64_t>(length);
        if (product > limits.maxArrayLength)
          Fail("an array of more than " + std::to_string(limits.maxArrayLength) + " elements");
      }
      count = static_cast<size_t>(product);
      array->element.kind = ReadBinaryType();
      ReadTypeInfo(array->element);
      if (array->shape == ArrayShape::Jagged &&
          (array->element.kind == BinaryType::Primitive || array->element.kind == BinaryType::String)) {
        Fail("an array of arrays declares elements that are no arrays");
      }
    } else {
      const int32_t length = Count("array length");
      if (static_cast<size_t>(length) > limits.maxArrayLength) {
        Fail("an array of " + std::to_string(length) + " elements is too long");
      }
      array->lengths.push_back(length);
      count = static_cast<size_t>(length);
      if (type == RecordType::ArraySinglePrimitive) {
        array->element = TypeSpec::Of(ReadPrimitiveType());
      } else {
        array->element = type == RecordType::ArraySingleString ? TypeSpec::String() : TypeSpec::Object();
      }
    }
    if (array->element.kind == BinaryType::Primitive) {
      const size_t least = wire::MinimumSize(array->element.primitive);
      if (count > Remaining() / least) Fail("an array of " + std::to_string(count) + " elements runs past the end");
    }
    Charge(sizeof(ArrayObject) + count * sizeof(Value) + array->element.className.size() +
           array->element.library.size());
    const uint32_t self = Register(id);
    array->items.resize(count);
    nodes[self].array = array;
    slot = array;

    const TypeSpec* declared = &array->element;
    // The elements of an array of arrays are arrays, whatever their declared type says of them.
    static const TypeSpec anyArray = TypeSpec::Class("[]", "[]");
    if (array->shape == ArrayShape::Jagged) declared = &anyArray;
    for (size_t i = 0; i < count;) {
      if (array->element.kind == BinaryType::Primitive) {
        array->items[i++] = Primitive(array->element.primitive);
        continue;
      }
      i += ReadSlot(array->items[i], declared, count - i, self, depth);
    }
    return self;
  }

  // --- linking ----------------------------------------------------------------------------------

  Value Resolve() {
    recordStart = input.size();
    IdTable ids;
    Charge(nodes.size() * 5 * sizeof(uint32_t));
    if (const auto twice = ids.Build(nodes)) Fail("object id " + std::to_string(*twice) + " is given twice");
    const uint32_t root = ids.Find(rootId);
    if (root == kNoNode) Fail("the root id " + std::to_string(rootId) + " names no object");
    for (Link& link : links) {
      link.resolved = ids.Find(link.target);
      if (link.resolved == kNoNode) Fail("a reference to id " + std::to_string(link.target) + " names no object");
      if (!Fits(link.declared, nodes[link.resolved])) {
        Fail("a reference to id " + std::to_string(link.target) + " does not fit its declared type");
      }
    }
    const std::vector<bool> reachable = CheckAcyclic(root);
    for (const Link& link : links) {
      if (!reachable[link.owner]) continue;
      const Node& target = nodes[link.resolved];
      if (target.cls) {
        *link.slot = target.cls;
      } else if (target.array) {
        *link.slot = target.array;
      } else {
        Charge(target.text->size());  // every reference copies the text
        *link.slot = *target.text;
      }
    }
    for (uint32_t i = 0; i < nodes.size(); ++i) {
      const auto& array = nodes[i].array;
      if (!reachable[i] || !array || array->shape != ArrayShape::Jagged) continue;
      for (const Value& v : array->items) {
        if (!std::holds_alternative<std::monostate>(v) && !std::holds_alternative<std::shared_ptr<ArrayObject>>(v)) {
          Fail("an element of an array of arrays is no array");
        }
      }
    }
    const Node& top = nodes[root];
    if (top.cls) return top.cls;
    if (top.array) return top.array;
    return *top.text;
  }

  // Walks the graph from the root: a cycle fails, and so does a chain of classes and arrays longer
  // than the depth limit. Returns which nodes it reached.
  std::vector<bool> CheckAcyclic(uint32_t root) {
    // The objects below each node, inline and referenced, as one list cut by node.
    std::vector<uint32_t> start(nodes.size() + 1, 0);
    for (const Edge& e : edges)
      ++start[e.owner + 1];
    for (const Link& l : links)
      ++start[l.owner + 1];
    for (size_t i = 1; i < start.size(); ++i)
      start[i] += start[i - 1];
    std::vector<uint32_t> below(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (const Edge& e : edges)
      below[fill[e.owner]++] = e.child;
    for (const Link& l : links)
      below[fill[l.owner]++] = l.resolved;

    constexpr uint32_t kUnseen = kNoNode;
    constexpr uint32_t kOpen = kNoNode - 1;
    std::vector<uint32_t> height(nodes.size(), kUnseen);  // the longest chain of classes and arrays below
    std::vector<bool> reached(nodes.size(), false);
    struct Frame {
      uint32_t node;
      uint32_t next;
      uint32_t height;
    };
    std::vector<Frame> path;
    const auto tooDeep = [&] { Fail("objects nest deeper than " + std::to_string(limits.maxDepth)); };
    // Every node on the path has children, so is a class or an array: the path's length is the
    // depth of the node entered.
    const auto enter = [&](uint32_t node) {
      if (nodes[node].HasChildren() && path.size() > limits.maxDepth) tooDeep();
      height[node] = kOpen;
      path.push_back({node, start[node], 0});
    };
    enter(root);
    while (!path.empty()) {
      Frame& f = path.back();
      if (f.next == start[f.node + 1]) {
        const Frame done = f;
        path.pop_back();
        height[done.node] = done.height;
        reached[done.node] = true;
        if (!path.empty() && nodes[done.node].HasChildren()) {
          path.back().height = std::max(path.back().height, done.height + 1);
        }
        continue;
      }
      const uint32_t child = below[f.next++];
      if (height[child] == kUnseen) {
        enter(child);  // f is not used after this
        continue;
      }
      if (height[child] == kOpen) Fail("the graph holds a cycle through id " + std::to_string(nodes[child].id));
      if (nodes[child].HasChildren()) {
        f.height = std::max(f.height, height[child] + 1);
        if (path.size() + height[child] > limits.maxDepth) tooDeep();
      }
    }
    return reached;
  }

  std::span<const uint8_t> input;
  const TypeFilter& accept;
  const Limits& limits;
  const size_t budget;
  size_t spent = 0;
  size_t offset = 0;
  size_t recordStart = 0;
  size_t records = 0;
  int32_t rootId = 0;

  // Ordered maps: no choice of ids can make them slow.
  std::map<int32_t, std::string> libraries;
  std::map<int32_t, std::shared_ptr<const ClassMetadata>> metadata;  // by the id of the record that gave it
  std::vector<Node> nodes;
  std::vector<std::unique_ptr<Value>> topLevel;  // slots of the top-level records
  std::vector<Link> links;
  std::vector<Edge> edges;
};

}  // namespace

Value Read(std::span<const uint8_t> bytes, const TypeFilter& accept, const Limits& limits) {
  return GraphReader(bytes, accept, limits).Read();
}

}  // namespace save::nrbf
