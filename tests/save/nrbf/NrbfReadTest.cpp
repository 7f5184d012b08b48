/*
 * Builds NRBF streams by hand, one record at a time, and checks what Read makes of them. The first
 * tests read valid streams and compare the resulting objects member by member. The refusal table
 * gets its streams from Holder, Typed, NestedInline and ChainOfReferences, and ExpectRefused
 * checks that each one fails with the expected reason. The number given to Header is the id of the
 * root, so a record with that id has to follow. The last two tests cut or damage streams made by
 * Write, and there FormatError is the one failure they accept.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "NrbfSamples.h"
#include "StreamBuilder.h"
#include "save/nrbf/Nrbf.h"

namespace save::nrbf {
namespace {

using test::StreamBuilder;

// Passed wherever a test is about the format itself, so that a refusal cannot come from the type
// filter. A filter gets the library first and the class name second.
bool AcceptAll(std::string_view, std::string_view) {
  return true;
}

// Throws std::bad_variant_access when the value holds something else, which fails the calling
// test. The returned pointer shares ownership, so the object outlives the temporary Value that
// Read returns.
std::shared_ptr<ClassObject> AsClass(const Value& v) {
  return std::get<std::shared_ptr<ClassObject>>(v);
}

// Looks a member up by name and returns a reference into the object, which is valid as long as the
// object lives. A missing name is recorded as a failure, but the test goes on with a null value.
const Value& MemberValue(const ClassObject& c, std::string_view name) {
  const Member* m = c.Find(name);
  EXPECT_TRUE(m) << name;
  // Static because the function returns a reference, and a local would be gone by the time the
  // caller reads it.
  static const Value none;
  return m ? m->value : none;
}

// When a class record gives no member types, each value has to bring its own type. The test also
// pins down that the filter is asked once per class, in stream order.
TEST(NrbfRead, ClassesWithoutMemberTypesHoldTypedPrimitives) {
  StreamBuilder s;
  s.Header(1).Library(2, "Lib");
  // After the id and the name come the member count, the four names and the library id. No type
  // bytes stand between the names and the library.
  s.Byte(3).I32(1).Text("Untyped").I32(4).Text("n").Text("s").Text("z").Text("inner").I32(2);
  s.Byte(8).Byte(8).I32(5);  // n: a typed Int32
  s.String(3, "x");
  s.Null();
  // This record is the value of "inner" and stands in the middle of the outer class. It carries no
  // library id, which is why the library is expected to be empty below.
  s.Byte(2).I32(-4).Text("System.Pair").I32(1).Text("v");  // a system class without types, negative id
  s.Byte(8).Byte(1).Byte(1);                               // v: a typed Boolean
  s.End();

  std::vector<std::pair<std::string, std::string>> asked;
  // Records each question before accepting, so the order and the number of calls can be compared
  // at the end.
  const auto root = AsClass(Read(s.bytes, [&](std::string_view library, std::string_view name) {
    asked.emplace_back(library, name);
    return true;
  }));
  EXPECT_EQ(root->name, "Untyped");
  EXPECT_EQ(root->library, "Lib");
  EXPECT_EQ(MemberValue(*root, "n"), Value{int32_t{5}});
  // The value is an Int32, but the declared type stays Object, because the type came with the
  // value and not with the class.
  EXPECT_EQ(root->Find("n")->type, TypeSpec::Object()) << "no type was given";
  EXPECT_EQ(MemberValue(*root, "s"), Value{std::string("x")});
  EXPECT_EQ(MemberValue(*root, "z"), Value{});
  const auto inner = AsClass(MemberValue(*root, "inner"));
  EXPECT_EQ(inner->library, "");
  EXPECT_EQ(MemberValue(*inner, "v"), Value{true});
  // The outer class comes first because its record starts first, and the system class is asked
  // about with an empty library.
  const std::vector<std::pair<std::string, std::string>> expected{{"Lib", "Untyped"}, {"", "System.Pair"}};
  EXPECT_EQ(asked, expected);
}

// A reference may name an object that was already read or one that comes later at the top level.
// Both kinds have to end up as the object itself in the member.
TEST(NrbfRead, ReferencesResolveForwardAndBackward) {
  StreamBuilder s;
  s.Header(1).Library(2, "L");
  // The four type bytes come first, one per member, and then the extra details in member order.
  // Type 4 takes a class name and library, type 7 takes a primitive type, and the two strings take
  // nothing. The last number is the library of Holder itself.
  s.ClassStart(1, "Holder", {"later", "text", "again", "numbers"})
      .Bytes({4, 1, 1, 7})
      .Text("Later")
      .I32(2)
      .Byte(8)
      .I32(2);
  // One record per member, in order. 5 and 6 point forward to records not yet read, while the
  // second 3 points back to the string just before it.
  s.Reference(5).String(3, "hi").Reference(3).Reference(6);
  // The objects that were referred to ahead follow after the root is complete, as records of their
  // own.
  s.ClassStart(5, "Later", {"value"}).Bytes({0, 8}).I32(2).I32(77);
  // Id 6, two elements of primitive type 8, then the bare values 10 and 20 with no record around
  // each.
  s.Byte(15).I32(6).I32(2).Byte(8).I32(10).I32(20);
  s.End();

  const auto root = AsClass(Read(s.bytes, AcceptAll));
  const auto later = AsClass(MemberValue(*root, "later"));
  EXPECT_EQ(later->name, "Later");
  EXPECT_EQ(MemberValue(*later, "value"), Value{int32_t{77}});
  EXPECT_EQ(MemberValue(*root, "text"), Value{std::string("hi")});
  EXPECT_EQ(MemberValue(*root, "again"), Value{std::string("hi")});
  const auto numbers = std::get<std::shared_ptr<ArrayObject>>(MemberValue(*root, "numbers"));
  EXPECT_EQ(numbers->items, (std::vector<Value>{int32_t{10}, int32_t{20}}));
}

// Covers three shorter ways to write data: one record for several nulls, a class that borrows the
// metadata of an earlier object, and the general array record used for plain Int32 values.
TEST(NrbfRead, NullRunsMetadataByIdAndGeneralArraysOfPrimitives) {
  StreamBuilder s;
  s.Header(1).Library(2, "L");
  // Six type bytes for six members. The four of type 2 need no details, so the next line gives a
  // class name and library for d and e only, and then the library of Holder.
  s.ClassStart(1, "Holder", {"a", "b", "c", "d", "e", "arr"}).Bytes({2, 2, 2, 4, 4, 2});
  s.Text("QelInt").I32(2).Text("QelInt").I32(2).I32(2);
  // A single record fills three members, so the reader has to carry the rest of the run over to
  // the members that follow.
  s.Byte(13).Byte(3);                                                      // a, b and c: one run of nulls
  s.MaskedInt(-3, 2, 9);                                                   // d: a value type with a negative id
  // The object gets id -5 and takes its class name, library and member types from object -3, so
  // just the value 11 follows. Negative ids have to work as keys for this lookup.
  s.Byte(1).I32(-5).I32(-3).I32(11);                                       // e: the metadata of d again
  s.Reference(7);                                                          // arr
  // In order: the id 7, the shape, the rank 1, the length 2, the element type as two bytes, and
  // then the two values.
  s.Byte(7).I32(7).Byte(0).I32(1).I32(2).Byte(0).Byte(8).I32(10).I32(20);  // a general single array of Int32
  s.End();

  const auto root = AsClass(Read(s.bytes, AcceptAll));
  for (const char* name : {"a", "b", "c"})
    EXPECT_EQ(MemberValue(*root, name), Value{}) << name;
  EXPECT_EQ(MemberValue(*AsClass(MemberValue(*root, "d")), "value"), Value{int32_t{9}});
  const auto e = AsClass(MemberValue(*root, "e"));
  EXPECT_EQ(e->name, "QelInt");
  EXPECT_EQ(e->library, "L");
  EXPECT_EQ(MemberValue(*e, "value"), Value{int32_t{11}});
  const auto arr = std::get<std::shared_ptr<ArrayObject>>(MemberValue(*root, "arr"));
  // The general record has to give the same element type, shape and items as a plain primitive
  // array would.
  EXPECT_EQ(arr->element, TypeSpec::Of(PrimitiveType::Int32));
  EXPECT_EQ(arr->shape, ArrayShape::Single);
  EXPECT_EQ(arr->items, (std::vector<Value>{int32_t{10}, int32_t{20}}));
}

// The root is whichever object has the id named in the header, and it need not be a class. Ids 4
// and 2 are therefore given twice, once in the header and once in the record.
TEST(NrbfRead, TheRootMayBeAStringOrAnArray) {
  EXPECT_EQ(Read(StreamBuilder().Header(4).String(4, "just text").End().bytes, AcceptAll),
            Value{std::string("just text")});
  const Value array =
      Read(StreamBuilder().Header(2).Byte(17).I32(2).I32(2).String(3, "a").Null().End().bytes, AcceptAll);
  EXPECT_EQ(std::get<std::shared_ptr<ArrayObject>>(array)->items, (std::vector<Value>{std::string("a"), Value{}}));
}

// --- streams that must be refused ---------------------------------------------------------------

// A root class "Holder" of library 2 whose one member, of any type, is the given record; further
// top-level records follow it.
std::vector<uint8_t> Holder(const std::function<void(StreamBuilder&)>& value,
                            const std::function<void(StreamBuilder&)>& after = {}) {
  // Ids 1 and 2 are taken by the root and the library, so the records of a case use 3 and up
  // unless a clash or a cycle is what it tests.
  StreamBuilder s;
  s.Header(1).Library(2, "L").ClassStart(1, "Holder", {"v"}).Bytes({2}).I32(2);
  // The value comes while the class is still open. Records from after stand at the top level,
  // where a forward reference in the value can find them.
  value(s);
  // An empty function is the default and is skipped, since calling it would throw
  // std::bad_function_call.
  if (after) after(s);
  s.End();
  return s.bytes;
}

// A root class whose one member has the given type bytes and value bytes.
std::vector<uint8_t> Typed(std::initializer_list<uint8_t> type, const std::function<void(StreamBuilder&)>& value,
                           const std::function<void(StreamBuilder&)>& after = {}) {
  StreamBuilder s;
  // The type bytes may include the details of the type, as in {7, 8} for an array of Int32. They
  // go between the member name and the library id, which is where the reader expects them.
  s.Header(1).Library(2, "L").ClassStart(1, "Holder", {"v"}).Bytes(type).I32(2);
  value(s);
  if (after) after(s);
  s.End();
  return s.bytes;
}

// Writes each class as the member value of the one before, so the depth grows while the records
// are being read. The ids run from 1 to depth.
std::vector<uint8_t> NestedInline(int depth) {
  StreamBuilder s;
  s.Header(1).Library(2, "L");
  for (int i = 0; i < depth; ++i)
    s.ClassStart(i + 1, "Link", {"next"}).Bytes({2}).I32(2);
  // One null is enough, because it fills the member of the innermost class and so completes all
  // the classes around it.
  s.Null().End();
  return s.bytes;
}

// Writes the classes side by side at the top level, each referring to the next. No record is
// nested in another, so the depth shows up only when the references are followed.
std::vector<uint8_t> ChainOfReferences(int length) {
  StreamBuilder s;
  s.Header(1).Library(2, "L");
  for (int i = 0; i < length; ++i) {
    // Skips 2, the library id. With length 3 the ids are 1, 3 and 4.
    const int32_t id = i == 0 ? 1 : i + 2;
    s.ClassStart(id, "Link", {"next"}).Bytes({2}).I32(2);
    if (i + 1 < length) {
      // The next class has index i + 1 and so id i + 3. The first class refers to 3, the second to
      // 4, and the last holds null.
      s.Reference(i + 3);
    } else {
      s.Null();
    }
  }
  s.End();
  return s.bytes;
}

// One row of the refusal table. The message is a part of the expected error text, and the limits
// stay at their defaults unless a case sets them.
struct Refused {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* message;
  Limits limits = {};
};

// Fails when the stream is read and when the error text lacks the expected part. Other exception
// types are not caught, so they fail the test as well.
void ExpectRefused(const Refused& c, const TypeFilter& accept = AcceptAll) {
  try {
    Read(c.bytes, accept, c.limits);
    ADD_FAILURE() << c.name << ": read";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
  }
}

TEST(NrbfRead, MalformedStreamsAreRefusedWithAReason) {
  const auto s = [] { return StreamBuilder(); };
  // Puts a reference in the member so that object 3 can follow at the top level, for cases that
  // need an object standing outside the class.
  const auto ref3 = [](StreamBuilder& b) { b.Reference(3); };
  // A stream that reads without error on its own: header, library, class, null and message end.
  // Cases built on it fail because of the one thing they change.
  const std::vector<uint8_t> valid = Holder([](StreamBuilder& b) { b.Null(); });
  std::vector<uint8_t> trailing = valid;
  trailing.push_back(0);

  // Sizes are chosen so that the intended check is the one that fires. The default limit is
  // 16777216 elements, which is 1 << 24, so the primitive array of that length passes the limit
  // and fails on missing bytes. The array of (1 << 24) - 1 nulls passes too, and is refused
  // because so few bytes claim so many elements. The rectangular lengths 65536 and 65536 multiply
  // to 2^32, which would wrap to 0 in 32 bits.
  const std::vector<Refused> cases = {
      {"empty input", {}, "empty"},
      {"no header", s().End().bytes, "does not start with a header"},
      {"unknown version", s().Byte(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "version 2.0"},
      {"unknown record type", Holder([](StreamBuilder& b) { b.Byte(0x63); }), "unknown (99)"},
      {"a remote call", s().Header().Byte(21).bytes, "remote call record cannot stand at the top"},
      {"a null at the top", s().Header().Null().End().bytes, "cannot stand at the top"},
      {"a message end as a value", Holder([](StreamBuilder& b) { b.End(); }),
       "message end record cannot stand as a value"},
      {"a text longer than the rest", Holder([](StreamBuilder& b) { b.Byte(6).I32(3).Byte(50).Byte('a'); }),
       "runs past the end"},
      {"a text length beyond 31 bits", Holder([](StreamBuilder& b) {
         // A length is stored seven bits per byte, lowest first, and the high bit says that more
         // follow. Four times 0xFF gives 28 set bits and 0x0F adds four more, which makes
         // 4294967295, above the largest signed 32-bit value.
         b.Byte(6).I32(3).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
       }),
       "out of range"},
      {"a six-byte text length", Holder([](StreamBuilder& b) {
         // Five bytes with the high bit set call for a sixth, while five are enough for any length
         // of 31 bits. The reader has to stop here and not shift any further.
         b.Byte(6).I32(3).Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
       }),
       "out of range"},
      {"a surrogate half in UTF-8", Holder([](StreamBuilder& b) { b.String(3, "\xED\xA0\x80"); }), "not UTF-8"},
      {"overlong UTF-8", Holder([](StreamBuilder& b) { b.String(3, "\xC0\xAF"); }), "not UTF-8"},
      {"a primitive array longer than the stream",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(15).I32(3).I32(1 << 24).Byte(8).I32(0); }), "runs past the end"},
      {"an array beyond the length limit",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(15).I32(3).I32(1 << 30).Byte(2); }), "too long"},
      {"an object array of nulls bigger than the stream",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(16).I32(3).I32((1 << 24) - 1).Byte(14).I32((1 << 24) - 1); }),
       "more than its size can hold"},
      {"a rectangular array whose lengths multiply past the limit",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(7).I32(3).Byte(2).I32(2).I32(65536).I32(65536).Byte(0).Byte(8); }),
       "more than 16777216 elements"},
      {"a negative array length", Holder(ref3, [](StreamBuilder& b) { b.Byte(16).I32(3).I32(-1); }),
       "negative array length"},
      {"a negative member count", Holder([](StreamBuilder& b) { b.Byte(5).I32(3).Text("X").I32(-2); }),
       "negative member count"},
      {"a member count beyond the stream", Holder([](StreamBuilder& b) { b.Byte(5).I32(3).Text("X").I32(1 << 30); }),
       "claims"},
      {"a dangling reference", Holder([](StreamBuilder& b) { b.Reference(99); }), "id 99 names no object"},
      {"an id given twice", Holder([](StreamBuilder& b) { b.String(1, "again"); }), "object id 1 is given twice"},
      {"a library given twice", s().Header().Library(2, "L").Library(2, "M").bytes, "library id 2 is given twice"},
      {"a class that refers to itself", Holder([](StreamBuilder& b) { b.Reference(1); }), "cycle"},
      {"two classes that refer to each other",
       Holder(ref3, [](StreamBuilder& b) { b.ClassStart(3, "Back", {"v"}).Bytes({2}).I32(2).Reference(1); }), "cycle"},
      {"a cycle through an array", Holder(ref3, [](StreamBuilder& b) { b.Byte(16).I32(3).I32(1).Reference(1); }),
       "cycle"},
      {"classes nested too deep", NestedInline(70), "deeper than 64"},
      {"a chain of references too long", ChainOfReferences(70), "deeper than 64"},
      {"an unknown library", Holder([](StreamBuilder& b) { b.Byte(5).I32(3).Text("X").I32(0).I32(9); }),
       "library id 9 names no library"},
      {"metadata of no earlier class", Holder([](StreamBuilder& b) { b.Byte(1).I32(3).I32(42); }),
       "42 names no earlier class"},
      {"a boolean of 2", Typed({0, 1}, [](StreamBuilder& b) { b.Byte(2); }), "a boolean holds 2"},
      {"a run of nulls past the array",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(16).I32(3).I32(2).Byte(13).Byte(3); }), "overruns"},
      {"a run of nulls past the members", Holder([](StreamBuilder& b) { b.Byte(13).Byte(2); }), "overruns"},
      {"an empty run of nulls", Holder(ref3, [](StreamBuilder& b) { b.Byte(16).I32(3).I32(2).Byte(13).Byte(0); }),
       "is empty"},
      {"an unknown member type", Typed({8}, [](StreamBuilder&) {}), "member type 8 is unknown"},
      {"the primitive type 4", Typed({0, 4}, [](StreamBuilder&) {}), "primitive type 4 is no value type"},
      {"the null primitive type", Typed({0, 17}, [](StreamBuilder&) {}), "primitive type 17 is no value type"},
      {"the string primitive type", Typed({7, 18}, [](StreamBuilder&) {}), "primitive type 18 is no value type"},
      {"a typed primitive for a string", Typed({1}, [](StreamBuilder& b) { b.Byte(8).Byte(8).I32(1); }),
       "typed primitive stands"},
      {"a string for an int array", Typed({7, 8}, ref3, [](StreamBuilder& b) { b.String(3, "x"); }),
       "does not fit its declared type"},
      {"an int array for a string array", Typed({6}, ref3, [](StreamBuilder& b) { b.Byte(15).I32(3).I32(0).Byte(8); }),
       "does not fit its declared type"},
      {"a class for a string", Typed({1}, [](StreamBuilder& b) { b.MaskedInt(3, 2, 0); }),
       "does not fit its declared type"},
      {"a class among strings", Holder(ref3, [](StreamBuilder& b) { b.Byte(17).I32(3).I32(1).MaskedInt(4, 2, 0); }),
       "does not fit"},
      {"bytes after the message end", trailing, "1 bytes follow the end"},
      {"a root that names nothing", s().Header(7).String(1, "x").End().bytes, "root id 7 names no object"},
      {"an array with lower bounds",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(7).I32(3).Byte(3).I32(1).I32(1).I32(0).Byte(0).Byte(8).I32(5); }),
       "lower bounds"},
      {"a single array of rank 2",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(7).I32(3).Byte(0).I32(2).I32(1).I32(1).Byte(0).Byte(8).I32(5); }),
       "does not fit its layout"},
      {"an array of arrays of ints",
       Holder(ref3, [](StreamBuilder& b) { b.Byte(7).I32(3).Byte(1).I32(1).I32(1).Byte(0).Byte(8).I32(5); }),
       "elements that are no arrays"},
      {"a class in an array of arrays",
       Holder(ref3,
              [](StreamBuilder& b) {
                // The element type is named "QelInt[]", so the declaration passes as an array of
                // arrays. The element itself is a single class object, which is what gets refused.
                b.Byte(7).I32(3).Byte(1).I32(1).I32(1).Byte(4).Text("QelInt[]").I32(2).MaskedInt(4, 2, 0);
              }),
       "no array"},
      {"a member given twice",
       s().Header().Library(2, "L").ClassStart(1, "H", {"a", "a"}).Bytes({2, 2}).I32(2).Null().Null().End().bytes,
       "member 'a' is given twice"},
      {"a character beyond the basic plane",
       Typed({0, 3},
             [](StreamBuilder& b) {
               // These four bytes are valid UTF-8 for U+1F359. That needs two UTF-16 units, and a
               // character value has room for one. The same bytes would be fine inside a string.
               b.Bytes({0xF0, 0x9F, 0x8D, 0x99});
             }),
       "basic plane"},
      {"a broken character",
       Typed({0, 3},
             [](StreamBuilder& b) {
               // 0xE0 announces a sequence of three bytes, but 0x41 cannot continue one. The error
               // is the same as for a character that is too large.
               b.Bytes({0xE0, 0x41, 0x41});
             }),
       "basic plane"},
      {"a decimal that is no number", Typed({0, 5}, [](StreamBuilder& b) { b.Text("1e5"); }), "no decimal"},
      {"a date-time past the last day", Typed({0, 13}, [](StreamBuilder& b) { b.I32(-1).I32(0x3FFFFFFF); }),
       "date-time is out of range"},
      {"more records than the limit", valid, "more than 3 records", Limits{.maxRecords = 3}},
      {"a text over the limit", Holder([](StreamBuilder& b) { b.String(3, "abc"); }), "too long",
       Limits{.maxStringBytes = 2}},
      {"an array over the limit",
       Holder(ref3,
              [](StreamBuilder& b) {
                // All three elements are present, so the limit of 2 is the only reason to refuse
                // this array.
                b.Byte(15).I32(3).I32(3).Byte(2).Bytes({1, 2, 3});
              }),
       "too long", Limits{.maxArrayLength = 2}},
      {"nesting over a lower limit", NestedInline(3), "deeper than 1", Limits{.maxDepth = 1}},
  };
  // The checks in ExpectRefused are not fatal, so one run reports every case that fails.
  for (const Refused& c : cases)
    ExpectRefused(c);
}

// The filter has to be asked wherever a class can appear: inside a member, as a system class and
// as the root. The error names both the class and its library.
TEST(NrbfRead, ClassesTheFilterRefusesMakeTheStreamUnreadable) {
  const auto refuseEvil = [](std::string_view, std::string_view name) { return name != "Evil"; };
  // A class without members has no type bytes, so the library id follows directly.
  ExpectRefused({"an inline class", Holder([](StreamBuilder& b) { b.ClassStart(3, "Evil", {}).I32(2); }),
                 "class 'Evil' of library 'L' is refused"},
                refuseEvil);
  // A system class record has no library id, so the filter and the message see an empty library.
  ExpectRefused({"a system class", Holder([](StreamBuilder& b) { b.Byte(4).I32(3).Text("Evil").I32(0); }),
                 "class 'Evil' of library '' is refused"},
                refuseEvil);
  ExpectRefused(
      {"the root", StreamBuilder().Header().Library(2, "L").ClassStart(1, "Evil", {}).I32(2).End().bytes, "is refused"},
      refuseEvil);
  // The stream is valid and its classes are ordinary, so the refusal comes from the empty filter
  // alone. Leaving the filter out must not mean that everything is accepted.
  ExpectRefused({"any class without a filter", Write(samples::Small()), "is refused"}, TypeFilter{});
}

TEST(NrbfRead, EveryTruncationOfAValidStreamIsRefused) {
  const auto bytes = Write(samples::Everything());
  // Shows first that the whole stream reads, otherwise the failures below would prove nothing
  // about the cuts.
  ASSERT_NO_THROW(Read(bytes, AcceptAll));
  // Tries each length from 0 up to one byte short of the whole stream, so a cut falls inside every
  // kind of record the sample holds.
  for (size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_THROW(Read(std::span(bytes.data(), n), AcceptAll), FormatError) << "cut at " << n;
  }
}

// Random damage to valid streams either reads or ends in FormatError, quickly.
TEST(NrbfRead, DamagedStreamsNeverFailOtherwise) {
  // A fixed seed makes a failing round repeatable. The standard defines the output of mt19937
  // exactly, so each platform damages the same bytes.
  std::mt19937 random(20240611);
  for (const auto& sample : {samples::Small(), samples::Everything()}) {
    const auto valid = Write(sample);
    for (int round = 0; round < 3000; ++round) {
      auto bytes = valid;
      // One to four changes, applied one after another to the same copy.
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes; ++i) {
        // Always below the current size, so it names an existing byte for all three kinds of
        // change. The size is read again each time because erasing and inserting alter it.
        const size_t at = random() % bytes.size();
        switch (random() % 3) {
          case 0:
            bytes[at] = static_cast<uint8_t>(random());
            break;
          case 1:
            // Removing a byte shifts everything after it, so later lengths, ids and types are read
            // from the wrong place. Inserting one does the same in the other direction.
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
          default:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random()));
        }
        // Keeps at least one byte, because the next change takes a remainder by the size and must
        // not divide by zero.
        if (bytes.empty()) bytes.push_back(0);
      }
      const auto start = std::chrono::steady_clock::now();
      // Reading without an error is allowed too, since a change may hit a harmless value or write
      // back the same byte. An exception of another type escapes and fails the test.
      try {
        Read(bytes, AcceptAll);
      } catch (const FormatError&) {
      }
      // Catches damaged counts that make the reader loop or allocate far beyond the size of the
      // stream. The check is fatal, so the test ends at the first slow round and names it.
      ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace save::nrbf
