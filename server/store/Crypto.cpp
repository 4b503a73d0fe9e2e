/*
 * Wraps libsodium's random, hashing and comparing calls; what yields bytes passes them through
 * Hex, so 32 bytes become 64 letters.
 */
#include "server/store/Crypto.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace marma::server {
namespace {

void Initialize() {
  // Runs once, even when threads race here; a failure is remembered and throws at each call. An
  // already initialized library answers 1.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("no source of randomness");
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // The closing NUL it also writes lands on the string's own terminator, hence the size + 1.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

template <std::size_t Size>
std::string RandomHex() {
  Initialize();
  std::array<unsigned char, Size> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

}  // namespace

std::string RandomId() {
  return RandomHex<16>();
}

std::string RandomSecret() {
  return RandomHex<32>();
}

std::uint32_t RandomBelow(std::uint32_t bound) {
  Initialize();
  // Unlike a plain remainder, this favours no number; a bound of 0 or 1 gives 0.
  return randombytes_uniform(bound);
}

std::string Hash(std::string_view text) {
  Initialize();
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
  crypto_hash_sha256(digest.data(), Bytes(text), text.size());
  return Hex(digest);
}

std::string Sign(std::string_view key, std::string_view text) {
  Initialize();
  crypto_auth_hmacsha256_state state;
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature;
  // The multi-part calls take a key of any length, where the one-shot call wants exactly 32 bytes.
  crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
  crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
  crypto_auth_hmacsha256_final(&state, signature.data());
  return Hex(signature);
}

bool SameText(std::string_view a, std::string_view b) {
  // Sizes come first because sodium_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace marma::server
