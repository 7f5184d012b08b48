#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The binary object-graph format of the save files: a stream of records that describes one graph of
// class instances, arrays and strings. This is a plain document model of such a graph, with a reader
// that checks everything it is given and a writer that gives the same bytes for the same graph.
namespace save::nrbf {

// The primitive types of the format, with their wire codes.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// How a member or an array element is declared, with its wire codes.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct ClassObject;
struct ArrayObject;

// 64 bits: ticks in the low 62, the kind in the top two.
struct DateTimeValue {
  int64_t raw = 0;
  friend bool operator==(DateTimeValue, DateTimeValue) = default;
};
struct TimeSpanValue {
  int64_t ticks = 0;
  friend bool operator==(TimeSpanValue, TimeSpanValue) = default;
};
// Kept as the invariant-culture text the format stores.
struct DecimalValue {
  std::string text;
  friend bool operator==(const DecimalValue&, const DecimalValue&) = default;
};

// A value in the graph. monostate is null. Strings are UTF-8 here and on the wire. A class or array
// that appears twice (the same pointer) is written once and referenced after that.
using Value = std::variant<std::monostate, bool, uint8_t, int8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double, DateTimeValue, TimeSpanValue, DecimalValue, std::string,
                           std::shared_ptr<ClassObject>, std::shared_ptr<ArrayObject>>;

// The declared type of a member or of an array's elements.
struct TypeSpec {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
  std::string className;                          // for SystemClass and Class
  std::string library;                            // for Class: the library that defines it

  static TypeSpec Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static TypeSpec String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
  static TypeSpec Object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
  static TypeSpec System(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
  }
  static TypeSpec Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
  }
  static TypeSpec ArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static TypeSpec StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
  static TypeSpec ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
  friend bool operator==(const TypeSpec&, const TypeSpec&) = default;
};

struct Member {
  std::string name;
  TypeSpec type;
  Value value;
};

// A class instance: its full type name, its library (empty for the system library) and its members
// in declaration order.
struct ClassObject {
  std::string name;
  std::string library;
  std::vector<Member> members;

  // The member of that name, or nullptr.
  const Member* Find(std::string_view memberName) const;
};

enum class ArrayShape : uint8_t {
  Single = 0,
  Jagged = 1,  // an array of arrays; each element is an array or null
  Rectangular = 2,
};

struct ArrayObject {
  TypeSpec element;
  ArrayShape shape = ArrayShape::Single;
  std::vector<int32_t> lengths;  // one per rank; Single and Jagged have one
  std::vector<Value> items;      // row-major
};

// The bounds a reader keeps to, whatever the stream claims.
struct Limits {
  size_t maxRecords = size_t{1} << 22;      // records of any kind in one stream
  size_t maxDepth = 64;                     // nesting of classes and arrays below the root
  size_t maxArrayLength = size_t{1} << 24;  // elements of one array
  size_t maxStringBytes = size_t{1} << 24;  // bytes of one string
};

// A stream that is not a well-formed graph, breaks a limit, or names a type that is refused.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decides which classes a stream may contain, by library name ("" for the system library) and full
// type name; a refused class makes the stream unreadable.
using TypeFilter = std::function<bool(std::string_view library, std::string_view className)>;

// Reads one graph and returns its root (a class, array or string). Throws FormatError; never reads
// past the input and never allocates more than the input can back.
Value Read(std::span<const uint8_t> bytes, const TypeFilter& accept, const Limits& limits = {});

// Writes one graph whose root is the given class. Object ids are given in the order the writer first
// meets each object, depth first, so the same graph always gives the same bytes.
std::vector<uint8_t> Write(const ClassObject& root);

}  // namespace save::nrbf
