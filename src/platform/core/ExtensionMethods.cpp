/*
 * Shortens numbers for labels and draws random cards from a list.
 */
#include "platform/core/ExtensionMethods.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/core/Text.h"

namespace marma::ExtensionMethods {
namespace {

std::string Abbreviate(int value, float unit, int decimals, char suffix) {
  // A float holds seven significant digits. Rounding from those, 10050 is a true half and becomes 10.1K.
  const double quotient = static_cast<float>(value) / unit;
  // Decimals that make seven significant digits together with those before the point. For 10050
  // the quotient is about 10.05, so five are kept: 1005000, then 100.5, which rounds to 101 and
  // gives 10.1.
  const int known = quotient < 10 ? 6 : quotient < 100 ? 5 : 4;
  const double digits = std::round(quotient * std::pow(10, known));
  return fmt::format("{0}{1}", std::round(digits / std::pow(10, known - decimals)) / std::pow(10, decimals), suffix);
}

}  // namespace

std::string FormatInt(int value) {
  // Negative numbers end here too and are written in full.
  if (value < 10'000) return std::to_string(value);
  if (value < 1'000'000) return Abbreviate(value, 1e3f, 1, 'K');
  if (value < 100'000'000) return Abbreviate(value, 1e6f, 2, 'M');
  if (value < 1'000'000'000) return Abbreviate(value, 1e6f, 1, 'M');
  return Abbreviate(value, 1e9f, 1, 'B');
}

std::string Format(std::string_view text) {
  const auto value = ParseInt(text);
  return value ? FormatInt(*value) : std::string(text);
}

std::vector<int> RandomNumberOfCards(std::span<const int> cardIds, int count) {
  auto random = Random::Shared().Fork();
  std::vector<std::pair<std::uint64_t, int>> keyed;
  for (const int id : cardIds) keyed.emplace_back(random.Next(), id);
  // Sorting by random keys shuffles the cards. Each copy of an id has its own key, so duplicates
  // are drawn separately.
  std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);

  std::vector<int> picked;
  // A negative count picks nothing, and one beyond the list picks all of it.
  for (const auto& [key, id] : keyed | std::views::take(std::max(count, 0))) picked.push_back(id);
  return picked;
}

}  // namespace marma::ExtensionMethods
