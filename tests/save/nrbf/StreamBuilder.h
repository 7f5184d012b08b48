#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Hand-made streams of the save format for the reader's tests, written byte by byte so that they
// share nothing with the game's writer.
namespace save::nrbf::test {

class StreamBuilder {
 public:
  std::vector<uint8_t> bytes;

  StreamBuilder& Byte(uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  StreamBuilder& Bytes(std::initializer_list<uint8_t> list) {
    bytes.insert(bytes.end(), list);
    return *this;
  }
  StreamBuilder& I32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // A text with its 7-bit length prefix.
  StreamBuilder& Text(std::string_view s) {
    size_t n = s.size();
    while (n >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  // --- whole records ---
  StreamBuilder& Header(int32_t rootId = 1) { return Byte(0).I32(rootId).I32(-1).I32(1).I32(0); }
  StreamBuilder& Library(int32_t id, std::string_view name) { return Byte(12).I32(id).Text(name); }
  StreamBuilder& String(int32_t id, std::string_view s) { return Byte(6).I32(id).Text(s); }
  StreamBuilder& Reference(int32_t id) { return Byte(9).I32(id); }
  StreamBuilder& Null() { return Byte(10); }
  StreamBuilder& End() { return Byte(11); }
  // The start of a class record with member types: the types follow as bytes.
  StreamBuilder& ClassStart(int32_t id, std::string_view name, std::initializer_list<std::string_view> members) {
    Byte(5).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
    for (const auto m : members)
      Text(m);
    return *this;
  }
  // A class of the given library with one Int32 member "value".
  StreamBuilder& MaskedInt(int32_t id, int32_t library, int32_t word) {
    return ClassStart(id, "QelInt", {"value"}).Bytes({0, 8}).I32(library).I32(word);
  }
};

}  // namespace save::nrbf::test
