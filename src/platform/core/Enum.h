#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` that knows its names and so can travel in JSON, on the wire and in
/// logs: `MARMA_ENUM(eBotDifficulty, NoAnswer = -1, Easy, Normal);`. Explicit values must be plain decimal numbers.
#define MARMA_ENUM(Name, ...)                                         \
  enum class Name : std::int32_t { __VA_ARGS__ };                     \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
    return #__VA_ARGS__;                                              \
  }                                                                   \
  static_assert(true)

namespace marma {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

namespace detail {

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    std::int32_t value;
  };

  explicit EnumTable(std::string_view declaration);

  [[nodiscard]] std::string_view NameOf(std::int32_t value) const;
  [[nodiscard]] std::optional<std::int32_t> ValueOf(std::string_view name) const;

  std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumDeclaration(E{}));
  return table;
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

/// The enumerator's name; empty for a value that has none.
template <NamedEnum E>
std::string_view NameOf(E value) {
  return detail::TableOf<E>().NameOf(ToInt(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return !NameOf(value).empty();
}

/// The enumerator with exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = detail::TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// All enumerators, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : detail::TableOf<E>().entries) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace marma

template <marma::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    if (!marma::IsDefined(value)) return fmt::format_to(context.out(), "{0}", marma::ToInt(value));
    return fmt::formatter<std::string_view>::format(marma::NameOf(value), context);
  }
};
