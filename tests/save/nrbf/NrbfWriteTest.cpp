/*
 * Checks the writer from two sides. Graphs go through Write and Read and are compared with the
 * original by GraphCompare, while chosen byte patterns and one hand-made stream pin down the
 * layout itself, which a round trip cannot see. The byte checks rest on the order in which the
 * writer hands out ids, so a change there breaks them even when the graph still reads back. The
 * last two tests hand Write graphs that it has to refuse with a FormatError.
 */
#include <gtest/gtest.h>

#include "GraphCompare.h"
#include "NrbfSamples.h"
#include "StreamBuilder.h"
#include "save/nrbf/Nrbf.h"

namespace save::nrbf {
namespace {

// Says yes to whatever the reader asks, so that no refusal in these tests comes from the choice of
// types.
bool AcceptAll(std::string_view, std::string_view) {
  return true;
}

Value ReadBack(const ClassObject& root) {
  return Read(Write(root), AcceptAll);
}

// Counts the places where the pattern starts, overlapping ones included. The range ends
// pattern.size() - 1 bytes early so that std::equal never reads past the buffer: with 100 bytes
// and a pattern of 5, the starts tried are 0 to 95. A buffer shorter than the pattern gives an
// empty range and 0. The lambda must take its byte by reference, because &b has to be an address
// inside the vector for the comparison to run on from there.
size_t Count(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> pattern) {
  return static_cast<size_t>(
      std::count_if(bytes.begin(), bytes.end() - std::min(bytes.size(), pattern.size() - 1),
                    [&](const uint8_t& b) { return std::equal(pattern.begin(), pattern.end(), &b); }));
}

TEST(NrbfWrite, EverySampleReadsBackAsTheSameGraph) {
  for (const auto& sample : samples::All()) {
    const Value back = ReadBack(sample.root);
    // Asserted before the std::get below, which would otherwise throw and lose the name of the
    // sample.
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<ClassObject>>(back)) << sample.name;
    EXPECT_TRUE(test::GraphCompare{}.SameClass(sample.root, *std::get<std::shared_ptr<ClassObject>>(back)))
        << sample.name;
  }
}

// Written by hand from the format's layout: header, library, class with member types, inline
// string, null, an array by reference after the class, message end.
TEST(NrbfWrite, SmallGraphGivesTheExactLayout) {
  ClassObject tiny;
  tiny.name = "Tiny";
  tiny.library = "L";
  auto array = std::make_shared<ArrayObject>();
  array->element = TypeSpec::Of(PrimitiveType::Int32);
  array->lengths = {1};
  array->items = {int32_t{7}};
  tiny.members = {{"a", TypeSpec::Of(PrimitiveType::Int32), int32_t{1}},
                  {"s", TypeSpec::String(), std::string("hi")},
                  {"n", TypeSpec::Object(), Value{}},
                  {"arr", TypeSpec::ArrayOf(PrimitiveType::Int32), array}};
  // The ids follow the order in which the objects are met: class 1, library 2, string 3, array 4.
  // The array gets its id at the reference, although its record comes only after the members.
  test::StreamBuilder expected;
  expected.Header(1)
      .Library(2, "L")
      .ClassStart(1, "Tiny", {"a", "s", "n", "arr"})
      .Bytes({0, 1, 2, 7, 8, 8})  // member kinds, then Int32 for "a" and for the array of "arr"
      .I32(2)                     // the library
      .I32(1)
      .String(3, "hi")
      .Null()
      .Reference(4)
      .Byte(15)  // the array record: id, length, element type, the values
      .I32(4)
      .I32(1)
      .Byte(8)
      .I32(7)
      .End();
  EXPECT_EQ(Write(tiny), expected.bytes);
}

TEST(NrbfWrite, TheSameGraphAlwaysGivesTheSameBytes) {
  // The two graphs are equal but live at different addresses, so ids or an order derived from
  // pointers would show up here.
  const auto first = Write(samples::Everything());
  EXPECT_EQ(Write(samples::Everything()), first) << "a graph built again the same way";
  const ClassObject kept = samples::Everything();
  EXPECT_EQ(Write(kept), Write(kept)) << "one graph written twice";
}

TEST(NrbfWrite, SharedObjectsAreWrittenOnceAndReadBackShared) {
  ClassObject root;
  root.name = "Holder";
  root.library = samples::kLibrary;
  auto shared = samples::MaskedInt(5);
  auto sharedArray = samples::MaskedIntArray({1, 2});
  const TypeSpec type = TypeSpec::Class("QelInt", samples::kLibrary);
  const TypeSpec arrayType = TypeSpec::Class("QelInt[]", samples::kLibrary);
  root.members = {{"a", type, shared},
                  {"b", type, shared},
                  {"c", type, samples::MaskedInt(5)},  // equal, not the same: stays apart
                  {"x", arrayType, sharedArray},
                  {"y", arrayType, sharedArray}};
  const auto bytes = Write(root);
  // Count looks at raw bytes and not at records, so the 3 holds only while no id, length or value
  // in this stream is itself 9.
  EXPECT_EQ(Count(bytes, {9}), 3u) << "a reference for b, one for x and one for y";

  const auto back = std::get<std::shared_ptr<ClassObject>>(Read(bytes, AcceptAll));
  const auto& m = back->members;
  // Comparing the shared_ptrs compares addresses: this tests that the two members hold one object,
  // which equal contents would not prove.
  EXPECT_EQ(std::get<std::shared_ptr<ClassObject>>(m[0].value), std::get<std::shared_ptr<ClassObject>>(m[1].value));
  EXPECT_NE(std::get<std::shared_ptr<ClassObject>>(m[0].value), std::get<std::shared_ptr<ClassObject>>(m[2].value));
  EXPECT_EQ(std::get<std::shared_ptr<ArrayObject>>(m[3].value), std::get<std::shared_ptr<ArrayObject>>(m[4].value));
  EXPECT_TRUE(test::GraphCompare{}.SameClass(root, *back));
}

TEST(NrbfWrite, RepeatedClassesReuseTheirMetadata) {
  const auto bytes = Write(samples::Small());
  // The masked ints of the level array follow the one of spawnKelmoLevel: each a class-with-id
  // record and its word, without member names.
  EXPECT_EQ(Count(bytes, {'v', 'a', 'l', 'u', 'e'}), 2u) << "QelLong and QelInt each name their member once";
  EXPECT_EQ(Count(bytes, {1, 7, 0, 0, 0, 4, 0, 0, 0}), 1u)
      << "the array's first element (id 7) refers to the metadata of spawnKelmoLevel's (id 4)";
}

TEST(NrbfWrite, NullRunsTakeTheShortestRecords) {
  ClassObject root;
  root.name = "Holder";
  root.library = samples::kLibrary;
  // The runs stand on both sides of the step from a one-byte count (record 13, up to 255) to a
  // four-byte one (record 14, from 256). Each array ends in a string, so that its run is closed by
  // a real item.
  for (const size_t run : {size_t{1}, size_t{2}, size_t{255}, size_t{256}, size_t{70000}}) {
    auto array = std::make_shared<ArrayObject>();
    array->element = TypeSpec::String();
    array->lengths = {static_cast<int32_t>(run + 1)};
    array->items.resize(run);
    array->items.push_back(std::string("end"));
    root.members.push_back({"run" + std::to_string(run), TypeSpec::StringArray(), array});
  }
  const auto bytes = Write(root);
  EXPECT_EQ(Count(bytes, {13, 2}), 1u);
  EXPECT_EQ(Count(bytes, {13, 255}), 1u);
  EXPECT_EQ(Count(bytes, {14, 0, 1, 0, 0}), 1u);
  // 70000 is 0x00011170, lowest byte first.
  EXPECT_EQ(Count(bytes, {14, 0x70, 0x11, 1, 0}), 1u);
  EXPECT_TRUE(test::GraphCompare{}.SameClass(root, *std::get<std::shared_ptr<ClassObject>>(Read(bytes, AcceptAll))));
}

TEST(NrbfWrite, GraphsAReaderWouldRefuseAreNotWritten) {
  using P = PrimitiveType;
  // One way to spoil a sound graph, and a part of the message that must come back. The text is
  // checked too, so that a graph refused for some other reason does not pass.
  struct Case {
    const char* name;
    std::function<void(ClassObject&)> spoil;
    const char* message;
  };
  // Takes the length from the items before they are moved away, so that an array made here is
  // wrong only where its case wants it to be.
  const auto array = [](TypeSpec element, std::vector<Value> items) {
    auto a = std::make_shared<ArrayObject>();
    a->element = std::move(element);
    a->lengths = {static_cast<int32_t>(items.size())};
    a->items = std::move(items);
    return a;
  };
  const std::vector<Case> cases = {
      {"a value of another primitive",
       [](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::Of(P::Int32), int64_t{1}});
       },
       "does not fit"},
      {"null for a primitive",
       [](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::Of(P::Int32), Value{}});
       },
       "does not fit"},
      {"a class for a string",
       [](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::String(), samples::MaskedInt(1)});
       },
       "does not fit"},
      {"an int array for a string array",
       [&](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::StringArray(), array(TypeSpec::Of(P::Int32), {int32_t{1}})});
       },
       "does not fit"},
      {"a string in an int array",
       [&](ClassObject& c) {
         // The member's type is Object, which takes any array. The fault lies in the item, and the
         // message has to give its index.
         c.members.push_back({"x", TypeSpec::Object(), array(TypeSpec::Of(P::Int32), {std::string("1")})});
       },
       "x[0]: the value does not fit"},
      {"lengths that do not match the items",
       [&](ClassObject& c) {
         auto a = array(TypeSpec::Of(P::Int32), {int32_t{1}});
         a->lengths = {2};
         c.members.push_back({"x", TypeSpec::Object(), a});
       },
       "lengths do not match"},
      {"a class type without a library",
       [](ClassObject& c) {
         // The value is null, which suits a class member, so only the type itself is left to
         // object to.
         c.members.push_back({"x", TypeSpec::Class("QelInt", ""), Value{}});
       },
       "needs a name and a library"},
      {"the null primitive",
       [](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::Of(P::Null), Value{}});
       },
       "no such primitive"},
      {"text that is not UTF-8",
       [](ClassObject& c) {
         // These two bytes are an overlong form of U+0000, which strict UTF-8 does not allow.
         c.members.push_back({"x", TypeSpec::String(), std::string("\xC0\x80")});
       },
       "not UTF-8"},
      {"half a surrogate pair",
       [](ClassObject& c) {
         // 0xD800 is the first high surrogate. A single Char has no room for its partner, so it
         // has no UTF-8 form.
         c.members.push_back({"x", TypeSpec::Of(P::Char), char16_t{0xD800}});
       },
       "surrogate"},
      {"a decimal that is no number",
       [](ClassObject& c) {
         c.members.push_back({"x", TypeSpec::Of(P::Decimal), DecimalValue{"1e5"}});
       },
       "no decimal"},
      {"a chain deeper than a reader takes",
       [](ClassObject& c) {
         std::shared_ptr<ClassObject> link;
         // Built from the innermost link outwards: each pass wraps the chain made so far, and 70
         // links pass the limit of 64 named in the message.
         for (int i = 0; i < 70; ++i)
           link = std::make_shared<ClassObject>(ClassObject{"Link", "", {{"next", TypeSpec::Object(), link}}});
         c.members.push_back({"x", TypeSpec::Object(), link});
       },
       "deeper than 64"},
  };
  for (const Case& c : cases) {
    ClassObject root;
    root.name = "Holder";
    root.library = samples::kLibrary;
    c.spoil(root);
    try {
      Write(root);
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception other than FormatError is not caught below and ends the test.
      ADD_FAILURE() << c.name << " was written";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(NrbfWrite, ACycleIsNotWritten) {
  ClassObject root;
  root.name = "Holder";
  root.library = samples::kLibrary;
  // The cycle runs from the class through its list and back to the class, so it has to be noticed
  // across an array as well.
  auto a = std::make_shared<ClassObject>(ClassObject{"A", "", {}});
  auto list = std::make_shared<ArrayObject>();
  list->element = TypeSpec::Object();
  list->lengths = {1};
  list->items = {a};
  a->members.push_back({"list", TypeSpec::ObjectArray(), list});
  root.members.push_back({"a", TypeSpec::Object(), a});
  EXPECT_THROW(Write(root), FormatError);
  a->members.clear();  // break the cycle so that the objects are freed
  EXPECT_NO_THROW(Write(root));

  // The shortest cycle, a class that holds itself. It owns itself through the shared_ptr, hence
  // the second clear.
  a->members.push_back({"self", TypeSpec::Object(), a});
  EXPECT_THROW(Write(root), FormatError);
  a->members.clear();
}

}  // namespace
}  // namespace save::nrbf
