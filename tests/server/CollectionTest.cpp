/*
 * Checks what players own, equip, build into decks and draw from packs, by calling the server's
 * functions and comparing holdings before and after. Change returns the difference in holdings
 * that the calls inside it made, so an empty result means that nothing was paid or given. It
 * doesn't show equipped items, which are read with Stored or MatchData. The tests act mostly as
 * ali, who already has the starter bundle, and use a fresh player or mona where an empty account
 * or a stranger is needed.
 */
#include "economy/records/CollectionReplies.h"
#include "server/economy/Equipment.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

using enum eStatusCode;

class CollectionTest : public EconomyTest {
 protected:
  Json Ask(const std::string& function, std::string_view arguments) {
    return Call(ali, "Module_Collection/" + function, arguments);
  }

  // Returns the reply unchecked, so a test that relies on the deck being saved has to notice a
  // refusal itself.
  Json Save(const Deck& deck, int index) {
    return Ask("UpdateCollection", Json::Object({{"deck", deck}, {"deckIndex", index}}).Dump());
  }

  // Builds the data directly in a transaction and not through a request, with the fallback to
  // another deck included.
  PlayerMatchData MatchData(int deckIndex) {
    return server.Transact([&](auto& db) { return server::BuildPlayerMatchData(economy, db, ali.id, deckIndex); });
  }
};

TEST_F(CollectionTest, ANewPlayerHasNothingAndIsSetUpOnlyByThemselvesAndOnce) {
  const TestPlayer player = server.NewPlayer();
  const auto setUp = [&](const std::string& id) {
    return Send(player, "Module_Collection/InitializeNewPlayer", Json::Object({{"playerId", id}}).Dump()).status;
  };
  // A player who names someone else's id is refused, and gets nothing for their own account
  // either.
  EXPECT_EQ(setUp(mona.id), 403);
  EXPECT_THAT(HoldingsOf(player), IsEmpty());

  EXPECT_EQ(setUp(player.id), 200);
  // Repeating the call succeeds but adds nothing: the holdings below are still 500 coins and not
  // 1000.
  EXPECT_EQ(setUp(player.id), 200);
  EXPECT_EQ(HoldingsOf(player), (Holdings{{"COIN", 500}, {"GEM", 30}, {"TIFO", 400}, {"TICKET", 5}}));
  EXPECT_EQ(Stored(player, "InitPlayerVersion"), 1);
  EXPECT_TRUE(Stored(player, "StarterBundleClaimed").IsNull());
  EXPECT_EQ(Stored(player, "Avatar").As<Avatar>(JsonMode::Strict).fullAvatar, "AVATAR_FULLAVATAR__DEFAULT0");
  EXPECT_EQ(Stored(player, "Stadium").As<Stadium>(JsonMode::Strict), Stadium::Default());
  EXPECT_EQ(Stored(player, "Ball"), "BALL__DEFAULT0");
  EXPECT_THAT(Stored(player, "Emotes").AsArray(), SizeIs(2));
}

TEST_F(CollectionTest, TheStarterBundleIsAPlayableDeckAndAPackOnce) {
  const auto deck = Stored(ali, "Deck_0").As<Deck>(JsonMode::Strict);
  EXPECT_EQ(deck.deckState, eDeckState::Completed);
  // Compares pairs of item and count, so ali must hold exactly as many copies of each card as the
  // deck uses.
  EXPECT_THAT(HoldingsOf(ali), IsSupersetOf(Holdings(deck.cardItemIds.begin(), deck.cardItemIds.end())));
  EXPECT_THAT(HoldingsOf(ali), Contains(Pair("PACK__BRONZE", 1)));
  EXPECT_TRUE(Stored(ali, "StarterBundleClaimed").IsObject());

  const auto claim = [](const TestPlayer& player, const char* purchase, const char* avatar) {
    const auto arguments =
        Json::Object({{"purchaseId", purchase}, {"avatar", ItemId(eItemType::AVATAR_FULLAVATAR, avatar)}});
    return Send(player, "Module_Collection/StarterBundleV2", arguments.Dump()).status;
  };
  // A second claim is answered with 200 but gives nothing, and the avatar stays DEFAULT1 although
  // DEFAULT0 was asked for.
  EXPECT_THAT(Change(ali, [&] { EXPECT_EQ(claim(ali, "STARTER_TACTICAL", "DEFAULT0"), 200); }), IsEmpty());
  EXPECT_EQ(Stored(ali, "Avatar")["FullAvatar"], "AVATAR_FULLAVATAR__DEFAULT1");

  const TestPlayer cheat = server.NewPlayer();
  // One claim names a purchase that is no starter bundle and the other an avatar that isn't
  // offered with one. Each is refused before anything is given.
  EXPECT_EQ(claim(cheat, "COINS_HUGE", "DEFAULT0"), 400);
  EXPECT_EQ(claim(cheat, "STARTER_TACTICAL", "LION"), 400);
  EXPECT_THAT(HoldingsOf(cheat), IsEmpty());
}

TEST_F(CollectionTest, BuysAndCraftsAtTheTablesPrices) {
  const auto change = Change(ali, [&] {
    EXPECT_THAT(Ask("BuyItem", R"({"playerItemId": "BALL__RETRO", "currencyId": "COIN"})"), Succeeds());
    // Eight blueprints at 50 use up the 400 TIFO. With the three given below that makes eleven, of
    // which the card takes ten and leaves the one in the expected change.
    for (int i = 0; i < 8; ++i) Ask("BuyItem", R"({"playerItemId": "BLUEPRINT__K2", "currencyId": "TIFO"})");
    Give(ali, {{"BLUEPRINT__K2", 3}});
    const Json crafted = Ask(
        "ConvertToCard", R"({"blueprintPlayerItemId": "BLUEPRINT__K2", "requestedPlayerItemId": "CARD_ACTION__K2"})");
    EXPECT_EQ(crafted["Data"]["card"], "CARD_ACTION__K2");
  });
  EXPECT_EQ(
      change,
      (Holdings{{"COIN", -120}, {"BALL__RETRO", 1}, {"TIFO", -400}, {"BLUEPRINT__K2", 1}, {"CARD_ACTION__K2", 1}}));
}

TEST_F(CollectionTest, WhatIsRefusedChangesNothing) {
  // A1 has the ten blueprints a card takes, so its case fails only for asking for another card,
  // while A2 is one short. The ball is owned already, which makes buying it again a conflict.
  Give(ali, {{"BLUEPRINT__A1", 10}, {"BLUEPRINT__A2", 9}, {"BALL__RETRO", 1}});
  const std::tuple<const char*, const char*, eStatusCode> kCases[] = {
      {"BuyItem", R"({"playerItemId": "BALL__GOLD", "currencyId": "COIN"})", NotEnoughResources},
      {"BuyItem", R"({"playerItemId": "BALL__RETRO", "currencyId": "COIN"})", Conflict},
      {"BuyItem", R"({"playerItemId": "BALL__BEACH", "currencyId": "TICKET"})", EconomyConfigError},
      {"BuyItem", R"({"playerItemId": "BALL__DEFAULT0", "currencyId": "COIN"})", EconomyConfigError},
      {"BuyItem", R"({"playerItemId": "CARD_ACTION__A6", "currencyId": "TIFO"})", EconomyConfigError},
      {"BuyItem", R"({"playerItemId": "PACK__GOLD", "currencyId": "COIN"})", EconomyConfigError},
      {"ConvertToCard", R"({"blueprintPlayerItemId": "BLUEPRINT__A1", "requestedPlayerItemId": "CARD_ACTION__A6"})",
       EconomyConfigError},
      {"ConvertToCard", R"({"blueprintPlayerItemId": "BLUEPRINT__A2", "requestedPlayerItemId": "CARD_ACTION__A2"})",
       NotEnoughResources},
      {"DissolveItems", R"({"dissolvedItemsCountDict": {"BLUEPRINT__A1": -5, "BLUEPRINT__A2": 10, "COIN": 1}})",
       Conflict},
      {"UpdateBall", R"({"ball": "BALL__GOLD"})", NotEnoughResources},
      {"UpdateBall", R"({"ball": "CARDBACK__DEFAULT0"})", NotEnoughResources},
      {"UpdateAvatar", R"({"avatar": {"FullAvatar": "AVATAR_FULLAVATAR__LION"}})", NotEnoughResources},
      {"UpdateStadium", R"({"stadium": {"Graveyard": "STADIUM_GRAVEYARD__DEFAULT0"}})", NotEnoughResources},
      {"UpdateEmotes", R"({"emotesList": ["EMOTE__DEFAULT1", "EMOTE__KING"]})", NotEnoughResources},
      {"UpdateEmotes",
       R"({"emotesList": ["EMOTE__DEFAULT1", "EMOTE__DEFAULT1", "EMOTE__DEFAULT2", "EMOTE__DEFAULT2"]})", Error},
  };
  // Holdings don't tell what is equipped, so the loadout is kept here and compared after all the
  // refusals.
  const Json equipped = MatchData(0);
  for (const auto& [function, arguments, code] : kCases) {
    EXPECT_THAT(Change(ali, [&] { EXPECT_THAT(Ask(function, arguments), FailsWith(code)) << arguments; }), IsEmpty());
  }
  EXPECT_EQ(Json(MatchData(0)), equipped);
}

TEST_F(CollectionTest, DissolvingSparesDefaultsAndWhatIsInUse) {
  // ali's starter deck has two A1, so this makes three. Both decks use two, yet one can be
  // dissolved: the need is that of the deck using the most, not the sum of the decks.
  Give(ali, {{"BALL__RETRO", 2}, {"EMOTE__LAUGH", 1}, {"CARDBACK__KIT", 1}, {"CARD_ACTION__A1", 1}});
  Ask("UpdateBall", R"({"ball": "BALL__RETRO"})");
  Ask("UpdateEmotes", R"({"emotesList": ["EMOTE__LAUGH"]})");
  Save({{{"CARD_ACTION__A1", 2}}, "CARDBACK__KIT"}, 1);

  const auto change = Change(ali, [&] {
    // Items that can't be spared don't fail the request. They are listed in Item1, and Item2 is
    // the TIFO paid for the rest.
    const Json reply = Ask("DissolveItems", R"({"dissolvedItemsCountDict": {"BALL__RETRO": 1, "CARD_ACTION__A1": 1,
        "BALL__DEFAULT0": 1, "CARDBACK__KIT": 1, "CARD_ACTION__A2": 1, "EMOTE__LAUGH": 1}})");
    EXPECT_THAT(reply, Succeeds());
    EXPECT_EQ(
        reply["Data"],
        Json::Parse(
            R"({"Item1": ["BALL__DEFAULT0", "CARDBACK__KIT", "CARD_ACTION__A2", "EMOTE__LAUGH"], "Item2": 275})"));
    // One ball was spare and is gone. The other is in use, and a request with nothing else to
    // dissolve fails.
    EXPECT_THAT(Ask("DissolveItems", R"({"dissolvedItemsCountDict": {"BALL__RETRO": 1}})"), FailsWith(Conflict));
  });
  EXPECT_EQ(change, (Holdings{{"TIFO", 275}, {"BALL__RETRO", -1}, {"CARD_ACTION__A1", -1}}));
}

TEST_F(CollectionTest, DecksAreCheckedRebuiltAndLeaveNoGap) {
  Give(ali, {{"CARD_ACTION__A1", 5}, {"BLUEPRINT__A1", 1}});
  const std::string back = "CARDBACK__DEFAULT0";
  // Each deck breaks one rule. ali holds more than three A1, so that deck is refused for its
  // number of copies and not for want of cards.
  for (const Deck& deck : {Deck{{{"CARD_ACTION__K10", 1}}, back}, Deck{{{"CARD_ACTION__A1", 3}}, back},
                           Deck{{{"CARD_ACTION__A1", -1}}, back}, Deck{{{"BLUEPRINT__A1", 1}}, back},
                           Deck{{}, "CARDBACK__ROYAL"}, Deck{{}, back, std::string(65, 'x')},
                           Deck{{}, back, "الدكة\n1"}, Deck{{}, back, "\u202eالدكة"}, Deck{{}, back, "الدكة\u2028"}}) {
    EXPECT_EQ(Save(deck, 1)["Status"], 1) << ToJson(deck);
  }
  // Nor anything that turns the text or hides in it, a mark too many on a letter, or a noncharacter.
  for (const std::string name : {"دكة الهجوم \u200f4-3-3", "\u061cالدكة", "الد\u200dكة", "\ufeffالدكة", "الدكة\u200b",
                                 "\u0628\u064e\u0651\u064e\u0651\u064e", "الدكة\uffff"}) {
    EXPECT_THAT(Save({{}, back, name}, 0), FailsWith(Error)) << name;
  }
  // Just outside the valid indexes, which are 0 to 2.
  for (const int index : {-1, 3}) EXPECT_THAT(Save({{}, back}, index), FailsWith(Error));
  // Spaces, harakat and emoji are welcome.
  EXPECT_THAT(Save({{}, back, "دكة الهجوم 4-3-3"}, 0), Succeeds());
  EXPECT_THAT(Save({{}, back, "الدُّكَّة \U0001f468\u200d\U0001f469\u200d\U0001f467"}, 0), Succeeds());

  // The deck is sent for index 2 while Deck_1 is still free, as the saves to index 1 were all
  // refused. It is stored as Deck_1, so that the decks stay without a gap, and its two cards make
  // it UnCompleted.
  EXPECT_THAT(Ask("UpdateCollection", R"({"deckIndex": 2, "deck": {"CardItemIds": {"CARD_ACTION__A1": 2},
      "CardBackItemId": "CARDBACK__DEFAULT0", "DeckState": 1, "Smuggled": true}})"),
              Succeeds());
  EXPECT_EQ(Stored(ali, "Deck_1").As<Deck>(JsonMode::Strict).deckState, eDeckState::UnCompleted);
  EXPECT_TRUE(Stored(ali, "Deck_2").IsNull());
}

TEST_F(CollectionTest, MatchDataHoldsTheLoadoutAndAlwaysAPlayableDeck) {
  Give(ali, {{"AVATAR_FULLAVATAR__LION", 1}, {"STADIUM_DECK__GOLD", 1}, {"CARDBACK__KIT", 1}});
  ali.Ok("PUT", "/v1/auth/name", Json::Object({{"name", "Ali"}}));
  // The hair and the hat must be dropped: the match data below has the owned full avatar alone.
  Ask("UpdateAvatar", R"({"avatar": {"FullAvatar": "AVATAR_FULLAVATAR__LION", "Hair": "not owned", "Hat": 1}})");
  auto stadium = Stadium::Default();
  stadium.deck = "STADIUM_DECK__GOLD";
  Ask("UpdateStadium", Json::Object({{"stadium", stadium}}).Dump());
  auto deck = Stored(ali, "Deck_0").As<Deck>();
  deck.cardBackItemDataId = "CARDBACK__KIT";
  Save(deck, 1);
  // An empty deck can be saved but not played, which the last check needs.
  Save({{}, "CARDBACK__KIT"}, 2);

  const PlayerMatchData data = MatchData(1);
  EXPECT_EQ(data.playerName, "Ali");
  EXPECT_EQ(data.avatar, Avatar{"AVATAR_FULLAVATAR__LION"});
  EXPECT_EQ(data.stadium, stadium);
  EXPECT_EQ(data.cardBack, "CARDBACK__KIT");
  // The deck is laid out card by card, with the second copy listed again and the ids without their
  // CARD_ACTION__ prefix.
  EXPECT_THAT(*data.deck, AllOf(SizeIs(14), Contains("A1").Times(2)));
  // Deck 2 is empty and the other two indexes don't exist. All three fall back to deck 0.
  for (const int unplayable : {2, 3, -1}) EXPECT_EQ(MatchData(unplayable).deckIndex, 0);
}

TEST_F(CollectionTest, APackOpensOnceForItsOwnerAndKeepsItsOdds) {
  const auto open = [](const TestPlayer& player, const std::string& id) {
    return player.Call("Module_PackOpening", "OpenPack", Json::Object({{"packId", id}}));
  };
  const std::string first = IdOfPack(ali);
  // Neither another player's pack nor the name of an item opens anything, and the refusal doesn't
  // tell the cases apart.
  for (const std::string& id : {first, std::string("PACK__BRONZE"), std::string("CARD_ACTION__A1")}) {
    EXPECT_THAT(open(mona, id), FailsWith(NotEnoughResources));
  }
  EXPECT_THAT(open(ali, first), Succeeds());
  EXPECT_THAT(open(ali, first), FailsWith(NotEnoughResources));

  for (int pack = 0; pack < 10; ++pack) {
    Give(ali, {{"PACK__GOLD", 1}});
    PackContents contents;
    // The bronze pack has been opened by now, so the gold one just given is the pack that IdOfPack
    // finds.
    const auto change = Change(ali, [&] { contents = open(ali, IdOfPack(ali))["Data"].As<PackContents>(); });
    // The contents are random, so ten packs are opened and each must have a card first, an epic
    // one last, and two extras that are neither cards nor blueprints.
    ASSERT_THAT(contents.item1,
                ElementsAre(StartsWith("CARD_ACTION__"), _, AnyOfArray(economy.cardPool.at(eCardRarity::Epic))));
    ASSERT_THAT(contents.item2, AllOf(SizeIs(2), Each(Not(AnyOf(StartsWith("CARD_ACTION"), StartsWith("BLUEPRINT"))))));
    // Adds up what the reply claims, counting an item twice if it was drawn twice, and starts with
    // the pack used. The holdings must have changed by exactly that.
    Holdings told{{"PACK__GOLD", -1}};
    for (const auto* items : {&contents.item1, &contents.item2}) {
      for (const std::string& item : *items) ++told[item];
    }
    EXPECT_EQ(change, told);
  }
}

}  // namespace
}  // namespace marma::testing
