/*
 * Decodes RIFF WAVE bytes into interleaved 16-bit samples by walking the chunks in file order.
 * ReadWav checks the container tags, keeps what ReadFormat accepts from the format chunk and
 * returns as soon as it has copied a data chunk, so the format has to come first. ReadWavFile
 * loads the whole file into memory, passes it on and puts the path in front of any AudioFileError.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from little-endian bytes whatever the host's byte order: 44 AC 00 00 gives
// 44100. The caller must have checked that four bytes exist at this offset.
uint32_t U32(std::span<const std::byte> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(std::span<const std::byte> b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint16_t>(b[at]) | static_cast<uint16_t>(b[at + 1]) << 8);
}

// Compares four characters and leaves out the literal's terminator, so the space in "fmt " counts.
bool Tag(std::span<const std::byte> b, size_t at, const char (&tag)[5]) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  int channels = 0;
  int sampleRate = 0;
};

Format ReadFormat(std::span<const std::byte> chunk) {
  if (chunk.size() < 16) throw AudioFileError("the format chunk is too short");
  uint16_t tag = U16(chunk, 0);
  const int channels = U16(chunk, 2);
  // A stored rate too large for an int turns negative here and fails the range check below.
  const int rate = static_cast<int>(U32(chunk, 4));
  const int bits = U16(chunk, 14);
  // The extended header carries the real format tag in the first two bytes of its sub-format.
  if (tag == kFormatExtensible && chunk.size() >= 26) tag = U16(chunk, 24);
  if (tag != kFormatPcm) throw AudioFileError("not PCM (format tag " + std::to_string(tag) + ")");
  if (bits != 16) throw AudioFileError(std::to_string(bits) + "-bit samples; only 16-bit PCM is read");
  if (channels != 1 && channels != 2) throw AudioFileError(std::to_string(channels) + " channels; only mono or stereo");
  if (rate < 1000 || rate > 192000) throw AudioFileError("sample rate " + std::to_string(rate) + " Hz is out of range");
  return {channels, rate};
}

}  // namespace

PcmData ReadWav(std::span<const std::byte> bytes) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    throw AudioFileError("not a RIFF WAVE file");
  }
  std::optional<Format> format;
  // The walk starts after the 12-byte header. The size field at offset 4 is not consulted; the
  // length of the span sets the limit.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = U32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction can't wrap around.
    if (size > bytes.size() - body) throw AudioFileError("truncated: a chunk runs past the end of the file");
    const auto chunk = bytes.subspan(body, size);
    if (Tag(bytes, at, "fmt ")) {
      format = ReadFormat(chunk);
    } else if (Tag(bytes, at, "data")) {
      if (!format) throw AudioFileError("the sound data comes before its format");
      const size_t frameBytes = 2 * static_cast<size_t>(format->channels);
      // A stereo frame takes 4 bytes, so 10 bytes of data would end half way through the third
      // frame and are refused.
      if (size % frameBytes != 0) throw AudioFileError("truncated: the sound data ends inside a sample frame");
      PcmData pcm;
      pcm.sampleRate = format->sampleRate;
      pcm.channels = format->channels;
      pcm.samples.resize(size / 2);
      for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(U16(chunk, 2 * i));
      return pcm;
    }
    // A 5-byte chunk whose body starts at 20 puts the next header at 26, not 25.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  throw AudioFileError(format ? "no sound data" : "no format chunk");
}

PcmData ReadWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AudioFileError(path + ": cannot be opened");
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw AudioFileError(path + ": read failed");
  try {
    return ReadWav(std::as_bytes(std::span(raw)));
  } catch (const AudioFileError& e) {
    throw AudioFileError(path + ": " + e.what());
  }
}

}  // namespace engine
