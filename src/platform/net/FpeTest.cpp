/*
 * Runs each sample through Ff1 and back, and returns the results as text lines, which Start logs.
 * Nothing compares the recovered symbols with the plaintext; that is left to the reader of the
 * log.
 */
#include "platform/net/FpeTest.h"

#include "engine/Log.h"
#include "platform/net/Ff1.h"

namespace platform {

namespace {

QString Joined(const std::vector<uint32_t>& symbols) {
  QStringList parts;
  for (uint32_t s : symbols)
    parts << QString::number(s);
  return parts.join(QLatin1Char(','));
}

}  // namespace

const std::vector<uint8_t>& FpeTest::SampleKey() {
  static const std::vector<uint8_t> key = {0x2B, 0x7E, 0x15, 0x16, 0x28, 0xAE, 0xD2, 0xA6,
                                           0xAB, 0xF7, 0x15, 0x88, 0x09, 0xCF, 0x4F, 0x3C};
  return key;
}

QStringList FpeTest::RunCycles() {
  constexpr size_t kMaxTweakLength = 16;
  // An octal instance is made as well, as the harness always has; only the byte one runs.
  const Ff1 octal(SampleKey(), 8, kMaxTweakLength);
  (void)octal;
  const Ff1 bytes(SampleKey(), 256, kMaxTweakLength);
  // Exactly kMaxTweakLength bytes, the longest tweak this instance takes.
  const std::vector<uint8_t> tweak(16, 0);
  // Three bytes are the shortest string Ff1 takes at radix 256: 256^3 is 16,777,216, while two
  // bytes give only 65,536 values, below its minimum of a million.
  const std::vector<std::vector<uint32_t>> plaintexts = {{0, 1, 2}, {0, 1, 2, 3}, std::vector<uint32_t>(60, 255)};
  QStringList lines;
  for (const auto& plain : plaintexts) {
    const std::vector<uint32_t> cipher = bytes.Encrypt(plain, tweak);
    lines << QStringLiteral("==== CT =====") << Joined(cipher);
    lines << QStringLiteral("==== PT2 =====") << Joined(bytes.Decrypt(cipher, tweak));
  }
  return lines;
}

void FpeTest::Start() {
  for (const QString& line : RunCycles())
    engine::Log::Info(line);
}

}  // namespace platform
