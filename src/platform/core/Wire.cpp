/*
 * Moves values between memory and the wire, mostly with the same statements in both directions.
 * `Raw` appends to the output or takes bytes from the front of the input, and the other routines
 * build on it. Input that does not fit throws a `WireError`.
 */
#include "platform/core/Wire.h"

#include <bit>
#include <cstring>

#include "platform/core/Text.h"

namespace marma {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory.");

constexpr int kLengthBits = 3;
constexpr std::uint8_t kLengthMask = (1 << kLengthBits) - 1;
/// The length that says: a whole 32-bit number follows this byte.
constexpr std::uint8_t kUnpacked = 5;

}  // namespace

void Wire::Packed(int& value) {
  if (!IsReading()) {
    // Puts the sign in the lowest bit, so small negatives stay short: 0, -1, 1, -2 become 0, 1, 2,
    // 3.
    auto zigzag = (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
    // Shifting would push set bits out of the word.
    if (std::countl_zero(zigzag) < kLengthBits) {
      _output->push_back(kUnpacked);
      return Field(zigzag);
    }
    auto word = zigzag << kLengthBits;
    // 100 has zigzag 200 and word 1600, which takes 11 bits and so two bytes: 42 06 with the
    // length added. Zero still needs one byte.
    const auto length = std::max<std::uint32_t>(1, (std::bit_width(word) + 7) / 8);
    word += length;
    return Raw(&word, length);
  }

  // Only a look: the first byte also carries bits of the number. Empty input counts as length 0
  // and is refused.
  const int length = _input.empty() ? 0 : _input.front() & kLengthMask;
  if (length == 0 || length > kUnpacked) throw WireError("A packed integer has no valid length.");
  std::uint32_t zigzag = 0;
  if (length == kUnpacked) {
    _input = _input.subspan(1);
    Field(zigzag);
  } else {
    Raw(&zigzag, length);
    zigzag >>= kLengthBits;
  }
  value = static_cast<int>((zigzag >> 1) ^ (0u - (zigzag & 1)));
}

void Wire::Utf8(std::string& text, std::size_t maxBytes) {
  const auto size = Count(text.size(), 1);
  if (size > maxBytes) throw WireError("A text is too long.");
  if (IsReading()) text.resize(size);
  Raw(text.data(), size);
}

void Wire::Field(bool& value) {
  // Goes through a byte, because a `bool` must not hold a peer's arbitrary bits.
  std::uint8_t byte = value;
  Field(byte);
  if (IsReading()) value = byte != 0;
}

void Wire::Field(std::string& text) {
  auto units = ToUtf16(text);
  units.resize(Count(units.size(), sizeof(char16_t)));
  Raw(units.data(), units.size() * sizeof(char16_t));
  if (IsReading()) text = ToUtf8(units);
}

void Wire::Raw(void* data, std::size_t size) {
  if (size == 0) return;
  if (IsReading()) {
    if (size > _input.size()) throw WireError("The message is too short.");
    std::memcpy(data, _input.data(), size);
    _input = _input.subspan(size);
  } else {
    _output->resize(_output->size() + size);
    // Located after the resize, which may move the buffer.
    std::memcpy(_output->data() + _output->size() - size, data, size);
  }
}

bool Wire::Presence(bool present) {
  Field(present);
  return present;
}

std::size_t Wire::Count(std::size_t count, std::size_t leastItemSize) {
  auto number = static_cast<std::int32_t>(count);
  Field(number);
  // The sign is tested first, because the product is unsigned.
  if (IsReading() && (number < 0 || number * leastItemSize > _input.size())) {
    throw WireError("A count does not fit the message.");
  }
  return number;
}

}  // namespace marma
