#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/MasterManagerSO.h"
#include "rules/CardSO.h"

namespace marma {

/// A predefined deck, for the bot and the tutorial.
struct DummyDeck {
  std::string name;
  std::vector<int> cards;

  void Fields(JsonFields& field);
};

/// How one keyword is shown and explained.
struct EffectsActionIconDetails {
  std::string name;
  std::string description;
  Picture image;
  Picture completeSprite;

  void Fields(JsonFields& field);
};

/// The pictures of one card class.
struct CardClassBadges {
  std::array<Picture, 3> badges;  ///< By rarity.
  std::vector<Picture> portraits;

  const Picture& GetBadge(eCardRarity rarity) const { return badges.at(ToInt(rarity)); }

  void Fields(JsonFields& field);
};

/// The catalogue of action cards.
struct CardsSosList {
  static constexpr std::string_view kFile = "cards.json";

  std::vector<ActionCardSO> actionCards;
  std::map<int, ActionCardSO> cardSoDictionary;                          ///< The same by id; made by `FillDictionary`.
  SerializableDictionary<std::string, CardVisual> actionCardVisualDict;  ///< By rarity and class: "EpicTactical".
  SerializableDictionary<eEffectsActionIcon, EffectsActionIconDetails> effectsActionIcons;
  std::vector<DummyDeck> decks;  ///< Start-up replaces these with the server's.
  Picture defaultPattern;
  Picture defaultCardBack;

  // What `UpdateCards` dresses the cards from.
  SerializableDictionary<CardClass, CardClassBadges> classBadges;
  SerializableDictionary<Effect, eCardRarity> cardRarities;
  std::vector<Picture> cardDescriptions;

  /// The ids of the named cards, shuffled. Unknown names are dropped.
  std::vector<int> ConvertCardsIds(std::span<const std::string> names) const;
  /// One of the predefined decks, shuffled.
  std::vector<int> GetRandomDeck() const;
  std::vector<int> GetCardsOfClass(CardClass cardClass) const;
  const CardVisual& GetVisual(const ActionCardSO& card) const;
  static CardClass GetCardClassFromEffect(Effect effect);

  // Authoring: the commands of marma-content.
  /// Gives an empty catalogue one plain card for each effect.
  void CreateDummyCards();
  /// Sets each card's pictures and rarity from the tables above. What a table does not list, the card keeps.
  void UpdateCards();
  void FillDictionary();
  /// Starts the rarity table with every card common.
  void InitRarityDictionary();

  void Fields(JsonFields& field);
  void OnLoaded() { FillDictionary(); }
};

}  // namespace marma
