/*
 * Packs text as gzip in Base64 and unpacks it again. Both gzip directions share `Pump`, which
 * drives zlib until the stream ends, and both Base64 directions shift bits through a small buffer.
 * Malformed input leaves as an `EncodingError`.
 */
#include "platform/core/Encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "platform/core/Lifetime.h"

namespace marma {
namespace {

// Adding 16 tells zlib to use the gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// `step` is `deflate` or `inflate`, already initialised by the caller, who also frees the state.
// All input is handed over at once, so when a cut-off stream runs dry zlib reports an error and
// the loop ends with a throw.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input, std::size_t limit) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 16384> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) throw EncodingError("The data is not a whole gzip stream.");
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so the output never grows more than 16384 bytes past the limit.
    if (output.size() > limit) throw EncodingError("The data unpacks to more than its limit.");
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Frees zlib's state also when `Pump` throws.
  const ScopeExit close([&] { deflateEnd(&stream); });
  return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Gunzip(std::string_view packed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const ScopeExit close([&] { inflateEnd(&stream); });
  return Pump(stream, inflate, Z_NO_FLUSH, packed, limit);
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned buffer = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    // Old bits may overflow out of the top; only the lowest `bits` still matter.
    buffer = (buffer << 8) | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[(buffer >> (bits - 6)) & 0x3f];
  }
  // Fills the last digit with zero bits. The single byte 0x4D gives 19 (T), then its last two bits
  // give 16 (Q), so the text is "TQ==".
  if (bits > 0) text += kAlphabet[(buffer << (6 - bits)) & 0x3f];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw EncodingError("The text is not Base64.");
  // Takes off at most two signs; a third stays and fails the lookup below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  unsigned buffer = 0;
  int bits = 0;
  for (const char digit : text) {
    const auto value = kAlphabet.find(digit);
    if (value == kAlphabet.npos) throw EncodingError("The text is not Base64.");
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    // Bits left at the end are the encoder's filling and are dropped: "TQ==" holds 12 bits, of
    // which 8 make the byte 0x4D.
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(buffer >> (bits - 8));
  }
  return bytes;
}

std::string JsonCompressor::CompressAndEncode(std::string_view text) {
  return ToBase64(Gzip(text));
}

std::string JsonCompressor::DecodeAndDecompress(std::string_view packed) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  auto text = Gunzip(FromBase64(packed));
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace marma
