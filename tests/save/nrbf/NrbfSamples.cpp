/*
 * Builds the object graphs that tests write and read back. Small helpers make arrays, classes,
 * lists and dictionaries, and Small, Everything and LateGame put them together into root classes
 * that All returns with their names. Objects are held by shared pointers, so using one pointer in
 * several members makes a shared object, and copying a root copies the pointers and not the
 * objects behind them. The declared type of a member and the value in it are given separately, and
 * the helpers do not check that they agree.
 */
#include "NrbfSamples.h"

#include <limits>

namespace save::nrbf::samples {

namespace {

// The full name of the type with its assembly, as .NET writes it inside the brackets of a generic
// type name.
const std::string kIntType =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kQelIntType = "QelInt, " + kLibrary;
// Built from the constant above, so it has to stay below it. Constants like these are initialised
// in the order in which they are defined.
const std::string kPairType = "System.Collections.Generic.KeyValuePair`2[[" + kQelIntType + "],[" + kQelIntType + "]]";

// Also used for arrays of library classes, which are declared as a class whose name ends in
// brackets, such as "QelInt[]".
TypeSpec Kelmo(const std::string& name) {
  return TypeSpec::Class(name, kLibrary);
}

// Makes an array of one dimension and leaves the shape at its default. Jagged and rectangular
// arrays are built by hand where they are needed.
std::shared_ptr<ArrayObject> Array(TypeSpec element, std::vector<Value> items) {
  auto a = std::make_shared<ArrayObject>();
  a->element = std::move(element);
  // The length has to be taken before the items are moved away on the next line.
  a->lengths = {static_cast<int32_t>(items.size())};
  a->items = std::move(items);
  return a;
}

// An empty library marks a system class. Members keep the order in which they are given.
std::shared_ptr<ClassObject> Class(std::string name, std::string library, std::vector<Member> members) {
  auto c = std::make_shared<ClassObject>();
  c->name = std::move(name);
  c->library = std::move(library);
  c->members = std::move(members);
  return c;
}

std::shared_ptr<ClassObject> MaskedLong(int64_t word) {
  return Class("QelLong", kLibrary, {{"value", TypeSpec::Of(PrimitiveType::Int64), word}});
}

// Copies the layout of a .NET list: a backing array with room to spare, and a separate count of
// the items in use.
std::shared_ptr<ClassObject> IntList(const std::vector<int32_t>& values) {
  std::vector<Value> items(values.begin(), values.end());
  // For 3 values the array gets 6 - 1 = 5 slots, for 1000 it gets 1500, and for none it gets 4.
  // The result is never below the number of values, so none is cut off. The filler is an explicit
  // Int32 zero, because a default Value would be a null in an array of integers.
  items.resize(std::max<size_t>(4, values.size() * 2 - values.size() / 2), int32_t{0});  // spare capacity
  // The size counts the values and not the slots, so {5, 6, 7} gives 3 beside an array of 5 items.
  return Class("System.Collections.Generic.List`1[[" + kIntType + "]]", "",
               {{"_items", TypeSpec::ArrayOf(PrimitiveType::Int32), Array(TypeSpec::Of(PrimitiveType::Int32), items)},
                {"_size", TypeSpec::Of(PrimitiveType::Int32), static_cast<int32_t>(values.size())},
                {"_version", TypeSpec::Of(PrimitiveType::Int32), int32_t{7}}});
}

// A dictionary of masked ints in the pair layout.
std::shared_ptr<ClassObject> MaskedIntDictionary(int32_t entries) {
  std::vector<Value> pairs;
  // With 3 entries the keys are 0, 1 and 2 and the values 0, 3 and 6. Each key and value is an
  // object of its own.
  for (int32_t i = 0; i < entries; ++i) {
    pairs.push_back(
        Class(kPairType, "", {{"key", Kelmo("QelInt"), MaskedInt(i)}, {"value", Kelmo("QelInt"), MaskedInt(i * 3)}}));
  }
  // A class with no members at all, so the samples cover that case too.
  auto comparer = Class("System.Collections.Generic.GenericEqualityComparer`1[[" + kQelIntType + "]]", "", {});
  // Without entries the pairs are null instead of an empty array, and the hash size is 0. A reader
  // of this layout has to accept both forms.
  return Class("System.Collections.Generic.Dictionary`2[[" + kQelIntType + "],[" + kQelIntType + "]]", "",
               {{"Version", TypeSpec::Of(PrimitiveType::Int32), entries},
                {"Comparer", TypeSpec::System("System.Collections.Generic.IEqualityComparer`1[[" + kQelIntType + "]]"),
                 comparer},
                {"HashSize", TypeSpec::Of(PrimitiveType::Int32), int32_t{entries == 0 ? 0 : 17}},
                {"KeyValuePairs", TypeSpec::System(kPairType + "[]"),
                 entries == 0 ? Value{} : Value{Array(TypeSpec::System(kPairType), std::move(pairs))}}});
}

// Arrays of two masked floats, as board positions are kept, with a null among them.
std::shared_ptr<ArrayObject> Positions(int32_t count) {
  auto a = std::make_shared<ArrayObject>();
  a->element = Kelmo("QelFloat[]");
  a->shape = ArrayShape::Jagged;
  // Has to match the number of items, which is why the null below takes up a slot as well.
  a->lengths = {count};
  for (int32_t i = 0; i < count; ++i) {
    if (i == 1) {
      // The second element is null, so a count of 4 gives the pairs (0, 0), null, (20, -2) and
      // (30, -3). A count below 2 has no null.
      a->items.emplace_back();
      continue;
    }
    a->items.push_back(Array(Kelmo("QelFloat"), {MaskedFloat(i * 10), MaskedFloat(-i)}));
  }
  return a;
}

}  // namespace

std::shared_ptr<ClassObject> MaskedInt(int32_t word) {
  return Class("QelInt", kLibrary, {{"value", TypeSpec::Of(PrimitiveType::Int32), word}});
}

// The word is stored as an Int32 exactly as given. No conversion from a float takes place here.
std::shared_ptr<ClassObject> MaskedFloat(int32_t word) {
  return Class("QelFloat", kLibrary, {{"value", TypeSpec::Of(PrimitiveType::Int32), word}});
}

// Makes a new object for each word, so equal words are still separate objects.
std::shared_ptr<ArrayObject> MaskedIntArray(const std::vector<int32_t>& words) {
  std::vector<Value> items;
  for (const int32_t w : words)
    items.push_back(MaskedInt(w));
  return Array(Kelmo("QelInt"), std::move(items));
}

// A short root that still has a class, a boolean, a string and an array of classes among its
// members.
ClassObject Small() {
  ClassObject c;
  c.name = "KelmoCoreData";
  c.library = kLibrary;
  c.members = {{"gatherStored", Kelmo("QelLong"), MaskedLong(0x5A5A5A5A12345678)},
               {"spawnKelmoLevel", Kelmo("QelInt"), MaskedInt(0x1234)},
               {"isPowerDown", TypeSpec::Of(PrimitiveType::Boolean), true},
               {"id", TypeSpec::String(), std::string("player-1")},
               {"level", Kelmo("QelInt[]"), MaskedIntArray({1, 2, 3})}};
  return c;
}

// Puts as many kinds of value as possible into one root, among them nulls, empty values, shared
// objects and extremes. The read tests cut and damage the stream made from it, so a kind added
// here is covered by them too.
ClassObject Everything() {
  using P = PrimitiveType;
  ClassObject c;
  c.name = "KelmoSampleRecord";
  c.library = kLibrary;
  auto& m = c.members;
  // Every primitive, typed.
  m.push_back({"flag", TypeSpec::Of(P::Boolean), true});
  // The type of each literal picks what the Value holds, so it has to match the declared
  // primitive. A plain 200 would be an int and not a byte.
  m.push_back({"byteValue", TypeSpec::Of(P::Byte), uint8_t{200}});
  m.push_back({"sbyteValue", TypeSpec::Of(P::SByte), int8_t{-5}});
  m.push_back({"charValue", TypeSpec::Of(P::Char), char16_t{u'한'}});
  // A decimal is kept as text, so the two zeros at the end have to survive. A conversion to a
  // number would lose them.
  m.push_back({"decimalValue", TypeSpec::Of(P::Decimal), DecimalValue{"-12.3400"}});
  m.push_back({"doubleValue", TypeSpec::Of(P::Double), 3.5});
  m.push_back({"shortValue", TypeSpec::Of(P::Int16), int16_t{-300}});
  m.push_back({"intValue", TypeSpec::Of(P::Int32), int32_t{-70000}});
  // The cast comes before the shift, because shifting a 32-bit int by 40 is undefined.
  m.push_back({"longValue", TypeSpec::Of(P::Int64), int64_t{1} << 40});
  m.push_back({"floatValue", TypeSpec::Of(P::Single), 1.25f});
  m.push_back({"span", TypeSpec::Of(P::TimeSpan), TimeSpanValue{600000000}});
  // The large number is below 2^62, so the added bit does not overlap it. The whole 64-bit word
  // has to come back unchanged.
  m.push_back({"date", TypeSpec::Of(P::DateTime), DateTimeValue{(int64_t{1} << 62) | 638000000000000000}});
  // This value and the next two lie above the signed range of their width, so reading them as
  // signed would show up.
  m.push_back({"ushortValue", TypeSpec::Of(P::UInt16), uint16_t{65000}});
  m.push_back({"uintValue", TypeSpec::Of(P::UInt32), uint32_t{4000000000u}});
  m.push_back({"ulongValue", TypeSpec::Of(P::UInt64), std::numeric_limits<uint64_t>::max()});
  // Primitives boxed in members of any type.
  m.push_back({"boxedInt", TypeSpec::Object(), int32_t{42}});
  // The member is declared as Object, so the stream has to say that this is a date-time and not
  // just a 64-bit integer.
  m.push_back({"boxedDate", TypeSpec::Object(), DateTimeValue{5}});
  m.push_back({"boxedChar", TypeSpec::Object(), char16_t{u'é'}});
  // Strings in every script the game speaks, empty and null.
  m.push_back({"name", TypeSpec::String(), std::string("켈모 ケルモ 凯尔莫 凱爾莫 Kelmo 🍙")});
  // An empty string and a null are different values and have to stay so after reading.
  m.push_back({"emptyName", TypeSpec::String(), std::string()});
  m.push_back({"noName", TypeSpec::String(), Value{}});
  m.push_back({"anything", TypeSpec::Object(), std::string("boxed text")});
  m.push_back({"nothing", TypeSpec::Object(), Value{}});
  // Classes inline, shared, and their metadata reused.
  m.push_back({"version", Kelmo("QelInt"), MaskedInt(69)});
  auto core =
      Class("KelmoCoreData", kLibrary,
            {{"gatherStored", Kelmo("QelLong"), MaskedLong(11)}, {"isPowerDown", TypeSpec::Of(P::Boolean), false}});
  // Both members hold the same pointer, and so does the mixed array further down. The object
  // therefore has to be written once and referred to afterwards.
  m.push_back({"sharedCore", Kelmo("KelmoCoreData"), core});
  m.push_back({"sameCore", Kelmo("KelmoCoreData"), core});
  // A null class pointer, unlike the empty Value in noName. Both stand for a null.
  m.push_back({"noCore", Kelmo("KelmoCoreData"), std::shared_ptr<ClassObject>()});
  std::vector<int32_t> words;
  // 300 words from -1000 to 1093, so negative and positive values both occur.
  for (int32_t i = 0; i < 300; ++i)
    words.push_back(i * 7 - 1000);
  auto levels = MaskedIntArray(words);
  m.push_back({"levels", Kelmo("QelInt[]"), levels});
  // The same array again, to cover sharing of arrays as well as classes.
  m.push_back({"sameLevels", Kelmo("QelInt[]"), levels});
  // A primitive array of every primitive.
  const auto ints = [](P p, std::vector<Value> v) { return Array(TypeSpec::Of(p), std::move(v)); };
  // In these lines the primitive is named twice, for the member and for the elements, and the
  // items have to be of that type too. A new line has to keep all three in step.
  m.push_back({"bools", TypeSpec::ArrayOf(P::Boolean), ints(P::Boolean, {true, false, true})});
  m.push_back({"bytes", TypeSpec::ArrayOf(P::Byte), ints(P::Byte, {uint8_t{0}, uint8_t{255}})});
  m.push_back({"sbytes", TypeSpec::ArrayOf(P::SByte), ints(P::SByte, {int8_t{-128}, int8_t{127}})});
  // These characters take one, two, three and three bytes in UTF-8, so the size of the array in
  // bytes does not follow from its length.
  m.push_back({"chars", TypeSpec::ArrayOf(P::Char), ints(P::Char, {u'a', u'é', u'한', u'\uFFFD'})});
  m.push_back({"decimals", TypeSpec::ArrayOf(P::Decimal), ints(P::Decimal, {DecimalValue{"0"}, DecimalValue{"1.5"}})});
  // Negative zero compares equal to zero, so a lost sign shows in the written bytes but not in a
  // comparison of values.
  m.push_back({"doubles", TypeSpec::ArrayOf(P::Double), ints(P::Double, {-0.0, 1e300})});
  m.push_back({"shorts", TypeSpec::ArrayOf(P::Int16), ints(P::Int16, {int16_t{-1}, int16_t{32767}})});
  m.push_back({"longs", TypeSpec::ArrayOf(P::Int64), ints(P::Int64, {std::numeric_limits<int64_t>::min()})});
  m.push_back({"floats", TypeSpec::ArrayOf(P::Single), ints(P::Single, {0.5f, -2.0f})});
  m.push_back({"spans", TypeSpec::ArrayOf(P::TimeSpan), ints(P::TimeSpan, {TimeSpanValue{-1}})});
  m.push_back({"dates", TypeSpec::ArrayOf(P::DateTime), ints(P::DateTime, {DateTimeValue{0}})});
  m.push_back({"ushorts", TypeSpec::ArrayOf(P::UInt16), ints(P::UInt16, {uint16_t{1}})});
  m.push_back({"uints", TypeSpec::ArrayOf(P::UInt32), ints(P::UInt32, {uint32_t{2}})});
  m.push_back({"ulongs", TypeSpec::ArrayOf(P::UInt64), ints(P::UInt64, {uint64_t{3}})});
  std::vector<Value> counts;
  for (int32_t i = 0; i < 100; ++i)
    counts.push_back(i * i);
  m.push_back({"counts", TypeSpec::ArrayOf(P::Int32), ints(P::Int32, counts)});
  // An array of length 0 here and no array at all in the next line, which have to stay distinct.
  m.push_back({"emptyCounts", TypeSpec::ArrayOf(P::Int32), ints(P::Int32, {})});
  m.push_back({"noCounts", TypeSpec::ArrayOf(P::Int32), Value{}});
  // Strings with nulls alone and in short and long runs.
  std::vector<Value> texts{std::string("a"), Value{}, Value{}, std::string("b")};
  // Adds 300 nulls. A run that long does not fit a count of one byte, which ends at 255, so it
  // needs more than one short record or the long form.
  texts.resize(texts.size() + 300);
  texts.push_back(std::string("c"));
  // A single null at the very end, so the array closes on a null and not on a string. The runs are
  // 2, 300 and 1 long, in 306 items.
  texts.emplace_back();
  m.push_back({"texts", TypeSpec::StringArray(), Array(TypeSpec::String(), texts)});
  // Anything in an object array, an array among them.
  m.push_back({"mixed", TypeSpec::ObjectArray(),
               Array(TypeSpec::Object(), {int32_t{1}, std::string("two"), MaskedInt(3), Value{},
                                          Array(TypeSpec::Of(P::Int32), {int32_t{4}}), core})});
  m.push_back({"emptyObjects", TypeSpec::ObjectArray(), Array(TypeSpec::Object(), {})});
  // Arrays of arrays, and of two dimensions.
  m.push_back({"positions", Kelmo("QelFloat[][]"), Positions(4)});
  auto grid = std::make_shared<ArrayObject>();
  grid->element = TypeSpec::Of(P::Int32);
  grid->shape = ArrayShape::Rectangular;
  // Two lengths for one flat list of items, so their product, 2 * 3 = 6, has to equal the number
  // of items.
  grid->lengths = {2, 3};
  grid->items = {int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}, int32_t{5}, int32_t{6}};
  // An array of two dimensions has no member type of its own here. It is declared as a system
  // class whose name ends in "[,]".
  m.push_back({"grid", TypeSpec::System("System.Int32[,]"), grid});
  // System classes: a list and a dictionary.
  m.push_back({"list", TypeSpec::System("System.Collections.Generic.List`1[[" + kIntType + "]]"), IntList({5, 6, 7})});
  m.push_back({"dictionary", TypeSpec::System("System.Collections.Generic.Dictionary`2"), MaskedIntDictionary(3)});
  // Covers the form without entries, where the pairs are null.
  m.push_back({"emptyDictionary", TypeSpec::System("System.Collections.Generic.Dictionary`2"), MaskedIntDictionary(0)});
  // A chain of classes nested deep, each written inside the one before.
  std::shared_ptr<ClassObject> link;
  // Builds the chain from the inside out. The first link made has index 0 and a null next, and the
  // last has index 39 and becomes the outermost. 40 links stay below the reader's default depth
  // limit of 64, and a longer chain has to respect it.
  for (int32_t i = 0; i < 40; ++i) {
    link = Class("KelmoChainLink", kLibrary,
                 {{"index", TypeSpec::Of(P::Int32), i}, {"next", Kelmo("KelmoChainLink"), link}});
  }
  m.push_back({"chain", Kelmo("KelmoChainLink"), link});
  return c;
}

// A large root with many repeated classes and long arrays, for work where size matters more than
// variety.
ClassObject LateGame() {
  using P = PrimitiveType;
  ClassObject c;
  c.name = "KelmoSaveData2";
  c.library = kLibrary;
  auto& m = c.members;
  for (int32_t i = 0; i < 120; ++i)
    m.push_back({"maskedInt" + std::to_string(i), Kelmo("QelInt"), MaskedInt(i * 31)});
  // The cast to 64 bits before the shift keeps the bits above 32, which are the only ones set in
  // these values.
  for (int32_t i = 0; i < 30; ++i)
    m.push_back({"maskedLong" + std::to_string(i), Kelmo("QelLong"), MaskedLong(int64_t{i} << 33)});
  for (int32_t i = 0; i < 20; ++i)
    m.push_back({"option" + std::to_string(i), TypeSpec::Of(P::Boolean), i % 3 == 0});
  for (int32_t i = 0; i < 5; ++i)
    m.push_back({"text" + std::to_string(i), TypeSpec::String(), std::string("late game text ") + std::to_string(i)});
  std::vector<int32_t> words(1000);
  // The product is unsigned and wraps at 2^32 before it is stored as a signed word. Index 1 gives
  // 2654435761, which becomes -1640531535, so the words spread over the whole range.
  for (int32_t i = 0; i < 1000; ++i)
    words[i] = i * 2654435761u;
  // Each turn builds 1000 new objects, so the 12 lists share nothing and add 12000 small classes.
  for (int32_t i = 0; i < 12; ++i)
    m.push_back({"itemList" + std::to_string(i), Kelmo("QelInt[]"), MaskedIntArray(words)});
  std::vector<Value> ints(words.begin(), words.end());
  // The items are copied for each array, so these are four separate arrays with equal contents.
  for (int32_t i = 0; i < 4; ++i)
    m.push_back({"plainList" + std::to_string(i), TypeSpec::ArrayOf(P::Int32), Array(TypeSpec::Of(P::Int32), ints)});
  m.push_back({"bitfields", TypeSpec::System("System.Collections.Generic.List`1"), IntList(words)});
  m.push_back({"upgrades", TypeSpec::System("System.Collections.Generic.Dictionary`2"), MaskedIntDictionary(200)});
  // Each array holds 999 pairs and one null, which makes 1998 small objects per member.
  for (int32_t i = 0; i < 3; ++i)
    m.push_back({"positions" + std::to_string(i), Kelmo("QelFloat[][]"), Positions(1000)});
  // Null array pointers in members declared as arrays, the counterpart of noCore above.
  for (int32_t i = 0; i < 5; ++i)
    m.push_back({"absent" + std::to_string(i), Kelmo("QelInt[]"), std::shared_ptr<ArrayObject>()});
  return c;
}

// Builds all samples anew on each call, so a caller may change what it gets without affecting
// others.
std::vector<Sample> All() {
  return {{"small", Small()}, {"everything", Everything()}, {"late-game", LateGame()}};
}

}  // namespace save::nrbf::samples
