#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/core/Text.h"

// The records of the files "CardsCollection" and "CardSets". Their numbers are written as text.
namespace marma {

inline int ParseSavedNumber(const std::string& text) {
  if (const auto number = ParseInt(text)) return *number;
  throw std::invalid_argument("Not a number: " + text);
}

struct CardSerialized {
  std::string id;
  std::string count;

  void Fields(JsonFields& field) {
    field("Id", id);
    field("Count", count);
  }
};

struct CardsCollectionSerialized {
  std::vector<CardSerialized> cards;

  void Fields(JsonFields& field) { field("Cards", cards); }
};

struct SetSerialized {
  std::string cardSetId;
  std::vector<CardSerialized> cards;

  void Fields(JsonFields& field) {
    field("CardSetId", cardSetId);
    field("Cards", cards);
  }
};

struct SetsCollectionSerialized {
  std::vector<SetSerialized> sets;

  void Fields(JsonFields& field) { field("Sets", sets); }
};

/// A map as two lists of the same length.
template <class K, class V>
struct DicSerializer {
  std::vector<K> cards;
  std::vector<V> count;

  static DicSerializer From(const SerializableDictionary<K, V>& map) {
    DicSerializer lists;
    for (const auto& [key, value] : map) {
      lists.cards.push_back(key);
      lists.count.push_back(value);
    }
    return lists;
  }

  /// A repeated key keeps its last value.
  SerializableDictionary<K, V> ToDictionary() const {
    SerializableDictionary<K, V> map;
    for (std::size_t i = 0; i < cards.size(); ++i) map.Set(cards[i], count.at(i));
    return map;
  }

  void Fields(JsonFields& field) {
    field("Cards", cards);
    field("Count", count);
  }
};

}  // namespace marma
