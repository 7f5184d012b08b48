/*
 * Exercises the compressed container around a serialized document: an array whose element 0
 * carries the block lengths and whose other elements are the compressed blocks. Documents are
 * written plain or in blocks of a chosen size, then read back whole, cut short, garbled or
 * assembled by hand with wrong lengths. Reading uses default options throughout, so the reader has
 * to recognise a container from its bytes. Bad input must end in a CodecError, which callers can
 * catch as the one failure type.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/codec/CodecTestSupport.h"
#include "core/codec/Lz4BlockArray.h"

using codectest::Bytes;
using core::CodecOptions;
using core::Compression;
using core::StringMode;

namespace {

// The rows differ only in their number, so the repeated text leaves LZ4 plenty to shrink.
std::vector<std::string> SampleDocument() {
  std::vector<std::string> rows;
  for (int i = 0; i < 200; ++i)
    rows.push_back("row " + std::to_string(i) + " of a document that compresses well");
  return rows;
}

CodecOptions Compressed(size_t blockSize) {
  CodecOptions o{StringMode::MaskedBytes, Compression::Lz4BlockArray};
  o.blockSizeBytes = blockSize;
  return o;
}

// Expects a container, whose element 0 holds lengths and is not counted. A plain array would be
// accepted as well and give a meaningless number.
size_t BlockCount(const Bytes& container) {
  auto doc = core::MsgPackDocument::Parse(container, 10);
  return doc.Root().via.array.size - 1;
}

}  // namespace

TEST(Container, OneOrManyBlocksReadTheSameAsThePlainDocument) {
  const auto rows = SampleDocument();
  const Bytes plain = core::Serializer::Serialize(rows, CodecOptions{});
  // One mebibyte is far more than the 200 short rows take, so everything fits in one block.
  const Bytes one = core::Serializer::Serialize(rows, Compressed(1 << 20));
  // The + 1 makes up for the rounded-down division. With 9001 bytes, blocks of 3000 would leave a
  // fourth block of 1 byte, while blocks of 3001 give exactly three.
  const Bytes three = core::Serializer::Serialize(rows, Compressed(plain.size() / 3 + 1));
  EXPECT_EQ(BlockCount(one), 1u);
  EXPECT_EQ(BlockCount(three), 3u);
  EXPECT_LT(one.size(), plain.size());
  // Element 0 is extension 98, the blocks are bin 32.
  auto parsed = core::MsgPackDocument::Parse(three, 10);
  const auto& elements = parsed.Root().via.array;
  EXPECT_EQ(elements.ptr[0].type, msgpack::type::EXT);
  EXPECT_EQ(elements.ptr[0].via.ext.type(), 98);
  for (uint32_t i = 1; i < elements.size; ++i)
    EXPECT_EQ(elements.ptr[i].type, msgpack::type::BIN);
  for (const Bytes* bytes : {&plain, &one, &three}) {
    EXPECT_EQ(core::Serializer::Deserialize<std::vector<std::string>>(*bytes, CodecOptions{}), rows);
  }
}

TEST(Container, TruncatedInputThrowsAtEveryLength) {
  const auto rows = SampleDocument();
  for (const Bytes& whole :
       {core::Serializer::Serialize(rows, CodecOptions{}), core::Serializer::Serialize(rows, Compressed(500))}) {
    // Starts at the empty input and stops one byte short of the whole. With blocks of 500 bytes
    // the cuts also fall in the lengths, in block headers and between blocks.
    for (size_t n = 0; n < whole.size(); ++n) {
      const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_THROW(core::Serializer::Deserialize<std::vector<std::string>>(cut, CodecOptions{}), core::CodecError)
          << "cut at " << n;
    }
  }
}

TEST(Container, GarbledInputThrowsAClearErrorAndNeverCrashes) {
  const auto rows = SampleDocument();
  const Bytes whole = core::Serializer::Serialize(rows, Compressed(700));
  // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  int failures = 0;
  for (int round = 0; round < 3000; ++round) {
    // Each round damages a fresh copy. The flipping branch makes 1 to 4 changes and draws its
    // exclusive-or value from 1 to 255, because 0 would leave the byte as it was.
    Bytes bytes = whole;
    if (round % 3 == 0) {
      // Pure noise of random length.
      bytes.resize(random() % 300);
      for (auto& b : bytes)
        b = static_cast<uint8_t>(random());
    } else {
      // A few flipped bytes anywhere, headers and block lengths included.
      for (int k = 0; k < 1 + round % 4; ++k)
        bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
    }
    try {
      // Returning normally is allowed, since a changed byte may still decode, for instance as
      // different text. An exception of another type is not caught here and fails the test.
      core::Serializer::Deserialize<std::vector<std::string>>(bytes, CodecOptions{});
    } catch (const core::CodecError& e) {
      EXPECT_GT(std::string(e.what()).size(), 5u);
      ++failures;
    }
  }
  // Only 1000 of the 3000 rounds are pure noise, so passing this bound takes failures among the
  // flipped copies too.
  EXPECT_GT(failures, 1000);
}

TEST(Container, DamagedBlockListsAreRefused) {
  // An array holding the integer 1, two bytes long; the length lists below are judged against that
  // 2.
  const Bytes doc{0x91, 0x01};
  // Builds a container with a length list given byte by byte and the same valid block repeated, so
  // that only the list or the block count can be wrong.
  auto withPayload = [&](Bytes payload, int blocks) {
    core::MsgPackWriter w;
    w.WriteArrayHeader(static_cast<uint32_t>(blocks + 1));
    w.WriteExt(core::Lz4BlockArray::kExtensionType, payload);
    const Bytes compressed = core::Lz4BlockArray::Compress(doc, 64);
    auto parsed = core::MsgPackDocument::Parse(compressed, 10);
    const auto block = core::MsgPackRead::Bin(parsed.Root().via.array.ptr[1]);
    for (int i = 0; i < blocks; ++i)
      w.WriteBin32(block);
    return w.TakeBytes();
  };
  auto read = [](const Bytes& b) { return core::Serializer::Deserialize<std::vector<int>>(b, CodecOptions{}); };
  // The control case: 0x02 is the integer 2, the true length, so the hand-built container is
  // accepted.
  EXPECT_EQ(read(withPayload({0x02}, 1)), std::vector<int>{1});
  EXPECT_THROW(read(withPayload({0x02, 0x02}, 1)), core::CodecError);           // more lengths than blocks
  EXPECT_THROW(read(withPayload({0x02}, 2)), core::CodecError);                 // more blocks than lengths
  EXPECT_THROW(read(withPayload({0x03}, 1)), core::CodecError);                 // wrong length
  EXPECT_THROW(read(withPayload({0xce, 0x7f, 0, 0, 0}, 1)), core::CodecError);  // absurd length
  EXPECT_THROW(read(withPayload({0xa1, 0x41}, 1)), core::CodecError);           // not an integer
}

TEST(Container, NestingBeyondTheLimitIsRefused) {
  // 150 one-element arrays, one inside the other, around a final integer. The document is
  // complete, so the depth is what stops the read.
  Bytes deep(150, 0x91);
  deep.push_back(0x01);
  try {
    core::Serializer::Deserialize<std::vector<int>>(deep, CodecOptions{});
    FAIL();
  } catch (const core::CodecError& e) {
    EXPECT_NE(std::string(e.what()).find("deeper than 100"), std::string::npos) << e.what();
  }
}
