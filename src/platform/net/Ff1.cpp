/*
 * Encrypts and decrypts by ten Feistel rounds over two halves of the symbol string, both
 * directions in Run. Each round packs the tweak, the round number and one half into bytes, hashes
 * them with an AES CBC-MAC and adds the result to the other half, modulo the radix raised to that
 * half's length. Decryption takes the rounds backwards and subtracts. Num and Str convert between
 * symbols and big integers, most significant symbol first.
 */
#include "platform/net/Ff1.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <boost/multiprecision/cpp_int.hpp>

namespace platform {

namespace {

using boost::multiprecision::cpp_int;
using Block = std::array<uint8_t, 16>;

// AES on single blocks, the only use FF1 makes of it.
class BlockCipher {
 public:
  explicit BlockCipher(const std::vector<uint8_t>& key) : ctx_(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    // Any size but 16 and 24 selects AES-256, which reads 32 bytes; the Ff1 constructor has
    // already refused the rest.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                                                  : EVP_aes_256_ecb();
    if (!ctx_ || EVP_EncryptInit_ex(ctx_.get(), cipher, nullptr, key.data(), nullptr) != 1)
      throw std::runtime_error("AES could not be set up");
    EVP_CIPHER_CTX_set_padding(ctx_.get(), 0);
  }
  // ECB carries nothing from one block to the next, so one context serves every call.
  Block Encrypt(const Block& in) const {
    Block out{};
    int length = 0;
    if (EVP_EncryptUpdate(ctx_.get(), out.data(), &length, in.data(), 16) != 1 || length != 16)
      throw std::runtime_error("AES failed");
    return out;
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx_;
};

void AppendBigEndian(std::vector<uint8_t>& out, uint64_t value, size_t bytes) {
  for (size_t i = bytes; i-- > 0;)
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Fills from the right and leaves zeros in front: 258 in 4 bytes gives 0, 0, 1, 2. A value too
// wide would lose its high bytes, so the caller must pass enough of them.
void AppendBigEndian(std::vector<uint8_t>& out, const cpp_int& value, size_t bytes) {
  std::vector<uint8_t> digits(bytes, 0);
  cpp_int v = value;
  for (size_t i = bytes; i-- > 0 && v != 0;) {
    digits[i] = static_cast<uint8_t>(static_cast<unsigned>(v & 0xff));
    v >>= 8;
  }
  out.insert(out.end(), digits.begin(), digits.end());
}

cpp_int Num(std::span<const uint32_t> symbols, uint32_t radix) {
  cpp_int x = 0;
  for (uint32_t s : symbols)
    x = x * radix + s;
  return x;
}

cpp_int Num(std::span<const uint8_t> bytes) {
  cpp_int x = 0;
  for (uint8_t b : bytes)
    x = (x << 8) | b;
  return x;
}

// The inverse of Num. Leading zeros are kept, as 5 at radix 10 and length 3 gives 0, 0, 5; without
// them the halves would change length.
std::vector<uint32_t> Str(cpp_int x, uint32_t radix, size_t length) {
  std::vector<uint32_t> symbols(length, 0);
  for (size_t i = length; i-- > 0;) {
    symbols[i] = static_cast<uint32_t>(x % radix);
    x /= radix;
  }
  return symbols;
}

cpp_int Power(uint32_t radix, size_t exponent) {
  cpp_int p = 1;
  for (size_t i = 0; i < exponent; ++i)
    p *= radix;
  return p;
}

// CBC-MAC with a zero start: the last block.
Block Prf(const BlockCipher& aes, const std::vector<uint8_t>& input) {
  Block y{};
  // The input must be a whole number of 16-byte blocks, since the inner loop reads all 16 bytes;
  // Run pads for this.
  for (size_t at = 0; at < input.size(); at += 16) {
    for (size_t i = 0; i < 16; ++i)
      y[i] ^= input[at + i];
    y = aes.Encrypt(y);
  }
  return y;
}

}  // namespace

Ff1::Ff1(std::vector<uint8_t> key, uint32_t radix, size_t maxTweakLength)
    : key_(std::move(key)), radix_(radix), maxTweakLength_(maxTweakLength) {
  if (key_.size() != 16 && key_.size() != 24 && key_.size() != 32)
    throw std::invalid_argument("An FF1 key is 16, 24 or 32 bytes");
  if (radix_ < 2 || radix_ > 65536) throw std::invalid_argument("FF1 takes a radix from 2 to 65536");
}

std::vector<uint32_t> Ff1::Encrypt(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak) const {
  return Run(symbols, tweak, true);
}

std::vector<uint32_t> Ff1::Decrypt(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak) const {
  return Run(symbols, tweak, false);
}

std::vector<uint32_t> Ff1::Run(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak, bool encrypt) const {
  const size_t n = symbols.size();
  const size_t t = tweak.size();
  if (t > maxTweakLength_) throw std::invalid_argument("The FF1 tweak is longer than allowed");
  // The domain must hold at least a million values, as the current edition of the standard asks.
  if (n < 2 || Power(radix_, n) < 1'000'000) throw std::invalid_argument("Too few symbols for FF1 at this radix");
  for (uint32_t s : symbols)
    if (s >= radix_) throw std::invalid_argument("An FF1 symbol is not below the radix");

  // With an odd count the second half is the longer: 3 symbols split into 1 and 2.
  const size_t u = n / 2;
  const size_t v = n - u;
  std::vector<uint32_t> a(symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(u));
  std::vector<uint32_t> b(symbols.begin() + static_cast<std::ptrdiff_t>(u), symbols.end());
  // Bytes that hold any number of v symbols: the bit length of radix^v - 1, rounded up to bytes.
  const size_t bytes = (msb(Power(radix_, v) - 1) + 1 + 7) / 8;
  // The number of mask bytes per round: a multiple of four with at least four to spare over the
  // half's size. At radix 256, 3 symbols give v = 2, bytes = 2 and d = 8; 60 symbols give 30 and
  // 36.
  const size_t d = 4 * ((bytes + 3) / 4) + 4;

  // These fields come to exactly 16 bytes and hold no round data, so the block is built once for
  // all rounds.
  std::vector<uint8_t> p = {1, 2, 1};
  AppendBigEndian(p, radix_, 3);
  p.push_back(10);
  p.push_back(static_cast<uint8_t>(u % 256));
  AppendBigEndian(p, n, 4);
  AppendBigEndian(p, t, 4);

  const BlockCipher aes(key_);
  const cpp_int modU = Power(radix_, u), modV = Power(radix_, v);
  for (int step = 0; step < 10; ++step) {
    const int i = encrypt ? step : 9 - step;
    // The half that feeds the round function: B when encrypting, A when decrypting.
    const std::vector<uint32_t>& fed = encrypt ? b : a;
    std::vector<uint8_t> q(tweak.begin(), tweak.end());
    // Zeros bring tweak, padding, round byte and number to full blocks. With t = 16 and bytes = 2,
    // 19 % 16 = 3 gives 13 zeros and 32 bytes in all; the outer remainder turns a pad of 16 into
    // 0.
    const size_t pad = (16 - ((t + bytes + 1) % 16)) % 16;
    q.insert(q.end(), pad, 0);
    q.push_back(static_cast<uint8_t>(i));
    AppendBigEndian(q, Num(fed, radix_), bytes);

    std::vector<uint8_t> pq = p;
    pq.insert(pq.end(), q.begin(), q.end());
    const Block r = Prf(aes, pq);
    std::vector<uint8_t> s(r.begin(), r.end());
    // Runs only when d exceeds the 16 bytes of r. For d = 36 it adds two blocks, with j = 1 and 2,
    // and the 48 bytes are then cut to 36.
    for (uint8_t j = 1; s.size() < d; ++j) {
      Block x = r;
      for (size_t k = 0; k < 16; ++k)
        x[k] ^= (k == 15 ? j : 0);
      const Block e = aes.Encrypt(x);
      s.insert(s.end(), e.begin(), e.end());
    }
    s.resize(d);
    const cpp_int y = Num(std::span<const uint8_t>(s));
    // The halves swap each round, so the length to rewrite alternates between u and v. When both
    // are equal, modU and modV are the same number.
    const size_t m = i % 2 == 0 ? u : v;
    const cpp_int& mod = m == u ? modU : modV;
    if (encrypt) {
      const cpp_int c = (Num(a, radix_) + y) % mod;
      // fed refers to b here and to a when decrypting, so y has to be finished before either is
      // moved from.
      a = std::move(b);
      b = Str(c, radix_, m);
    } else {
      cpp_int c = (Num(b, radix_) - y) % mod;
      // The remainder of a negative cpp_int is negative or zero: (3 - 10) % 256 gives -7, which
      // becomes 249.
      if (c < 0) c += mod;
      b = std::move(a);
      a = Str(c, radix_, m);
    }
  }
  // After an even number of rounds the halves are back at their first lengths, u in a and v in b.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace platform
