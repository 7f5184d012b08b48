/*
 * Feeds the WAVE reader byte arrays built in memory: files it accepts must give back the same
 * samples, and spoiled ones must be refused with an exact message. The files come from WavBytes,
 * which puts the RIFF header in bytes 0 to 11, the format chunk in 12 to 35, the data chunk's
 * header at 36 and the samples from 44. The tests patch and cut at these offsets, so they depend
 * on that layout.
 */
#include <cstring>
#include <filesystem>
#include <span>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "engine/audio/AudioClip.h"
#include "engine/audio/TestAudio.h"
#include "engine/audio/WavFile.h"

namespace {

using kelmo::test::Tone;
using kelmo::test::WavBytes;

// The span only points into v. A temporary passed here lives to the end of the full expression,
// long enough for the ReadWav call around it.
std::span<const std::byte> Bytes(const std::vector<char>& v) {
  return std::as_bytes(std::span(v));
}

// Low byte first, as WAVE stores its numbers: 0xFFFE is written as FE FF. Both at and at + 1 must
// lie inside v.
void Poke16(std::vector<char>& v, size_t at, uint16_t value) {
  v[at] = static_cast<char>(value);
  v[at + 1] = static_cast<char>(value >> 8);
}

TEST(WavFile, ReadsMonoAndStereoAndSkipsChunksItDoesNotNeed) {
  const engine::PcmData mono = engine::ReadWav(Bytes(WavBytes(Tone(0.1, 1, 22050))));
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.sampleRate, 22050);
  EXPECT_EQ(mono.Frames(), 2205);
  EXPECT_EQ(mono.samples, Tone(0.1, 1, 22050).samples);

  // A stereo file with the extended format header and an odd-sized note chunk before the data.
  const engine::PcmData source = Tone(0.05, 2, 48000);
  std::vector<char> file = WavBytes(source);
  std::vector<char> fmt = {'f', 'm', 't', ' ', 40, 0, 0, 0};
  // The 16 plain format fields, without their chunk header; with the 24 bytes of the tail they
  // fill the announced 40.
  fmt.insert(fmt.end(), file.begin() + 20, file.begin() + 36);
  // This tag marks the extensible format, where the actual sample format, here 1 for PCM, stands
  // in the sub-format.
  Poke16(fmt, 8, 0xFFFE);
  const char tail[24] = {22, 0, 16, 0, 3, 0, 0, 0, 1, 0};  // valid bits, channel mask, PCM sub-format
  fmt.insert(fmt.end(), tail, tail + 24);
  // Chunks are padded to an even length and the size does not count the padding: after the 3
  // bytes, a reader must skip one more to find the data chunk.
  const char note[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  std::vector<char> extended(file.begin(), file.begin() + 12);
  extended.insert(extended.end(), fmt.begin(), fmt.end());
  extended.insert(extended.end(), note, note + sizeof note);
  extended.insert(extended.end(), file.begin() + 36, file.end());
  const engine::PcmData stereo = engine::ReadWav(Bytes(extended));
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.sampleRate, 48000);
  EXPECT_EQ(stereo.samples, source.samples);
}

TEST(WavFile, RefusesWhatItCannotPlayWithTheReason) {
  const std::vector<char> good = WavBytes(Tone(0.01));
  struct Case {
    const char* name;
    std::function<void(std::vector<char>&)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"not a wave file", [](auto& v) { std::memcpy(v.data(), "RIFX", 4); }, "not a RIFF WAVE file"},
      {"empty", [](auto& v) { v.clear(); }, "not a RIFF WAVE file"},
      {"8-bit", [](auto& v) { Poke16(v, 34, 8); }, "8-bit samples; only 16-bit PCM is read"},
      {"floating point", [](auto& v) { Poke16(v, 20, 3); }, "not PCM (format tag 3)"},
      {"six channels", [](auto& v) { Poke16(v, 22, 6); }, "6 channels; only mono or stereo"},
      {"cut short", [](auto& v) { v.resize(v.size() - 10); }, "truncated: a chunk runs past the end of the file"},
      {"half a frame",
       [](auto& v) {
         // With two channels a frame takes 4 bytes. The tone has 220 samples, or 440 bytes;
         // dropping one sample leaves 438, which is not a multiple of 4.
         Poke16(v, 22, 2);
         v.pop_back();
         v.pop_back();
         // The announced size shrinks along with the data, or the file would be refused as cut
         // short instead.
         v[40] -= 2;
       },
       "truncated: the sound data ends inside a sample frame"},
      {"no format", [](auto& v) { std::memcpy(v.data() + 12, "junk", 4); }, "the sound data comes before its format"},
      {"no data", [](auto& v) { v.resize(36); }, "no sound data"},
  };
  for (const Case& c : cases) {
    std::vector<char> bytes = good;
    c.spoil(bytes);
    try {
      engine::ReadWav(Bytes(bytes));
      // Reached only when nothing was thrown, which the try block alone would let pass.
      ADD_FAILURE() << c.name << ": read without complaint";
    } catch (const engine::AudioFileError& e) {
      EXPECT_STREQ(e.what(), c.reason) << c.name;
    }
  }
}

TEST(WavFile, AFileThatFailsNamesItself) {
  QTemporaryDir dir;
  const std::string missing = dir.filePath("missing.wav").toStdString();
  EXPECT_THROW(
      try { engine::AudioClip::Load(missing); } catch (const engine::AudioFileError& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": cannot be opened");
        // Caught only to compare the text; thrown again so that EXPECT_THROW can check the type.
        throw;
      },
      engine::AudioFileError);

  const std::string path = dir.filePath("beep.wav").toStdString();
  kelmo::test::WriteWav(path, Tone(0.25, 2, 44100));
  const auto clip = engine::AudioClip::Load(path);
  EXPECT_EQ(clip->Name(), "beep");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->LengthSeconds(), 0.25, 1e-4);
}

}  // namespace
