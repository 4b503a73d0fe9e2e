#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Enum.h"

// The bytes of the match protocol. A record names its fields once, in wire order:
//
//   void Serialize(Wire& wire) { wire(CardId, CurrentField, NewField); }
namespace marma {

using Bytes = std::vector<std::uint8_t>;

/// The bytes are not what was expected. They come from a peer, so nothing in them is trusted.
struct WireError : std::runtime_error {
  using runtime_error::runtime_error;
};

class Wire;

template <class T>
concept WireRecord = requires(T& record, Wire& wire) {
  record.Serialize(wire);
};

/// Writes values to bytes or reads them back, so that one routine serves both ways.
class Wire {
 public:
  static Wire Writing(Bytes& output) { return Wire(&output, {}); }
  static Wire Reading(std::span<const std::uint8_t> input) { return Wire(nullptr, input); }

  [[nodiscard]] bool IsReading() const { return _output == nullptr; }
  /// What has not been read yet.
  [[nodiscard]] std::span<const std::uint8_t> Rest() const { return _input; }

  /// The fields of a record: numbers raw and little-endian, text as counted UTF-16, lists counted.
  void operator()(auto&... fields) { (Field(fields), ...); }

  /// An argument of a remote call: an `int` is bit-packed, and a text, list or record follows a presence byte. Only an
  /// optional may be absent.
  template <class T>
  void Argument(T& value) {
    if constexpr (std::is_same_v<T, int>) {
      Packed(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Field(value);
    } else {
      if (!Presence(true)) throw WireError("An argument is absent.");
      Field(value);
    }
  }

  template <class T>
  void Argument(std::optional<T>& value) {
    if (Presence(value.has_value())) Field(value ? *value : value.emplace());
  }

  /// Zig-zag, in 1 to 5 bytes; the low three bits of the first give the length.
  void Packed(int& value);
  /// Text as a counted run of at most `maxBytes` UTF-8 bytes.
  void Utf8(std::string& text, std::size_t maxBytes);

 private:
  Wire(Bytes* output, std::span<const std::uint8_t> input) : _output(output), _input(input) {}

  void Field(bool& value);
  void Field(std::string& text);
  void Field(WireRecord auto& record) { record.Serialize(*this); }

  template <class T>
  requires std::is_arithmetic_v<T>
  void Field(T& number) { Raw(&number, sizeof number); }

  void Field(NamedEnum auto& value) {
    Raw(&value, sizeof value);
    if (IsReading() && !IsDefined(value)) throw WireError("An enumeration value is out of range.");
  }

  template <class T>
  void Field(std::vector<T>& items) {
    const auto count = Count(items.size(), std::is_class_v<T> ? 1 : sizeof(T));
    if (IsReading()) items.assign(count, T{});
    for (auto& item : items) Field(item);
  }

  template <class T, std::size_t N>
  void Field(std::array<T, N>& items) {
    if (Count(N, 1) != N) throw WireError("An array has the wrong length.");
    for (auto& item : items) Field(item);
  }

  void Raw(void* data, std::size_t size);
  bool Presence(bool present);
  /// Refuses a count that the remaining bytes cannot hold, before anything is allocated for it.
  std::size_t Count(std::size_t count, std::size_t leastItemSize);

  Bytes* _output;
  std::span<const std::uint8_t> _input;
};

// Writing only looks at what it is given; the casts let it share the reading routine.

template <class... Args>
Bytes EncodeArguments(const Args&... arguments) {
  Bytes bytes;
  [[maybe_unused]] auto wire = Wire::Writing(bytes);
  (wire.Argument(const_cast<Args&>(arguments)), ...);
  return bytes;
}

template <class... Args>
std::tuple<Args...> DecodeArguments(std::span<const std::uint8_t> bytes) {
  std::tuple<Args...> arguments;
  auto wire = Wire::Reading(bytes);
  std::apply([&](auto&... argument) { (wire.Argument(argument), ...); }, arguments);
  return arguments;
}

/// A record's fields alone, without a presence byte.
template <class T>
Bytes Encode(const T& record) {
  Bytes bytes;
  Wire::Writing(bytes)(const_cast<T&>(record));
  return bytes;
}

template <class T>
T Decode(std::span<const std::uint8_t> bytes) {
  T record{};
  Wire::Reading(bytes)(record);
  return record;
}

}  // namespace marma
