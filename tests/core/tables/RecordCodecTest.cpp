/*
 * Checks how table records turn into MessagePack bytes and back. A record is an array with its
 * fields in key order, a whole set is a map from table name to rows, and texts are stored either
 * as masked bytes or as numbers into a shared list. The tests write records through the codecs or
 * build bytes by hand, then compare the values read, single header bytes or the exact error text.
 * The last two tests cover a price calculation and the conversion from an older order record.
 */
#include <gtest/gtest.h>

#include "core/codec/CodecTestSupport.h"
#include "core/tables/CostumeData.h"
#include "core/tables/DataSetCodec.h"
#include "core/tables/LabRewardData.h"
#include "core/tables/LegendKelmoData.h"
#include "core/tables/MutantKelmoData.h"
#include "core/tables/OrderData2.h"
#include "core/tables/ShopProductData.h"

using codectest::Bytes;
using codectest::Read;
using codectest::Write;
using core::QelInt;
using core::QelLong;
using core::QelString;
using core::StringMode;

namespace {

core::KelmoData Item(int32_t level) {
  core::KelmoData k;
  k.id = level;
  k.sprite = "Sprites/kelm/kelm_00_000";
  k.name = "\\이름";
  k.desc = "\\설명";
  k.talk = std::vector<QelString>{"\\안녕"};
  k.mutantRevealRewardGem = QelLong(50);
  return k;
}

// A record array with its header count replaced, elements cut or padded with nil.
Bytes WithElementCount(const core::KelmoData& k, size_t count) {
  core::MsgPackWriter w;
  core::StringNumbering numbering;
  core::WriteContext c{StringMode::MaskedBytes, &numbering};
  // The header announces count elements whatever follows, so the two loops below must together
  // write exactly that many.
  w.WriteArrayHeader(static_cast<uint32_t>(count));
  core::ForEachField<core::KelmoData>([&](size_t key, auto field) {
    // A field's key is also its position in the array, so cutting at count drops the last fields
    // and never leaves a gap.
    if (key < count) core::Codec<typename decltype(field)::Value>::Write(w, field.Of(k), c);
  });
  // The padding is a nested array holding a number and a text, so a reader that skips it has to
  // step over a whole value and not just one byte.
  for (size_t i = core::FieldCount<core::KelmoData>; i < count; ++i)
    w.WriteArrayHeader(2), w.WriteInt(1), w.WriteString("extra");
  return w.TakeBytes();
}

}  // namespace

TEST(RecordCodec, ExtraElementsAreSkippedAndMissingOnesReadEmpty) {
  const core::KelmoData k = Item(7);
  const auto seven = Read<core::KelmoData>(WithElementCount(k, 7));
  EXPECT_EQ(seven.id.ToInt(), 7);
  EXPECT_EQ(seven.mutantRevealRewardGem.ToLong(), 50);

  const auto five = Read<core::KelmoData>(WithElementCount(k, 5));
  EXPECT_EQ(five.talk->at(0), QelString("\\안녕"));
  EXPECT_EQ(five.mutantRevealRewardGem.value, 0);  // the stored word, so it reads as the mask
  EXPECT_EQ(five.mutantRevealRewardGem.ToLong(), static_cast<int64_t>(core::masks::kLong));

  // A missing element replaces the constructor's own value too.
  const auto mutant = Read<core::MutantKelmoData>({0x90});
  // The bytes read above are an array without elements. The id then holds the stored word 0, while
  // a constructed record starts with a word that is not 0.
  EXPECT_EQ(mutant.id.value, 0);
  EXPECT_NE(core::MutantKelmoData().id.value, 0);

  // Fields that are not stored keep their construction values.
  core::ShopProductData shop;
  shop.ricePriceRuntimeMultiplier = 4;
  const auto readShop = Read<core::ShopProductData>(Write(shop));
  // The 4 set before writing is not in the bytes, so the record read back has the 1 from its
  // construction.
  EXPECT_EQ(readShop.ricePriceRuntimeMultiplier, 1);
  EXPECT_EQ(readShop.gemPriceRuntimeMultiplier, 1);
  EXPECT_EQ(readShop.original, nullptr);
  // The one-byte array header reaches up to 15 elements. With 17 the header is a marker and a
  // two-byte count, high byte first, so the count's low byte is at index 2.
  EXPECT_EQ(Write(shop)[0], 0xdc);  // array 16 of 17 elements
  EXPECT_EQ(Write(shop)[2], 17);

  // Nil in place of a record is an error, although an array with too few elements is accepted.
  EXPECT_THROW(Read<core::KelmoData>({0xc0}), core::CodecError);
  try {
    // Two elements: an id in its one-element array, then a bare 7 where the sprite text belongs.
    Read<core::KelmoData>({0x92, 0x91, 0x01, 0x07});
    FAIL();
  } catch (const core::CodecError& e) {
    EXPECT_STREQ(e.what(), "field 'sprite': expected a masked text, found an integer");
  }
}

TEST(RecordCodec, DerivedRowsStartWithTheItemFields) {
  core::LegendKelmoData legend;
  // Assigning through the base reference copies the item fields and leaves the derived ones as
  // constructed.
  static_cast<core::KelmoData&>(legend) = Item(-3);
  legend.hidden = true;
  legend.openKelmoLevel = 40;
  core::CostumeData costume;
  static_cast<core::KelmoData&>(costume) = Item(-3);

  const Bytes base = Write(Item(-3));
  for (const Bytes& derived : {Write(legend), Write(costume)}) {
    // Same elements after the array header, then the derived fields.
    EXPECT_EQ(Bytes(derived.begin() + 1, derived.begin() + static_cast<std::ptrdiff_t>(base.size())),
              Bytes(base.begin() + 1, base.end()));
  }
  // The low four bits of this header are the element count, 10 and 12 here. It differs from the
  // base record's count, so the comparison above starts after the first byte.
  EXPECT_EQ(Write(legend)[0], 0x9a);
  EXPECT_EQ(Write(costume)[0], 0x9c);
  const auto back = Read<core::LegendKelmoData>(Write(legend));
  EXPECT_TRUE(back.hidden);
  EXPECT_EQ(back.openKelmoLevel.ToInt(), 40);
  EXPECT_EQ(back.name, legend.name);

  // An enumeration is one bare integer next to a one-element array.
  core::LabRewardData reward;
  reward.rewardType = core::RewardType::Gem;
  // FromMasked takes the stored word as it is, so the id can be expected as the byte 0x03. A plain
  // 3 would be written in its masked form.
  reward.id = QelInt::FromMasked(3);
  const Bytes r = Write(reward);
  EXPECT_EQ(Bytes(r.begin(), r.begin() + 4), (Bytes{0x96, 0x91, 0x03, 0x01}));
}

TEST(RecordCodec, TablesShareStringNumbersAndSkipUnknownKeys) {
  core::DataSet set;
  set.KelmoData = std::vector<core::KelmoData>{Item(1), Item(2)};
  core::StringNumbering numbering;
  const Bytes bytes = core::Serializer::Serialize(set, core::CodecOptions{StringMode::StringNumber}, &numbering);
  // sprite, name, desc and the talk line: four texts for both rows.
  EXPECT_EQ(numbering.Texts().size(), 4u);

  core::StringMap map;
  // The numbers in the bytes are positions in this list, so reading needs the texts of the same
  // numbering that was used for writing.
  map.texts = std::make_shared<const std::vector<QelString>>(numbering.Texts());
  const core::CodecOptions options{StringMode::StringNumber};
  const auto back = core::Serializer::Deserialize<core::DataSet>(bytes, options, &map);
  ASSERT_TRUE(back.KelmoData);
  EXPECT_EQ(back.KelmoData->at(1).id.ToInt(), 2);
  EXPECT_EQ(back.KelmoData->at(0).name.MaskedBytes(), back.KelmoData->at(1).name.MaskedBytes());
  EXPECT_FALSE(back.LegendKelmoData);
  EXPECT_EQ(map.errorStringCounter, 0);

  // A root holding only "KelmoData" and a key this build does not know, of any shape.
  core::MsgPackWriter w;
  // The same numbering is used again. Item(1) brings no new texts, so the map filled above still
  // covers every number written here.
  core::WriteContext c{StringMode::StringNumber, &numbering};
  w.WriteMapHeader(3);
  w.WriteString("FutureTable");
  w.WriteMapHeader(1);
  w.WriteString("x");
  w.WriteArrayHeader(2);
  w.WriteNil();
  w.WriteBool(true);
  w.WriteString("KelmoData");
  core::Codec<core::Table<core::KelmoData>>::Write(w, std::vector<core::KelmoData>{Item(1)}, c);
  w.WriteString("KelmoData");  // a repeated key replaces the earlier table
  core::Codec<core::Table<core::KelmoData>>::Write(w, set.KelmoData, c);
  const auto partial = core::Serializer::Deserialize<core::DataSet>(w.TakeBytes(), options, &map);
  // The first KelmoData table had one row and the second two, so a size of 2 shows that the later
  // one replaced it and was not appended.
  EXPECT_EQ(partial.KelmoData->size(), 2u);
  EXPECT_FALSE(partial.ShopProductData_Free);
  EXPECT_FALSE(partial.StrKoData);

  // An error names the table, the row and the field.
  core::MsgPackWriter bad;
  bad.WriteMapHeader(1);
  bad.WriteString("KelmoData");
  bad.WriteArrayHeader(2);
  core::Codec<core::KelmoData>::Write(bad, Item(1), c);
  // A second row with a valid id and a wrong sprite. Rows in the message count from zero, so this
  // one is row 1.
  bad.WriteArrayHeader(2);
  core::Codec<QelInt>::Write(bad, QelInt(2), c);
  bad.WriteString("Sprites/kelm/kelm_00_001");  // a text where a string number belongs
  try {
    core::Serializer::Deserialize<core::DataSet>(bad.TakeBytes(), options, &map);
    FAIL();
  } catch (const core::CodecError& e) {
    EXPECT_STREQ(e.what(), "table 'KelmoData': row 1: field 'sprite': expected an integer, found a text");
  }
}

TEST(TableRecords, CostumePriceMultipliesExactly) {
  core::CostumeData costume;
  costume.ricePriceBase = QelLong(1000);
  costume.ricePriceMultiplier = QelLong(1000);
  costume.ricePriceMultiplier2 = QelLong(1000);
  EXPECT_EQ(costume.RicePrice(), core::UInt128(1000000000));
  // Three factors of 2^62 make 2^186, far beyond 128 bits. The calculation throws and does not
  // wrap to a wrong price.
  costume.ricePriceBase = costume.ricePriceMultiplier = costume.ricePriceMultiplier2 = QelLong(int64_t{1} << 62);
  EXPECT_THROW(costume.RicePrice(), core::OverflowError);
}

TEST(TableRecords, OrderTakesTheFirstSchemaOnlyWithAPositiveId) {
  core::OrderData2 order;
  core::OrderData old;
  // A record with id 0 and a null pointer are treated alike: the order stays as constructed, with
  // no level list.
  order.LoadFrom(&old);  // id 0: nothing changes
  EXPECT_EQ(order.id, QelInt(0));
  EXPECT_FALSE(order.level);
  order.LoadFrom(nullptr);
  EXPECT_EQ(order.id, QelInt(0));

  old.id = 5;
  old.level = std::vector<int32_t>{3, 0, 7};
  old.rewardGem = 1234567890123;
  old.weight = 2;
  order.LoadFrom(&old);
  EXPECT_EQ(order.id.ToInt(), 5);
  ASSERT_TRUE(order.level);
  // Zeros inside the list are kept, so the levels stay in step with their positions.
  EXPECT_EQ(*order.level, (std::vector<QelInt>{3, 0, 7}));
  EXPECT_NE(order.level->at(0).value, 3);  // masked
  EXPECT_EQ(order.rewardGem.ToLong(), 1234567890123);
  EXPECT_EQ(order.weight.ToInt(), 2);
  // Loading the old record gives blink no value, so it stays empty.
  EXPECT_FALSE(order.blink);
}
