/*
 * Prepares the action card catalogue and answers lookups by card id. The JSON holds the list
 * `actionCards`; loading copies it into `cardSoDictionary`, which the lookups read.
 * `CreateDummyCards` and `UpdateCards` change the list but not the copy, so their changes reach
 * the lookups only once `FillDictionary` has run again.
 */
#include "rules/CardsSosList.h"

#include <algorithm>

#include "foundation/SingletonAsset.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "rules/PerPlayer.h"

namespace marma {
namespace {

/// The picture whose file is named for the card: "A1" or "text_A1", but not "A10".
const Picture* FindPicture(const std::vector<Picture>& pictures, std::string_view cardName) {
  const auto found = std::ranges::find_if(pictures, [cardName](const Picture& picture) {
    // The search starts after the last slash, so folder names cannot match. Without a slash,
    // `npos` + 1 wraps to 0, the start of the text. For "A1", the character after the match in
    // "text_A10" is the digit 0, which rules that picture out.
    const auto start = picture.find(cardName, picture.rfind('/') + 1);
    return start != Picture::npos && !std::isdigit(static_cast<unsigned char>(picture[start + cardName.size()]));
  });
  // The pointer leads into the caller's list, which must outlive its use.
  return found == pictures.end() ? nullptr : &*found;
}

}  // namespace

std::vector<int> CardsSosList::ConvertCardsIds(std::span<const std::string> names) const {
  std::vector<int> ids;
  // A name given twice yields its id twice: "A1", "A1", "T3" become 0, 0, 102 before the shuffle,
  // if the cards carry their effects' names and numbers.
  for (const auto& [id, card] : cardSoDictionary) ids.insert(ids.end(), std::ranges::count(names, card.name), id);
  ExtensionMethods::Shuffle(ids);
  return ids;
}

std::vector<int> CardsSosList::GetRandomDeck() const {
  // This is a copy, so the shuffle leaves the predefined deck in its own order.
  std::vector<int> cards = ExtensionMethods::GetRandomItem(decks).cards;
  ExtensionMethods::Shuffle(cards);
  return cards;
}

std::vector<int> CardsSosList::GetCardsOfClass(CardClass cardClass) const {
  std::vector<int> ids;
  for (const auto& [id, card] : cardSoDictionary) {
    if (card.cardClass == cardClass) ids.push_back(id);
  }
  return ids;
}

const CardVisual& CardsSosList::GetVisual(const ActionCardSO& card) const {
  return actionCardVisualDict.at(fmt::format("{0}{1}", card.cardRarity, card.cardClass));
}

// The letter decides because the numbers do not line up: T3 is 102 and K3 is 202, yet `Knowledge`
// is 1 and `Tactical` is 2, so the id divided by 100 would swap the two.
CardClass CardsSosList::GetCardClassFromEffect(Effect effect) {
  const std::string_view name = NameOf(effect);
  if (name.starts_with('A')) return CardClass::Attacking;
  if (name.starts_with('K')) return CardClass::Knowledge;
  if (name.starts_with('T')) return CardClass::Tactical;
  throw std::out_of_range("effect");
}

void CardsSosList::CreateDummyCards() {
  if (!actionCards.empty()) return;
  for (const Effect effect : EnumValues<Effect>()) {
    ActionCardSO& card = actionCards.emplace_back();
    card.name = NameOf(effect);
    card.cardID = CardId(effect);
    card.effect = effect;
    card.cardClass = GetCardClassFromEffect(effect);
    card.cardRarity = cardRarities[effect];
    card.back = defaultCardBack;
  }
}

void CardsSosList::UpdateCards() {
  for (ActionCardSO& card : actionCards) {
    const std::string_view name = NameOf(card.effect);
    const std::vector<Picture> portraits = classBadges[card.cardClass].portraits;
    if (const Picture* portrait = FindPicture(portraits, name)) card.portrait = *portrait;
    if (const Picture* description = FindPicture(cardDescriptions, name)) card.descriptionSprite = *description;
    if (const eCardRarity* rarity = cardRarities.Find(card.effect)) card.cardRarity = *rarity;
    // Frame and back are set whether or not a table lists the card, so a frame entered by hand is
    // lost here.
    card.frame.clear();
    card.back = defaultCardBack;
  }
}

void CardsSosList::FillDictionary() {
  cardSoDictionary.clear();
  for (const ActionCardSO& card : actionCards) {
    // `emplace` never overwrites, so a repeated id shows up as false. The cards before the repeat
    // are in the dictionary by the time this throws.
    if (!cardSoDictionary.emplace(card.cardID, card).second) {
      throw std::invalid_argument(fmt::format("Two cards have the id {0}.", card.cardID));
    }
  }
}

void CardsSosList::InitRarityDictionary() {
  if (!cardRarities.empty()) {
    Log::Warning("Dictionary already contains data.");
    return;
  }
  for (const Effect effect : EnumValues<Effect>()) cardRarities.Add(effect, eCardRarity::Common);
}

void DummyDeck::Fields(JsonFields& field) {
  field("name", name);
  field("cards", cards);
}

void EffectsActionIconDetails::Fields(JsonFields& field) {
  field("name", name);
  field("description", description);
  field("image", image);
  field("completeSprite", completeSprite);
}

void CardClassBadges::Fields(JsonFields& field) {
  field("badges", badges);
  field("portraits", portraits);
}

void CardsSosList::Fields(JsonFields& field) {
  field("defaultPattern", defaultPattern);
  field("defaultCardBack", defaultCardBack);
  field("actionCards", actionCards);
  field("actionCardVisualDict", actionCardVisualDict);
  field("effectsActionIcons", effectsActionIcons);
  field("decks", decks);
  field("classBadges", classBadges);
  field("cardRarities", cardRarities);
  field("cardDescriptions", cardDescriptions);
}

CardsSosList& MasterManagerSO::cardsSOsList() {
  return SingletonAsset<CardsSosList>::Instance();
}

const ActionCardSO& MasterManagerSO::GetActionCardSo(int cardId) {
  // Throws `std::out_of_range` for an unknown id, and so do the class and effect lookups that go
  // through here.
  return cardsSOsList().cardSoDictionary.at(cardId);
}

CardClass MasterManagerSO::GetCardClass(int cardId) {
  return GetActionCardSo(cardId).cardClass;
}

Effect MasterManagerSO::GetCardEffectEnum(int cardId) {
  return GetActionCardSo(cardId).effect;
}

int MasterManagerSO::GetCardProperField(int cardId) {
  // No card, no slot: leaving early keeps a negative id away from the lookup, which throws for ids
  // it does not hold.
  if (cardId < 0) return kNone;
  const ActionCardSO& card = GetActionCardSo(cardId);
  // Tested first, so a continuous card gets slot 2 whatever `chainable` says.
  if (card.continuous) return kContinuousSlot;
  return card.chainable ? kPlayedSlot : kAsideSlot;
}

// Slots match the ids by position, with `kNone` for negative ids.
std::vector<int> MasterManagerSO::GetCardProperFields(std::span<const int> cardIds) {
  std::vector<int> slots;
  std::ranges::transform(cardIds, std::back_inserter(slots), GetCardProperField);
  return slots;
}

}  // namespace marma
