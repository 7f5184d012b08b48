#include "core/numbers/BigInteger.h"

#include <stdexcept>
#include <string>

namespace core::BigIntegerBytes {

std::vector<uint8_t> ToTwosComplement(const BigInteger& v) {
  // Take bytes of the two's-complement form until the rest is pure sign extension and the top bit
  // of the last byte already carries the sign.
  std::vector<uint8_t> out;
  const bool negative = v < 0;
  BigInteger rest = v;
  for (;;) {
    const auto byte = static_cast<uint8_t>(static_cast<unsigned>(rest & 0xFF));
    out.push_back(byte);
    rest >>= 8;  // arithmetic on the two's-complement form: -1 stays -1
    const bool signBit = (byte & 0x80) != 0;
    if (!negative && rest == 0 && !signBit) break;
    if (negative && rest == -1 && signBit) break;
  }
  return out;
}

BigInteger FromTwosComplement(std::span<const uint8_t> bytes) {
  BigInteger v = 0;
  if (bytes.empty()) return v;
  // import_bits wants the most significant byte first.
  boost::multiprecision::import_bits(v, bytes.rbegin(), bytes.rend(), 8);
  if (!bytes.empty() && (bytes.back() & 0x80)) v -= BigInteger(1) << (8 * bytes.size());
  return v;
}

BigInteger ParseDecimal(std::string_view text) {
  size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (start >= text.size()) throw std::invalid_argument("not a decimal number: '" + std::string(text) + "'");
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') {
      throw std::invalid_argument("not a decimal number: '" + std::string(text) + "'");
    }
  }
  BigInteger v(std::string(text.substr(start)));
  return text[0] == '-' ? BigInteger(-v) : v;
}

}  // namespace core::BigIntegerBytes
