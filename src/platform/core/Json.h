#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"

// A record lists its fields once, and that list serves for both reading and writing:
//
//   struct DummyDeck {
//     std::string name;
//     std::vector<int> cards;
//
//     void Fields(JsonFields& field) {
//       field("name", name);
//       field("cards", cards, JsonFields::Required);
//     }
//   };
//
//   auto deck = FromJson<DummyDeck>(text);      text = ToJson(deck);
//
// A field may be a bool, number, string, `MARMA_ENUM`, `UtcTime`, vector or colour of Math.h, `Json`, record, or an
// optional, list, array, set or map of those. Any other type needs a `JsonCodec`.
namespace marma {

struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Whether a member that the record does not declare is ignored or refused.
enum class JsonMode { Lenient, Strict };

/// Specialise with `static Json Write(const T&)` and `static void Read(const Json&, T&, JsonMode)`.
template <class T>
struct JsonCodec;

/// Any JSON value. Objects keep their order. Asking for the wrong kind is a `JsonError`.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  using Items = std::vector<Json>;
  using Members = std::vector<Member>;

  /// Null.
  Json();
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  template <class T>
  requires(!std::is_same_v<T, Json> && requires { sizeof(JsonCodec<T>); }) Json(const T& value)
      : Json(JsonCodec<T>::Write(value)) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// `Json::Object({{"name", name}, {"count", 3}})`
  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(Items items = {});
  static Json Boolean(bool value);
  static Json Integer(std::int64_t value);
  static Json Number(double value);
  /// Refuses malformed text, and nesting deeper than 64.
  static Json Parse(std::string_view text);

  /// Compact, or laid out with that many spaces a level.
  [[nodiscard]] std::string Dump(int indent = -1) const;

  template <class T>
  [[nodiscard]] T As(JsonMode mode = JsonMode::Lenient) const {
    T value{};
    JsonCodec<T>::Read(*this, value, mode);
    return value;
  }

  [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  [[nodiscard]] bool IsBool() const { return std::holds_alternative<bool>(_value); }
  [[nodiscard]] bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
  [[nodiscard]] bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string>(_value); }
  [[nodiscard]] bool IsArray() const { return std::holds_alternative<Items>(_value); }
  [[nodiscard]] bool IsObject() const { return std::holds_alternative<Members>(_value); }

  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] std::int64_t AsInteger() const;
  [[nodiscard]] double AsNumber() const;
  [[nodiscard]] const std::string& AsString() const;
  [[nodiscard]] const Items& AsArray() const;
  [[nodiscard]] const Members& AsObject() const;

  /// The member with exactly that name, if this is an object that has it.
  [[nodiscard]] const Json* Find(std::string_view name) const;
  /// The same, giving null for a missing member.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;

  /// Adds or replaces a member; null becomes an object.
  Json& Set(std::string_view name, Json value);
  /// Appends an item; null becomes an array.
  Json& Push(Json value);

  bool operator==(const Json& other) const;

 private:
  friend class JsonFields;
  class Builder;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

/// The list of a record's fields. Reading matches names without regard to case, an exact match first. An absent member
/// leaves its field as it was, and so does null for a text, list, map or record; only an optional tells them from
/// empty.
class JsonFields {
 public:
  enum Option : unsigned {
    Required = 1,    ///< Reading fails when the member is absent or null.
    OmitAbsent = 2,  ///< An empty optional is left out instead of written as null.
    ByName = 4,      ///< An enumeration is written as its name instead of its number. Both are always read.
  };

  template <class T>
  void operator()(std::string_view name, T& field, unsigned options = 0) {
    _slots.push_back({name, &field, options, &ReadField<T>, &WriteField<T>});
  }

  void Read(const Json& json, JsonMode mode) const;
  [[nodiscard]] Json Write() const;

 private:
  struct Slot {
    std::string_view name;
    void* field;
    unsigned options;
    void (*read)(const Json&, void*, JsonMode);
    Json (*write)(const void*, unsigned options);
  };

  template <class T>
  static void ReadField(const Json& json, void* field, JsonMode mode) {
    JsonCodec<T>::Read(json, *static_cast<T*>(field), mode);
  }

  template <class T>
  static Json WriteField(const void* field, [[maybe_unused]] unsigned options) {
    const auto& value = *static_cast<const T*>(field);
    if constexpr (NamedEnum<T>) {
      if (options & ByName) return NameOf(value);
    }
    return JsonCodec<T>::Write(value);
  }

  std::vector<Slot> _slots;
};

template <class T>
[[nodiscard]] T FromJson(std::string_view text, JsonMode mode = JsonMode::Lenient) {
  return Json::Parse(text).As<T>(mode);
}

template <class T>
[[nodiscard]] std::string ToJson(const T& value, int indent = -1) {
  return Json(value).Dump(indent);
}

namespace detail {
Json ParseFile(const std::filesystem::path& path);
/// Rethrows the error being handled with its place in front.
[[noreturn]] void RethrowAt(std::string_view place, const JsonError& error);
std::int32_t ReadEnum(const Json& json, const EnumTable& table);
Json WriteFloat(float value);
}  // namespace detail

/// Reads a file; an error names it.
template <class T>
[[nodiscard]] T LoadJson(const std::filesystem::path& path, JsonMode mode = JsonMode::Lenient) {
  try {
    return detail::ParseFile(path).As<T>(mode);
  } catch (const JsonError& error) {
    detail::RethrowAt(path.string(), error);
  }
}

}  // namespace marma

#include "platform/core/JsonCodecs.h"
