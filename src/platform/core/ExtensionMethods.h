#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

/// Small helpers for everyone. Those that work on nodes, labels and the clipboard sit beside their subjects.
namespace marma::ExtensionMethods {

/// A number short enough for a label: 9999, 12.3K, 1.23M, 1B.
std::string FormatInt(int value);
/// `FormatInt` of the text if it is an integer, else the text as it is.
std::string Format(std::string_view text);

void Shuffle(std::ranges::random_access_range auto&& items, Random& random = Random::Shared()) {
  const int count = static_cast<int>(std::ranges::size(items));
  const auto first = std::ranges::begin(items);
  for (int i = 0; i < count - 1; ++i) std::iter_swap(first + i, first + random.Range(i, count));
}

auto GetRandomItem(const std::ranges::random_access_range auto& items, Random& random = Random::Shared()) {
  if (std::ranges::empty(items)) throw std::out_of_range("There is nothing to pick from.");
  return std::ranges::begin(items)[random.Range(0, static_cast<int>(std::ranges::size(items)))];
}

/// Up to `count` of the cards, in random order, each copy at most once.
std::vector<int> RandomNumberOfCards(std::span<const int> cardIds, int count);

/// The entry of that key; failing that the first entry, unless its value is null; failing that an empty entry.
template <class Map, class Entry = std::pair<typename Map::key_type, typename Map::mapped_type>>
Entry TryGetValueOrFirst(const Map& map, const typename Map::key_type& key) {
  for (const auto& entry : map) {
    if (entry.first == key) return entry;
  }
  if (map.empty()) return {};
  const auto& first = *map.begin();
  if constexpr (std::is_pointer_v<typename Map::mapped_type> || requires { first.second.reset(); }) {
    if (!first.second) return {};
  }
  return first;
}

}  // namespace marma::ExtensionMethods
