#include <bit>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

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

// An object of the graph by its id, with the ids below it: inline children and references alike.
struct Node {
  std::shared_ptr<ClassObject> cls;
  std::shared_ptr<ArrayObject> array;
  const std::string* text = nullptr;  // a string record's value, held by the slot it was read into
  std::vector<int32_t> children;
};

// A slot that names an object by id, filled once the graph is complete.
struct Link {
  Value* slot;
  const TypeSpec* declared;  // null when the slot takes anything
  int32_t owner;
  int32_t target;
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

  Node& Register(int32_t id) {
    Charge(sizeof(Node) + 64);
    const auto [it, isNew] = nodes.try_emplace(id);
    if (!isNew) Fail("object id " + std::to_string(id) + " is given twice");
    return it->second;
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
  size_t ReadSlot(Value& slot, const TypeSpec* declared, size_t slotsLeft, int32_t owner, size_t depth) {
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
        nodes.at(owner).children.push_back(target);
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
    if (depth >= limits.maxDepth) Fail("objects nest deeper than " + std::to_string(limits.maxDepth));
    const int32_t id = ReadObject(code, slot, depth + 1);
    Node& node = nodes.at(id);
    if (!Fits(declared, node)) Fail(std::string("a ") + Describe(code) + " record does not fit its declared type");
    nodes.at(owner).children.push_back(id);
    return 1;
  }

  void TopLevelObject(uint8_t code) {
    Charge(sizeof(Value));
    auto& slot = topLevel.emplace_back(std::make_unique<Value>());
    ReadObject(code, *slot, 0);
  }

  // Reads a class, array or string record into the slot and returns its id.
  int32_t ReadObject(uint8_t code, Value& slot, size_t depth) {
    if (code == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
      const int32_t id = Fixed<int32_t>();
      std::string text = Text();
      Node& node = Register(id);
      slot = std::move(text);
      node.text = &std::get<std::string>(slot);
      return id;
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
    Charge(static_cast<size_t>(count) * (sizeof(std::string) + sizeof(TypeSpec)));
    meta->memberNames.reserve(count);
    std::unordered_set<std::string_view> seen;
    for (int32_t i = 0; i < count; ++i) {
      meta->memberNames.push_back(Text());
    }
    for (const std::string& name : meta->memberNames) {
      if (!seen.insert(name).second) Fail("member '" + name.substr(0, 40) + "' is given twice");
    }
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

  int32_t ReadClass(uint8_t code, Value& slot, size_t depth) {
    const int32_t id = Fixed<int32_t>();
    std::shared_ptr<const ClassMetadata> meta;
    if (code == static_cast<uint8_t>(RecordType::ClassWithId)) {
      const int32_t metadataId = Fixed<int32_t>();
      const auto it = metadata.find(metadataId);
      if (it == metadata.end()) Fail("class metadata id " + std::to_string(metadataId) + " names no earlier class");
      meta = it->second;
    } else {
      meta = ReadMetadata(code);
    }
    Node& node = Register(id);
    metadata.emplace(id, meta);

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
    node.cls = object;
    slot = object;

    for (size_t i = 0; i < count;) {
      Member& m = object->members[i];
      if (meta->typed && m.type.kind == BinaryType::Primitive) {
        m.value = Primitive(m.type.primitive);
        ++i;
        continue;
      }
      i += ReadSlot(m.value, meta->typed ? &m.type : nullptr, count - i, id, depth);
    }
    return id;
  }

  int32_t ReadArray(uint8_t code, Value& slot, size_t depth) {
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
    Node& node = Register(id);
    array->items.resize(count);
    node.array = array;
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
      i += ReadSlot(array->items[i], declared, count - i, id, depth);
    }
    if (array->shape == ArrayShape::Jagged) jaggedArrays.push_back(id);
    return id;
  }

  // --- linking ----------------------------------------------------------------------------------

  Value Resolve() {
    const auto rootNode = nodes.find(rootId);
    if (rootNode == nodes.end()) Fail("the root id " + std::to_string(rootId) + " names no object");
    recordStart = input.size();
    for (const Link& link : links) {
      const auto it = nodes.find(link.target);
      if (it == nodes.end()) Fail("a reference to id " + std::to_string(link.target) + " names no object");
      if (!Fits(link.declared, it->second))
        Fail("a reference to id " + std::to_string(link.target) + " does not fit its declared type");
    }
    CheckAcyclic();
    for (const Link& link : links) {
      if (!reachable.contains(link.owner)) continue;
      const Node& target = nodes.at(link.target);
      if (target.cls) {
        *link.slot = target.cls;
      } else if (target.array) {
        *link.slot = target.array;
      } else {
        Charge(target.text->size());  // every reference copies the text
        *link.slot = *target.text;
      }
    }
    for (const int32_t id : jaggedArrays) {
      if (!reachable.contains(id)) continue;
      for (const Value& v : nodes.at(id).array->items) {
        if (!std::holds_alternative<std::monostate>(v) && !std::holds_alternative<std::shared_ptr<ArrayObject>>(v)) {
          Fail("an element of an array of arrays is no array");
        }
      }
    }
    const Node& root = rootNode->second;
    if (root.cls) return root.cls;
    if (root.array) return root.array;
    return *root.text;
  }

  // Walks the graph from the root: a cycle fails, and so does a chain of classes and arrays longer
  // than the depth limit. Marks what it reaches.
  void CheckAcyclic() {
    constexpr size_t kOpen = std::numeric_limits<size_t>::max();
    std::unordered_map<int32_t, size_t> height;  // kOpen while on the current path
    struct Frame {
      int32_t id;
      size_t next;
      size_t height;
    };
    std::vector<Frame> path;
    // Every object on the path has children, so is a class or an array: the path's length is the
    // depth of the object entered.
    const auto enter = [&](int32_t id) {
      const Node& node = nodes.at(id);
      if ((node.cls || node.array) && path.size() > limits.maxDepth) {
        Fail("objects nest deeper than " + std::to_string(limits.maxDepth));
      }
      height[id] = kOpen;
      path.push_back({id, 0, 0});
    };
    enter(rootId);
    while (!path.empty()) {
      Frame& f = path.back();
      const Node& node = nodes.at(f.id);
      if (f.next == node.children.size()) {
        const size_t h = f.height;
        const int32_t id = f.id;
        height[id] = h;
        reachable.insert(id);
        path.pop_back();
        if (!path.empty() && (nodes.at(id).cls || nodes.at(id).array)) {
          path.back().height = std::max(path.back().height, h + 1);
        }
        continue;
      }
      const int32_t child = node.children[f.next++];
      const auto known = height.find(child);
      if (known == height.end()) {
        enter(child);
        continue;
      }
      if (known->second == kOpen) Fail("the graph holds a cycle through id " + std::to_string(child));
      const Node& c = nodes.at(child);
      if (c.cls || c.array) {
        f.height = std::max(f.height, known->second + 1);
        if (path.size() + known->second > limits.maxDepth)
          Fail("objects nest deeper than " + std::to_string(limits.maxDepth));
      }
    }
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

  std::unordered_map<int32_t, std::string> libraries;
  std::unordered_map<int32_t, std::shared_ptr<const ClassMetadata>> metadata;
  std::unordered_map<int32_t, Node> nodes;
  std::vector<std::unique_ptr<Value>> topLevel;  // slots of the top-level records
  std::vector<Link> links;
  std::vector<int32_t> jaggedArrays;
  std::unordered_set<int32_t> reachable;
};

}  // namespace

Value Read(std::span<const uint8_t> bytes, const TypeFilter& accept, const Limits& limits) {
  return GraphReader(bytes, accept, limits).Read();
}

}  // namespace save::nrbf
