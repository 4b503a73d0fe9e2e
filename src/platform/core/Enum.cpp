/*
 * Turns the text of an enum's declaration into a table, searched linearly both ways. Names are
 * kept as views, so that text must outlive the table.
 */
#include "platform/core/Enum.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace marma::detail {

EnumTable::EnumTable(std::string_view declaration) {
  std::int32_t next = 0;
  for (const auto enumerator : Split(declaration, ",")) {
    const auto parts = Split(enumerator, "=");
    // Counts on as the compiler does: `NoAnswer = -1, Easy, Normal` gives -1, 0, 1.
    if (parts.size() == 2) next = ParseInt(parts[1]).value();
    if (const auto name = Trim(parts[0]); !name.empty()) entries.push_back({name, next++});
  }
}

std::string_view EnumTable::NameOf(std::int32_t value) const {
  // When two names share a value, the one declared first is found.
  const auto entry = std::ranges::find(entries, value, &Entry::value);
  return entry == entries.end() ? std::string_view{} : entry->name;
}

std::optional<std::int32_t> EnumTable::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace marma::detail
