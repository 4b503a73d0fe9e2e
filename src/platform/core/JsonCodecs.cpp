/*
 * Converts records, times, vectors, colours and enumerations to `Json` and back. Reading a record
 * first matches members to slots, then reads the slots in the order they were listed. A nested
 * `JsonError` gains a name at each level that rethrows it, so its message becomes a path from the
 * outside in.
 */
#include "platform/core/JsonCodecs.h"

#include <array>
#include <charconv>
#include <functional>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace marma {

void JsonFields::Read(const Json& json, JsonMode mode) const {
  // Runs parallel to `_slots`; a null pointer means that no member matched, which differs from a
  // member holding JSON null.
  std::vector<const Json*> values(_slots.size());
  if (!json.IsNull()) {
    for (const auto& [name, value] : json.AsObject()) {
      if (const auto exact = std::ranges::find(_slots, name, &Slot::name); exact != _slots.end()) {
        // Overwrites what is there, so an exact name beats a looser one found earlier, and the
        // last of two exact duplicates wins.
        values[exact - _slots.begin()] = &value;
        continue;
      }
      const auto alike = std::ranges::find_if(_slots, std::bind_front(EqualsIgnoringCase, name), &Slot::name);
      if (alike == _slots.end()) {
        if (mode == JsonMode::Strict) throw JsonError(fmt::format("{0}: unknown member", name));
      } else if (!values[alike - _slots.begin()]) {
        // Given "Name" and then "NAME" for a slot `name`, the first is kept.
        values[alike - _slots.begin()] = &value;
      }
    }
  }

  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const auto& slot = _slots[i];
    try {
      if ((slot.options & Required) && (!values[i] || values[i]->IsNull())) throw JsonError("missing");
      if (values[i]) slot.read(*values[i], slot.field, mode);
    } catch (const JsonError& error) {
      detail::RethrowAt(slot.name, error);
    }
  }
}

Json JsonFields::Write() const {
  Json json;
  // Made an object up front, so a record without fields is written as {} and not as null.
  auto& members = json._value.emplace<Json::Members>();
  members.reserve(_slots.size());
  for (const auto& slot : _slots) {
    auto value = slot.write(slot.field, slot.options);
    if (!value.IsNull() || !(slot.options & OmitAbsent)) members.emplace_back(slot.name, std::move(value));
  }
  return json;
}

Json detail::ParseFile(const std::filesystem::path& path) {
  // A file that cannot be read gives a `std::system_error`, which `LoadJson` does not catch; its
  // message already has the path.
  return Json::Parse(ReadFile(path));
}

void detail::RethrowAt(std::string_view place, const JsonError& error) {
  throw JsonError(fmt::format("{0}: {1}", place, error.what()));
}

std::int32_t detail::ReadEnum(const Json& json, const EnumTable& table) {
  // Text that parses as a number is compared by value, other text by name.
  const auto number = json.IsString() ? ParseInt(json.AsString()) : json.As<std::int32_t>();
  for (const auto& entry : table.entries) {
    if (number ? entry.value == *number : EqualsIgnoringCase(entry.name, json.AsString())) return entry.value;
  }
  throw JsonError("not one of the allowed values");
}

Json detail::WriteFloat(float value) {
  // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
  const auto text = fmt::format("{0}", value);
  double widened = value;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  return Json::Number(widened);
}

Json JsonCodec<UtcTime>::Write(UtcTime value) {
  return FormatTime(value);
}

void JsonCodec<UtcTime>::Read(const Json& json, UtcTime& value, JsonMode) {
  const auto time = ParseTime(json.AsString());
  if (!time) throw JsonError("expected a date and time");
  value = *time;
}

Json JsonCodec<Vec2>::Write(Vec2 value) {
  return std::array{value.x, value.y};
}

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value, JsonMode) {
  const auto [x, y] = json.As<std::array<float, 2>>();
  value = {x, y};
}

Json JsonCodec<Vec3>::Write(Vec3 value) {
  return std::array{value.x, value.y, value.z};
}

void JsonCodec<Vec3>::Read(const Json& json, Vec3& value, JsonMode) {
  const auto [x, y, z] = json.As<std::array<float, 3>>();
  value = {x, y, z};
}

Json JsonCodec<Color>::Write(Color value) {
  // Clamping keeps each channel to two hex digits; 0.5 gives 127.5, which rounds to 128, written
  // 80.
  constexpr auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.a), byte(value.r), byte(value.g), byte(value.b));
}

void JsonCodec<Color>::Read(const Json& json, Color& value, JsonMode) {
  const auto& text = json.AsString();
  const auto* end = text.data() + text.size();
  std::uint32_t argb = 0;
  // The sizes count the #. Parsing stops at the first character that is not a hex digit, so the
  // end check refuses #ffc93g.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, end, argb, 16).ptr != end) {
    throw JsonError("expected a colour such as #ffc93c");
  }
  // For #80ffc93c the top byte is 128, an alpha of about 0.5; `Rgb` masks that byte out.
  value = Color::Rgb(argb, text.size() == 9 ? (argb >> 24) / 255.f : 1);
}

}  // namespace marma
