/*
 * Checks that the reader answers a document of the wrong type, shape or size with SaveFormatError
 * instead of a half-read record. The main test runs a table of edits, each on a fresh sample
 * document, using small helpers that return references into the document so that an assignment
 * changes it in place. Further tests cover the root, the wording of the error and a cap on the
 * number of values read. The last one shows what is tolerated: unknown members of known types, in
 * whatever order the members stand.
 */
#include <gtest/gtest.h>

#include "DocumentTools.h"
#include "save/codec/SaveDocument.h"

namespace save::test {
namespace {

using Edit = std::function<void(nrbf::Value& doc)>;

nrbf::ClassObject& Root(nrbf::Value& doc) {
  return ClassOf(doc);
}
nrbf::Value& M(nrbf::Value& doc, std::string_view member) {
  return MemberOf(Root(doc), member).value;
}
// Goes one level deeper: the named member has to hold a class object, whose inner member is
// returned. Where the member is itself an array, the cases use ArrayIn on the one-name form
// instead.
nrbf::Value& M(nrbf::Value& obj, std::string_view member, std::string_view inner) {
  return MemberOf(ClassOf(M(obj, member)), inner).value;
}
// The name is one the record does not know, and its declared type is plain object, so it can carry
// whatever a case needs. The clean-up in the main test looks the member up by this same name.
void AddMember(nrbf::Value& doc, nrbf::Value value) {
  Root(doc).members.push_back({"fromANewerVersion", nrbf::TypeSpec::Object(), std::move(value)});
}
// The word goes in as given, without masking, and need not be a number: a string makes a known
// class with the wrong content.
nrbf::Value QelIntHolding(nrbf::Value word) {
  return MakeClass("QelInt", {{"value", nrbf::TypeSpec::Of(nrbf::PrimitiveType::Int32), std::move(word)}});
}
// Arrays of arrays, `depth` deep.
nrbf::Value Nested(int depth) {
  // The innermost array is empty and is not counted in the depth, so Nested(5) builds six arrays.
  nrbf::Value v = MakeArray(nrbf::TypeSpec::Object(), {});
  for (int i = 0; i < depth; ++i)
    v = MakeArray(nrbf::TypeSpec::Object(), {v});
  return v;
}

TEST(RefusedDocuments, ForeignTypesWrongShapesAndBadLengthsAreUnreadable) {
  struct Case {
    const char* what;
    Edit edit;
  };
  // The edits lean on the sample holding at least two entries in the collections they index, such
  // as items[1] of coreList.
  const Case cases[] = {
      {"a class the save never holds", [](auto& d) { M(d, "noticeData") = MakeClass("Process", {}); }},
      {"a foreign class in a member of a newer version", [](auto& d) { AddMember(d, MakeClass("Process", {})); }},
      {"a known class of the wrong shape in a member of a newer version",
       [](auto& d) { AddMember(d, QelIntHolding(std::string("x"))); }},
      {"a game type in the system library", [](auto& d) { ClassOf(M(d, "version")).library.clear(); }},
      {"a game type from another library",
       [](auto& d) {
         ClassOf(M(d, "version")).library = "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
       }},
      {"a plain number for a masked one", [](auto& d) { M(d, "version") = int32_t{69}; }},
      {"a masked word of the wrong width", [](auto& d) { M(d, "version", "value") = int64_t{69}; }},
      {"null for a masked number", [](auto& d) { M(d, "version") = nrbf::Value(); }},
      {"a masked long for a masked int", [](auto& d) { M(d, "version") = M(d, "maxSpawnCount"); }},
      {"a number for a flag", [](auto& d) { M(d, "cheatMode") = int32_t{1}; }},
      {"a 32-bit number for a 64-bit one",
       [](auto& d) { ClassOf(ArrayIn(M(d, "coreList", "items")).items[0]).members[0].value = int32_t{3}; }},
      {"a list for an array", [](auto& d) { M(d, "kelmoLevelList") = M(d, "stashedLegendKelmoList"); }},
      {"an array for a list", [](auto& d) { M(d, "stashedLegendKelmoList") = M(d, "kelmoLevelList"); }},
      {"a set for a list", [](auto& d) { M(d, "stashedLegendKelmoList") = M(d, "atLeastOnceSpawnedLegendKelmoSet"); }},
      {"a list of another element type",
       [](auto& d) { M(d, "stashedLegendKelmoList") = M(d, "kelmoMutantBitfieldList"); }},
      {"null inside an array of masked numbers", [](auto& d) { ArrayIn(M(d, "kelmoLevelList")).items[0] = {}; }},
      {"null inside a list of records", [](auto& d) { ArrayIn(M(d, "coreList", "items")).items[1] = {}; }},
      {"an array longer than it says", [](auto& d) { ArrayIn(M(d, "kelmoLevelList")).lengths = {1}; }},
      {"an array of two ranks",
       [](auto& d) {
         auto& a = ArrayIn(M(d, "kelmoLevelList"));
         a.shape = nrbf::ArrayShape::Rectangular;
         // Two lengths make this an array of rank 2, where the record takes a flat one.
         a.lengths = {1, 2};
       }},
      {"a jagged array where the elements are numbers",
       [](auto& d) { ArrayIn(M(d, "kelmoLevelList")).shape = nrbf::ArrayShape::Jagged; }},
      {"a list counting more than it holds", [](auto& d) { M(d, "coreList", "count") = int32_t{3}; }},
      {"a list whose items are missing", [](auto& d) { RemoveMember(ClassOf(M(d, "coreList")), "items"); }},
      {"a set holding a member twice",
       [](auto& d) {
         auto& items = ArrayIn(M(d, "purchasedMusicSet", "items")).items;
         // Overwriting one entry keeps the count as it was, so the duplicate is what gets refused
         // and not a wrong length.
         items[1] = items[0];
       }},
      {"a dictionary holding a key twice",
       [](auto& d) {
         auto& pairs = ArrayIn(M(d, "kelmoUpgradeCount", "KeyValuePairs")).items;
         // Copies just the first member of the pair, the key. The second value stays, so accepting
         // this would mean choosing between two values for one key.
         ClassOf(pairs[1]).members[0] = ClassOf(pairs[0]).members[0];
       }},
      {"a dictionary smaller than its entries", [](auto& d) { M(d, "kelmoUpgradeCount", "HashSize") = int32_t{1}; }},
      {"a dictionary with a comparer", [](auto& d) { M(d, "kelmoUpgradeCount", "Comparer") = M(d, "version"); }},
      {"a dictionary of other key and value types",
       [](auto& d) { M(d, "kelmoUpgradeCount") = M(d, "skipAutoMergerDict"); }},
      {"a dictionary name in the game library",
       [](auto& d) { ClassOf(M(d, "kelmoUpgradeCount")).library = std::string(codec::kGameLibrary); }},
      {"a big integer with a sign of 2", [](auto& d) { M(d, "gemBigInt", "sign") = int32_t{2}; }},
      {"a big integer whose sign says zero", [](auto& d) { M(d, "gemBigInt", "sign") = int32_t{0}; }},
      {"a big integer of too many words",
       [](auto& d) {
         // 65 words of 32 bits make 2,080 bits. None of them is zero, so the number really is that
         // long whichever end comes first.
         std::vector<nrbf::Value> words(65, nrbf::Value(uint32_t{1}));
         M(d, "gemBigInt", "words") = MakeArray(nrbf::TypeSpec::Of(nrbf::PrimitiveType::UInt32), std::move(words));
       }},
      {"a date past the calendar",
       [](auto& d) {
         // This is about 4.6e18 ticks, while the end of the year 9999 lies at about 3.2e18.
         MemberOf(ClassOf(M(d, "noticeData", "eventStainGemRatioEnd")), "dateTime").value =
             nrbf::DateTimeValue{(int64_t{1} << 62) - 1};
       }},
      {"an enumeration as a plain number", [](auto& d) { M(d, "languageCode") = int32_t{4}; }},
      {"arrays nested past the depth limit", [](auto& d) { AddMember(d, Nested(80)); }},
      {"an array that holds itself",
       [](auto& d) {
         auto loop = MakeArray(nrbf::TypeSpec::Object(), {});
         loop->items.push_back(loop);
         // Matches the one item just added, so that the length is right and the cycle remains as
         // the reason to refuse.
         loop->lengths = {1};
         AddMember(d, loop);
       }},
  };
  for (const Case& c : cases) {
    // A new document for each case, since the edit damages it.
    nrbf::Value doc = Doc(SampleRecord());
    c.edit(doc);
    EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc), SaveFormatError) << c.what;
    // Break the one cycle, so that the document can be freed.
    if (const auto* extra = Root(doc).Find("fromANewerVersion")) {
      // The array owns itself through a shared pointer, so its count would never drop to zero. The
      // deeply nested case passes through here too and merely loses its contents early.
      if (const auto* arr = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&extra->value); arr && *arr)
        (*arr)->items.clear();
    }
  }
}

TEST(RefusedDocuments, RootMustBeASaveRecord) {
  // The last two come close: one has the right name with an empty library, the other a name that
  // differs in its final digit.
  const nrbf::Value roots[] = {
      nrbf::Value(),
      std::string("KelmoSaveData2"),
      MakeArray(nrbf::TypeSpec::Object(), {}),
      QelIntHolding(int32_t{1}),
      MakeClass("KelmoSaveData2", {}, ""),
      MakeClass("KelmoSaveData3", {}),
  };
  for (const nrbf::Value& root : roots)
    EXPECT_THROW(codec::KelmoSaveData2FromDocument(root), SaveFormatError) << codec::Describe(root);
}

TEST(RefusedDocuments, MessageNamesThePlace) {
  nrbf::Value doc = Doc(SampleRecord());
  // Position 2 is gatherRefillRemainUsec, as the expected message shows, so reordering the fields
  // of this record changes the text below.
  ClassOf(ArrayIn(M(doc, "coreList", "items")).items[1]).members[2].value = std::string("soon");
  try {
    codec::KelmoSaveData2FromDocument(doc);
    // Reached when nothing was thrown; without it the test would pass on a reader that accepts the
    // text.
    FAIL() << "read a broken record";
  } catch (const SaveFormatError& e) {
    // The path starts at the root and counts items from zero, then names the expected type and
    // what was found instead.
    EXPECT_STREQ(e.what(), "KelmoSaveData2.coreList.items[1].gatherRefillRemainUsec: expected QelLong, found a string");
  }
}

TEST(RefusedDocuments, SharedObjectsCannotBlowUpTheRecord) {
  // One array of 2,000 numbers, referenced 2,000 times: four million values from a few kilobytes.
  std::vector<nrbf::Value> numbers(2000, QelIntHolding(int32_t{1}));
  // Copies of this value share one array, which keeps the document small although it stands for
  // 2,000 x 2,000 values.
  nrbf::Value shared = MakeArray(codec::SpecOf({true, "QelInt"}), std::move(numbers));
  nrbf::Value doc = Doc(KelmoSaveData2::ZeroBits());
  AddMember(doc, MakeArray(nrbf::TypeSpec::Object(), std::vector<nrbf::Value>(2000, shared)));
  // The cap of 100,000 has to count visits rather than distinct objects, of which there are few.
  // At 2,000 numbers a visit it is used up by about the 50th reference.
  EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc, 100'000), SaveFormatError);
}

TEST(RefusedDocuments, MembersOfANewerVersionAreIgnoredWhenTheirTypesAreKnown) {
  KelmoSaveData2 data = SampleRecord();
  nrbf::Value doc = Doc(data);
  // The argument refers into the same member list that AddMember extends. This works because the
  // parameter is taken by value: the copy exists before push_back can move the list.
  AddMember(doc, M(doc, "coreList"));
  AddMember(doc, std::string("a text"));
  // Well inside the depth limit, unlike the 80 levels refused above.
  AddMember(doc, Nested(5));
  // And a reordered file reads the same.
  std::reverse(Root(doc).members.begin(), Root(doc).members.end());
  std::string where;
  EXPECT_TRUE(SameValue(Doc(codec::KelmoSaveData2FromDocument(doc)), Doc(data), where)) << where;
}

}  // namespace
}  // namespace save::test
