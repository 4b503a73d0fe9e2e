#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace marma {

struct EncodingError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A few bytes of gzip can unpack to gigabytes, so unpacking always has a limit.
inline constexpr std::size_t kDefaultUnpackLimit = 1 << 20;

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view packed, std::size_t limit = kDefaultUnpackLimit);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// The packed form in which a player's match data travels through the lobby: Base64 of gzip of UTF-8.
namespace JsonCompressor {
std::string CompressAndEncode(std::string_view text);
std::string DecodeAndDecompress(std::string_view packed);
}  // namespace JsonCompressor

}  // namespace marma
