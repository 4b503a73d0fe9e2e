/*
 * Picks at compile time how a C++ type becomes `Json` and back. Simple types convert directly;
 * optionals, maps and lists hand their contents to the codec of the inner type, and records go
 * through `JsonFields`. The concepts for records, maps and lists exclude one another, since a type
 * matching two of them would be ambiguous. `Json::As` starts from an empty value, so a codec that
 * returns early on null yields that empty value there.
 */
#pragma once

#include "platform/core/Json.h"

// How each kind of field is read and written. Json.h brings this in.
namespace marma {

template <>
struct JsonCodec<Json> {
  static Json Write(const Json& value) { return value; }
  static void Read(const Json& json, Json& value, JsonMode) { value = json; }
};

// `bool` is also integral; this full specialisation wins, so it is written as true or false, not 1
// or 0.
template <>
struct JsonCodec<bool> {
  static Json Write(bool value) { return Json::Boolean(value); }
  static void Read(const Json& json, bool& value, JsonMode) { value = json.AsBool(); }
};

template <std::integral T>
struct JsonCodec<T> {
  static Json Write(T value) { return Json::Integer(static_cast<std::int64_t>(value)); }
  static void Read(const Json& json, T& value, JsonMode) {
    const auto number = json.AsInteger();
    // A cast alone would wrap: 300 would end up as 44 in a `std::uint8_t`.
    if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
    value = static_cast<T>(number);
  }
};

template <std::floating_point T>
struct JsonCodec<T> {
  // Only `float` needs the detour by text; a `double` is what `Json` stores anyway.
  static Json Write(T value) { return std::is_same_v<T, float> ? detail::WriteFloat(value) : Json::Number(value); }
  static void Read(const Json& json, T& value, JsonMode) { value = static_cast<T>(json.AsNumber()); }
};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& value) { return std::string_view(value); }
  static void Read(const Json& json, std::string& value, JsonMode) {
    if (!json.IsNull()) value = json.AsString();
  }
};

template <NamedEnum E>
struct JsonCodec<E> {
  // `ByName` is handled in `JsonFields::WriteField`, and only for a field that is itself an
  // enumeration, so those inside a list or optional are written as numbers.
  static Json Write(E value) { return Json::Integer(ToInt(value)); }
  static void Read(const Json& json, E& value, JsonMode) {
    value = static_cast<E>(detail::ReadEnum(json, detail::TableOf<E>()));
  }
};

/// ISO 8601 text.
template <>
struct JsonCodec<UtcTime> {
  static Json Write(UtcTime value);
  static void Read(const Json& json, UtcTime& value, JsonMode);
};

/// [x, y]
template <>
struct JsonCodec<Vec2> {
  static Json Write(Vec2 value);
  static void Read(const Json& json, Vec2& value, JsonMode);
};

/// [x, y, z]
template <>
struct JsonCodec<Vec3> {
  static Json Write(Vec3 value);
  static void Read(const Json& json, Vec3& value, JsonMode);
};

/// "#rrggbb" or "#aarrggbb", as in QML.
template <>
struct JsonCodec<Color> {
  static Json Write(Color value);
  static void Read(const Json& json, Color& value, JsonMode);
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? JsonCodec<T>::Write(*value) : Json(); }
  static void Read(const Json& json, std::optional<T>& value, JsonMode mode) {
    // Emptied first, so the old value is gone after null and also after a failed read.
    value.reset();
    if (!json.IsNull()) value = json.As<T>(mode);
  }
};

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
  record.Fields(fields);
};

template <JsonRecord T>
struct JsonCodec<T> {
  // Listing the fields changes nothing, and writing only looks at them.
  static Json Write(const T& value) { return FieldsOf(const_cast<T&>(value)).Write(); }
  static void Read(const Json& json, T& value, JsonMode mode) { FieldsOf(value).Read(json, mode); }

 private:
  // The slots point into `record`, so the result must not outlive it.
  static JsonFields FieldsOf(T& record) {
    JsonFields fields;
    record.Fields(fields);
    return fields;
  }
};

// A set has a `key_type` but no `mapped_type`, so it counts as a list.
template <class T>
concept JsonMap = !JsonRecord<T> && requires {
  typename T::key_type;
  typename T::mapped_type;
};

/// An object. Keys are strings, integers, or enumerations by name.
template <JsonMap Map>
struct JsonCodec<Map> {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;

  static Json Write(const Map& map) {
    auto object = Json::Object();
    for (const auto& [key, value] : map) object.Set(fmt::format("{0}", key), JsonCodec<Value>::Write(value));
    return object;
  }

  static void Read(const Json& json, Map& map, JsonMode mode) {
    if (json.IsNull()) return;
    map.clear();
    for (const auto& [name, value] : json.AsObject()) {
      try {
        // Two names can give one key, such as "Red" and "red" for an enumeration; the later one
        // wins.
        map.insert_or_assign(ReadKey(name), value.template As<Value>(mode));
      } catch (const JsonError& error) {
        detail::RethrowAt(name, error);
      }
    }
  }

 private:
  static Key ReadKey(const std::string& name) {
    if constexpr (std::is_integral_v<Key>) {
      // The name "12" is parsed as JSON to get the integer 12, which is then checked against the
      // range of `Key`.
      return Json::Parse(name).As<Key>();
    } else {
      return Json(name).As<Key>();
    }
  }
};

// Text is kept out, as a `std::string_view` also has items and a size and would pass for a list of
// characters.
template <class T>
concept JsonList = !JsonRecord<T> && !JsonMap<T> && !std::is_convertible_v<T, std::string_view> && requires(T & list) {
  typename T::value_type;
  list.begin();
  list.size();
};

/// An array. A `std::array` must get exactly its number of items.
template <JsonList List>
struct JsonCodec<List> {
  using Item = typename List::value_type;

  static Json Write(const List& list) {
    auto array = Json::Array();
    for (const auto& item : list) array.Push(JsonCodec<Item>::Write(item));
    return array;
  }

  static void Read(const Json& json, List& list, JsonMode mode) {
    if (json.IsNull()) return;
    // True for a vector or set; a `std::array` has no `clear` and is filled in place.
    constexpr bool kGrows = requires {
      list.clear();
    };
    const auto& items = json.AsArray();
    if constexpr (kGrows) {
      list.clear();
    } else if (items.size() != list.size()) {
      throw JsonError(fmt::format("expected {0} items", list.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      try {
        if constexpr (kGrows) {
          // Passing a position suits vectors and sets alike; a `std::set` takes it as a hint and
          // drops duplicates.
          list.insert(list.end(), items[i].template As<Item>(mode));
        } else {
          list[i] = items[i].template As<Item>(mode);
        }
      } catch (const JsonError& error) {
        detail::RethrowAt(std::to_string(i), error);
      }
    }
  }
};

}  // namespace marma
