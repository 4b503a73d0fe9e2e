/*
 * Checks the rules built into the economy's plain records, without a server: deck validity and
 * comparison, default cosmetics, prices, reply parsing and leaderboard tokens. Input is built in
 * place or parsed from short JSON texts, so each expected figure can be worked out from the test
 * itself. Numbers and names are both used for enum values in the JSON, as the parser has to accept
 * either.
 */
#include "economy/records/Deck.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "economy/records/EndMatchResult.h"
#include "economy/records/PlayerMatchData.h"
#include "economy/records/TokenDetails.h"
#include "foundation/CloudResponse.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

using enum eDeckState;

// The common limit of 20 lies above the largest deck tested, so in the size test the number of
// cards alone decides.
const DeckConfig kLimits{{{eCardRarity::Common, 20}, {eCardRarity::Epic, 1}},
                         {{"common", eCardRarity::Common}, {"epic", eCardRarity::Epic}}};

// Up to 11 cards a deck can be saved but not played, 12 to 16 make it playable, and 17 fail
// validation.
TEST(Deck, ItsSizeDecidesWhetherItCanBeSavedAndPlayed) {
  for (const auto& [cards, state] :
       {std::pair{0, UnCompleted}, {11, UnCompleted}, {12, Completed}, {16, Completed}, {17, UnValid}}) {
    Deck deck{{{"common", cards}}, "back", "", Completed};
    EXPECT_EQ(deck.ValidateDeck(kLimits), state != UnValid) << cards;
    EXPECT_EQ(deck.deckState, state) << cards;
  }
}

TEST(Deck, ABrokenRuleFailsValidationAndKeepsTheState) {
  ExpectError("Error Getting Card Limit In Deck");
  // No card back, two epics where one is allowed, and a card without a rarity. By size the last
  // two would be `UnCompleted`, so the unchanged state shows that the size rule wasn't applied.
  for (Deck deck : {Deck{{{"common", 12}}, ""}, Deck{{{"epic", 2}}, "back"}, Deck{{{"unknown", 2}}, "back"}}) {
    deck.deckState = Completed;
    EXPECT_FALSE(deck.ValidateDeck(kLimits));
    EXPECT_EQ(deck.deckState, Completed);
  }
}

TEST(Deck, CountsCopiesAndComparesWithoutOrderOrState) {
  Deck deck{{}, "back", "name", Completed};
  // The empty id is ignored. Copies are grouped under the place of the first one, which gives b,
  // b, a once c is removed.
  for (const char* card : {"b", "a", "b", "c", ""}) deck.Add(card);
  EXPECT_TRUE(deck.Remove("c"));
  EXPECT_FALSE(deck.Remove("c"));
  EXPECT_THAT(deck.GetFlattenList(), ElementsAre("b", "b", "a"));

  // A clone has to be validated again before its state means anything.
  EXPECT_EQ(deck.Clone().deckState, UnValid);
  EXPECT_TRUE(deck.Equals({{{"a", 1}, {"b", 2}}, "back", "name"}));
  EXPECT_FALSE(deck.Equals({{{"a", 2}, {"b", 1}}, "back", "name"}));
  EXPECT_FALSE(deck.Equals({deck.cardItemIds, "back", "renamed"}));
  // The cards keep the order in which they were added, and the state is written as a number.
  EXPECT_EQ(ToJson(deck), R"({"CardItemIds":{"b":2,"a":1},"CardBackItemId":"back","DeckName":"name","DeckState":1})");

  Collection collection{{Deck{}, Deck{}}};
  // Index 5 is past the end of two decks, so the deck is appended at index 2 and no gap is filled.
  collection.UpdateDeck(deck, 5);
  EXPECT_TRUE(collection.decks.at(2).Equals(deck));
}

TEST(Stadium, DifferencesAreTheNewParts) {
  // "d" is the same on both sides and is left out; the other two are given with their new values.
  EXPECT_THAT((Stadium{"g", "d", "p"}.GetDifferences({"G", "d", "P"})), ElementsAre("G", "P"));
}

using PlayerMatchDataTest = RuntimeTest;

TEST_F(PlayerMatchDataTest, WhatIsMissingOrUnknownShowsTheDefault) {
  // Covers null, empty and absent members. The spelling `BALL` still fills the ball that is shown
  // below.
  const auto data =
      FromJson<PlayerMatchData>(R"({"avatar": null, "BALL": "BALL__GOLD", "cardBack": "", "Emotes": null})");
  EXPECT_FALSE(data.deck);
  EXPECT_EQ(data.cardBack, "");

  const auto own = data.GenerateCosmeticsSpriteData(true);
  EXPECT_EQ(own.avatarFullAvatar.id, "AVATAR_FULLAVATAR__DEFAULT0");
  EXPECT_EQ(own.ball.sprite, "cosmetics/BALL__GOLD");
  // The default emotes don't follow the slot numbers: slot 1 gets number 2 and slot 2 gets number
  // 0.
  EXPECT_EQ(own.emotes[1].id, "EMOTE__DEFAULT2");
  EXPECT_EQ(own.emotes[2].id, "EMOTE__DEFAULT0");
  EXPECT_EQ(own.cardBack.sprite, "cosmetics/CARDBACK__DEFAULT0");
  EXPECT_EQ(data.GenerateCosmeticsSpriteData(false).cardBack.sprite, "cosmetics/CARDBACK__DEFAULT0_opponent");
}

class PricesTest : public Test {
 protected:
  PricesTest() {
    // The entry must exist before `Fill`, which writes the rarity into it.
    cosmetics.cosmeticsDict.Add("rare", {});
    Fill(R"({"RarityConfig": {"BALL": {"Common_2": 103, "Rare_0": 100}},
             "ItemsConfig": {"rare": {"subRarity": "Rare_0", "itemRarity": 1, "itemType": "BALL"},
                             "z": {"subRarity": 2, "itemType": 7}, "a": {"subRarity": 2, "itemType": 7},
                             "unpriced": {"subRarity": "Epic_0", "itemType": "BALL"}},
             "BuyConfig": {"BALL": ["COIN", "TIFO", "GEM"]}, "SellConfig": {"BALL": [2]}})");
  }

  void Fill(std::string_view config) { prices.FillConfigs(RemoteConfig(Json::Parse(config)), &cosmetics); }

  CosmeticCardDictSo cosmetics;
  EconomyDefinitionGenerator prices;
};

TEST_F(PricesTest, OrdersItemsByPriceStepAndSetsTheirRarity) {
  // The order follows the rarity step, not the price: Common_2 costs 103 and still precedes Rare_0
  // at 100. "z" and "a" share a step and keep the order of the config.
  EXPECT_THAT(prices.GetTypeItems(eItemType::BALL), ElementsAre("z", "a", "rare", "unpriced"));
  EXPECT_THAT(prices.GetTypeItems(eItemType::EMOTE), IsEmpty());
  EXPECT_EQ(cosmetics.cosmeticsDict.at("rare").cardRarity, eCardRarity::Rare);
}

TEST_F(PricesTest, PricesOnlyWhatTheTablesAllow) {
  using enum eCurrency;
  EXPECT_EQ(prices.GetPrice("rare", true, COIN), 100);
  // Five TIFO stand for one COIN: 100 * 5 = 500. Selling "a" starts from 103 * 5 = 515, and a
  // quarter of that, 128.75, is cut to 128.
  EXPECT_EQ(prices.GetPrice("rare", true, TIFO), 500);
  EXPECT_EQ(prices.GetPrice("a", false, TIFO), 128);
  // Selling is listed for TIFO alone. "unpriced" has a step without a price, and "unknown" isn't
  // in the items at all.
  EXPECT_THROW(prices.GetPrice("rare", false, COIN), NoPriceError);
  EXPECT_THROW(prices.GetPrice("unpriced", true, COIN), NoPriceError);
  EXPECT_THROW(prices.GetPrice("unknown", true, COIN), NoPriceError);
  // GEM is listed for buying, so it passes that check and fails later, with a different exception.
  EXPECT_THROW(prices.GetPrice("rare", true, GEM), std::out_of_range);

  // A later fill replaces only the tables it has, up to the first that is malformed.
  EXPECT_THROW(Fill(R"({"RarityConfig": {"BALL": {"Rare_0": 10}}, "BuyConfig": 3})"), JsonError);
  Fill(R"({"SellConfig": {"BALL": ["COIN"]}, "BuyToSellFactor": 0.55})");
  // The price of 10 was taken from the fill that threw, before its malformed table was reached. 10
  // * 0.55 = 5.5 is cut to 5.
  EXPECT_EQ(prices.GetPrice("rare", false, COIN), 5);
}

TEST(Replies, MissingMembersKeepTheirDefaults) {
  const auto envelope = FromJson<CloudResponse<std::string>>(R"({"Status": 2})");
  EXPECT_EQ(envelope.status, eResponseStatus::Uncompleted);
  // The default status code isn't a success, so a reply that lacks one can't pass for a good
  // answer.
  EXPECT_EQ(envelope.statusCode, eStatusCode::Conflict);
  EXPECT_FALSE(envelope.data);
  EXPECT_EQ(FromJson<EndMatchResult>(R"({"Later": 1})").concedeId, -1);
}

TEST(Tokens, RanksMapToTiersAndTheHistoryKeepsTheLatestTen) {
  // Ranks count from zero: 2 is the third place, 3 opens the next tier, and 10 is already outside
  // the top ten.
  EXPECT_EQ(TokenDetails::IdFor("wins_bucket", 2), "LEADERBOARD_TOKEN_TOP3_WINS_BUCKET");
  EXPECT_EQ(TokenDetails::IdFor("wins_bucket", 3), "LEADERBOARD_TOKEN_TOP10_WINS_BUCKET");
  EXPECT_FALSE(TokenDetails::IdFor("wins_bucket", 10));

  LeaderboardRewardDetails board;
  for (int score = 0; score < 12; ++score) board.AddToken({"token", "board", "season", {}, 0, score});
  EXPECT_THAT(board.tokenHistory, SizeIs(10));
  // Of the scores 0 to 11 the two oldest are dropped; the front holds the oldest one left, 2.
  EXPECT_EQ(board.tokenHistory.front().score, 2);
}

}  // namespace
}  // namespace marma::testing
