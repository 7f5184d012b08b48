/*
 * Checks the FF1 cipher from three sides: known plaintext and ciphertext pairs, the printed output
 * of the FpeTest harness, and the inputs that must be refused. Hex turns keys and tweaks into
 * bytes, and Symbols turns readable text into the numbers the cipher works on. Ciphers are built
 * from a key, a radix and a longest tweak length in bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/net/Ff1.h"
#include "platform/net/FpeTest.h"

using platform::Ff1;

namespace {

// Reads two digits at a time, so "2B7E15" gives three bytes. An empty string gives no bytes, which
// is how a sample goes without a tweak, and an odd last digit is dropped.
std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Digits and lower-case letters, as the published samples write their symbols.
std::vector<uint32_t> Symbols(const std::string& text) {
  std::vector<uint32_t> s;
  // '7' becomes 7, 'a' becomes 10 and 'z' becomes 35. Upper-case letters must not be passed: 'A'
  // would go below zero and wrap to a huge value.
  for (char c : text)
    s.push_back(c <= '9' ? static_cast<uint32_t>(c - '0') : static_cast<uint32_t>(c - 'a' + 10));
  return s;
}

// The nine published FF1 samples: three keys, each with radix 10 with and without a tweak and radix 36.
TEST(Ff1, PublishedSamples) {
  const std::string k128 = "2B7E151628AED2A6ABF7158809CF4F3C";
  // Each longer key extends the one before: 16, 24, then 32 bytes.
  const std::string k192 = k128 + "EF4359D8D580AA4F";
  const std::string k256 = k192 + "7F036D6F04FC6A94";
  struct Sample {
    std::string key;
    uint32_t radix;
    std::string tweak, plain, cipher;
  };
  const Sample samples[] = {
      {k128, 10, "", "0123456789", "2433477484"},
      {k128, 10, "39383736353433323130", "0123456789", "6124200773"},
      {k128, 36, "3737373770717273373737", "0123456789abcdefghi", "a9tv40mll9kdu509eum"},
      {k192, 10, "", "0123456789", "2830668132"},
      {k192, 10, "39383736353433323130", "0123456789", "2496655549"},
      {k192, 36, "3737373770717273373737", "0123456789abcdefghi", "xbj3kv35jrawxv32ysr"},
      {k256, 10, "", "0123456789", "6657667009"},
      {k256, 10, "39383736353433323130", "0123456789", "1001623463"},
      {k256, 36, "3737373770717273373737", "0123456789abcdefghi", "xs8a0azh2avyalyzuwd"},
  };
  for (const Sample& s : samples) {
    const Ff1 ff1(Hex(s.key), s.radix, 16);
    const std::vector<uint8_t> tweak = Hex(s.tweak);
    EXPECT_EQ(ff1.Encrypt(Symbols(s.plain), tweak), Symbols(s.cipher)) << s.cipher;
    EXPECT_EQ(ff1.Decrypt(Symbols(s.cipher), tweak), Symbols(s.plain)) << s.cipher;
  }
}

TEST(Ff1, TheHarnessCyclesComeBackToTheirPlaintexts) {
  const QStringList lines = platform::FpeTest::RunCycles();
  ASSERT_EQ(lines.size(), 12);
  const QStringList plaintexts = {"0,1,2", "0,1,2,3", QStringList(60, "255").join(',')};
  for (int cycle = 0; cycle < 3; ++cycle) {
    EXPECT_EQ(lines[cycle * 4], "==== CT =====");
    EXPECT_EQ(lines[cycle * 4 + 2], "==== PT2 =====");
    EXPECT_EQ(lines[cycle * 4 + 3], plaintexts[cycle]);
    // The cipher keeps the length and differs from the plaintext.
    EXPECT_EQ(lines[cycle * 4 + 1].count(','), plaintexts[cycle].count(','));
    EXPECT_NE(lines[cycle * 4 + 1], plaintexts[cycle]);
  }
}

TEST(Ff1, RefusesWhatItCannotEncrypt) {
  const std::vector<uint8_t> key = Hex("2B7E151628AED2A6ABF7158809CF4F3C");
  EXPECT_THROW(Ff1(Hex("2B7E15"), 10, 16), std::invalid_argument);
  EXPECT_THROW(Ff1(key, 1, 16), std::invalid_argument);
  // The longest tweak here is 4 bytes, so the 5-byte one below is refused.
  const Ff1 decimal(key, 10, 4);
  EXPECT_THROW(decimal.Encrypt(Symbols("0123456789"), Hex("0102030405")), std::invalid_argument);  // tweak too long
  EXPECT_THROW(decimal.Encrypt(Symbols("0"), {}), std::invalid_argument);                          // too short
  EXPECT_THROW(decimal.Encrypt(Symbols("12345"), {}), std::invalid_argument);  // fewer than a million values
  // Six decimal digits give exactly 1,000,000 values, the smallest length accepted; five give only
  // 100,000.
  EXPECT_EQ(decimal.Decrypt(decimal.Encrypt(Symbols("123456"), {}), {}), Symbols("123456"));
  EXPECT_THROW(decimal.Encrypt(std::vector<uint32_t>{1, 2, 10}, {}), std::invalid_argument);  // not a digit
}

}  // namespace
