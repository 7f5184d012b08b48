#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/codec/Codec.h"
#include "core/codec/Serializer.h"

namespace codectest {

using Bytes = std::vector<uint8_t>;

inline std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02x ", b);
    out += buf;
  }
  return out;
}

// Writes one value in the given string mode, numbering texts into `numbering`.
template <class T>
Bytes Write(const T& value, core::StringMode mode = core::StringMode::MaskedBytes,
            core::StringNumbering* numbering = nullptr) {
  core::MsgPackWriter w;
  core::StringNumbering local;
  core::WriteContext c{mode, numbering ? numbering : &local};
  core::Codec<T>::Write(w, value, c);
  return w.TakeBytes();
}

// Reads one value of an uncompressed document.
template <class T>
T Read(const Bytes& bytes, core::StringMode mode = core::StringMode::MaskedBytes, core::StringMap* map = nullptr) {
  core::StringMap local;
  return core::Serializer::Deserialize<T>(bytes, core::CodecOptions{mode, core::Compression::None}, map ? map : &local);
}

}  // namespace codectest
