/*
 * Tests the lookups on the card and cosmetic catalogues, the deck's copy limits, the steps that
 * build a catalogue, and the loading of assets. The lookups run on shared instances reached
 * through `MasterManagerSO`, while the building test fills a catalogue of its own.
 */
#include "foundation/SingletonAsset.h"
#include "rules/CardsSosList.h"
#include "rules/CosmeticCardDictSo.h"
#include "rules/DeckConfig.h"
#include "tests/support/Testing.h"
#include "tests/support/rules/ScriptedPlayer.h"

namespace marma::testing {
namespace {

using Catalogue = RuntimeTest;

TEST_F(Catalogue, FindsCardsByIdAndByName) {
  EXPECT_EQ(MasterManagerSO::GetCardEffectEnum(105), Effect::T6);
  EXPECT_EQ(MasterManagerSO::GetCardClass(209), CardClass::Knowledge);
  EXPECT_THROW(MasterManagerSO::GetActionCardSo(10), std::out_of_range);
  // Maps each id to the number of its class, 0, 1 or 2, and leaves an empty place as it is.
  EXPECT_THAT(MasterManagerSO::GetCardProperFields(std::array{kNone, 0, 102, 209}), ElementsAre(kNone, 0, 1, 2));

  const std::vector<std::string> names{"A1", "K10", "A1", "Z9"};
  // The unknown Z9 is dropped and the repeated A1 is kept; the order is not part of the promise.
  EXPECT_THAT(MasterManagerSO::cardsSOsList().ConvertCardsIds(names), UnorderedElementsAre(0, 0, 209));
}

TEST_F(Catalogue, AnUnknownCosmeticIsShownAsTheFreeOne) {
  const CosmeticCardDictSo& cosmetics = MasterManagerSO::cosmeticSosDict();
  EXPECT_EQ(cosmetics.GetCosmeticsCardSoOrDefault("BALL__GOLD", eItemType::BALL).first, "BALL__GOLD");
  EXPECT_EQ(cosmetics.GetCosmeticsCardSoOrDefault("BALL__SQUARE", eItemType::BALL).first, "BALL__DEFAULT0");
  EXPECT_EQ(cosmetics.GetCosmeticsCardSoOrDefault("", eItemType::EMOTE).second.portrait, "cosmetics/EMOTE__DEFAULT1");
  // PACK has no free item to fall back on.
  EXPECT_THROW(cosmetics.GetCosmeticsCardSoOrDefault("", eItemType::PACK), std::out_of_range);
}

TEST_F(Catalogue, TheCopyLimitGoesByRarity) {
  const auto config = FromJson<DeckConfig>(R"({"TypeLimit": {"Rare": 2}, "CardTypes": {"a": "Rare", "b": "Epic"}})");
  EXPECT_EQ(config.GetLimit("a", 7), 2);
  ExpectError("Error Getting Card Limit In Deck");
  // Epic has no limit and "c" has no type, so both get the 7 passed in.
  EXPECT_EQ(config.GetLimit("b", 7), 7);
  EXPECT_EQ(config.GetLimit("c", 7), 7);
}

TEST_F(Catalogue, AuthoringDressesANewCatalogueFromItsTables) {
  // The names are chosen to mislead a loose match: A10 comes before A1 and contains it, and the
  // folder is called K1 although no text for K1 is there.
  CardsSosList catalogue{.defaultCardBack = "back", .cardDescriptions = {"K1/text_A10", "K1/text_A1"}};
  catalogue.classBadges.Add(CardClass::Attacking, {.portraits = {"cards/A10", "cards/A1"}});
  catalogue.InitRarityDictionary();
  catalogue.CreateDummyCards();
  catalogue.cardRarities.Set(Effect::A1, eCardRarity::Epic);
  // Running both steps again must neither double the 30 cards nor reset the rarity just set.
  catalogue.InitRarityDictionary();
  catalogue.CreateDummyCards();
  catalogue.UpdateCards();
  catalogue.FillDictionary();

  const ActionCardSO& card = catalogue.cardSoDictionary.at(0);
  EXPECT_EQ(catalogue.cardSoDictionary.size(), 30u);
  EXPECT_EQ(std::tie(card.portrait, card.descriptionSprite, card.back), std::tuple("cards/A1", "K1/text_A1", "back"));
  EXPECT_EQ(card.cardRarity, eCardRarity::Epic);
  EXPECT_EQ(catalogue.cardSoDictionary.at(200).descriptionSprite, "");
}

struct Missing {
  static constexpr std::string_view kFile = "missing.json";
  void Fields(JsonFields&) {}
};

TEST_F(Catalogue, AnAssetIsReadOnceAndAMissingOneIsReported) {
  // Changes the shared catalogue through its reference. The next call sees the new deck, which
  // shows that the asset is not read again, and with one deck the random choice is certain.
  MasterManagerSO::cardsSOsList().decks = {{"only", Cards("A1 K1")}};
  EXPECT_THAT(MasterManagerSO::cardsSOsList().GetRandomDeck(), UnorderedElementsAre(0, 200));

  ExpectError("results length is 0 of missing.json");
  EXPECT_THROW(SingletonAsset<Missing>::Instance(), std::runtime_error);
}

}  // namespace
}  // namespace marma::testing
