#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace core {

// Arbitrary-precision signed integer. Its bitwise operators act on the infinite two's-complement
// form, which the masked big integer relies on (checked by the tests).
using BigInteger = boost::multiprecision::cpp_int;

// Conversions between big integers and their byte and text forms.
namespace BigIntegerBytes {

// The shortest two's-complement little-endian bytes: 0 is {0x00}, 255 is {0xFF, 0x00}, -1 is {0xFF}.
std::vector<uint8_t> ToTwosComplement(const BigInteger& v);
// Reads two's-complement little-endian bytes; no bytes read as 0.
BigInteger FromTwosComplement(std::span<const uint8_t> bytes);
// Parses an optionally signed run of decimal digits; throws std::invalid_argument otherwise.
BigInteger ParseDecimal(std::string_view text);

}  // namespace BigIntegerBytes

}  // namespace core
