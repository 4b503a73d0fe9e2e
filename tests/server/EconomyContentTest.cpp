/*
 * Loads the shipped server content and holds it against the game's own catalogues of cards,
 * cosmetics, icons and shop pictures. The checks go both ways where they can: what the game has
 * must be priced, and what is priced or given must exist and have a picture. One test looks for
 * chains of trades that end with more than they began with, and the last damages copies of the
 * content to see that the server refuses to start.
 */
#include "economy/records/CollectionReplies.h"
#include "economy/records/ShopLayout.h"
#include "economy/records/TokenDetails.h"
#include "rules/CardsSosList.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

using enum eItemType;

/// The shipped economy, held against the game's own catalogues.
class EconomyContentTest : public RuntimeTest {
 protected:
  static bool Exists(const Picture& picture) {
    return std::filesystem::exists(ContentPath("game/art/" + picture + ".svg"));
  }

  // The order of these three matters: the economy is built from the content, and prices refers to
  // a part of the economy.
  const server::Content content{ContentPath("server")};
  const server::EconomyContent economy{content};
  const EconomyDefinitionGenerator& prices = economy.prices;
};

TEST_F(EconomyContentTest, PricesEveryCardAndCosmeticOfTheGameAndNothingElse) {
  std::map<std::string, eCardRarity> catalogued;
  for (const auto& [cardId, card] : MasterManagerSO::cardsSOsList().cardSoDictionary) {
    // Each card counts twice, as the card itself and as its blueprint, both with the card's
    // rarity.
    for (const eItemType type : {CARD_ACTION, BLUEPRINT}) catalogued[ItemId(type, card.name)] = card.cardRarity;
    EXPECT_EQ(economy.deckLimits.cardTypes.at(ItemId(CARD_ACTION, card.name)), card.cardRarity);
    EXPECT_TRUE(prices.FindPrice(ItemId(BLUEPRINT, card.name), true, eCurrency::TIFO));
  }
  for (const auto& [id, cosmetic] : MasterManagerSO::cosmeticSosDict().cosmeticsDict) {
    // Packs are checked against the list of packs, and default items are left out. Neither enters
    // the map, so a price for one of them would make the comparison below fail.
    if (ItemTypeOf(id) == PACK) {
      EXPECT_TRUE(economy.packs.contains(id)) << id;
    } else if (!ItemNameOf(id).starts_with("DEFAULT")) {
      catalogued[id] = cosmetic.cardRarity;
      EXPECT_TRUE(prices.FindPrice(id, true, eCurrency::COIN)) << id;
    }
  }

  std::map<std::string, eCardRarity> priced;
  for (const auto& [id, item] : prices.ItemsConfig()) {
    priced[id] = item.itemRarity;
    EXPECT_THAT(NameOf(item.subRarity), StartsWith(std::string(NameOf(item.itemRarity)))) << id;
    // With false the price is what a player gets for giving the item up. With true, as above, it
    // is what the item costs.
    EXPECT_GT(prices.GetPrice(id, false, eCurrency::TIFO), 0);
  }
  // Comparing whole maps finds an item without a price, a price without an item and a differing
  // rarity in one go.
  EXPECT_EQ(priced, catalogued);
  for (const auto& [type, free] : DefaultItems()) EXPECT_THAT(prices.GetTypeItems(type), SizeIs(Ge(4)));
  for (const auto& [id, odds] : economy.packs)
    EXPECT_TRUE(MasterManagerSO::cosmeticSosDict().cosmeticsDict.ContainsKey(id));
}

TEST_F(EconomyContentTest, TheGameCanShowEveryOfferAndGift) {
  const auto& icons = MasterManagerSO::IconsSO().iconsDictionary;
  // The picture depends on the amount: icons are keyed by threshold, and the first threshold has
  // to reach the amount given.
  const auto expectPictured = [&](const std::vector<ItemQuantity>& rewards) {
    for (const auto& [id, amount] : rewards) {
      const auto look = economy.catalogue.GetItem(id)->customData.As<ShopGiftLook>();
      ASSERT_FALSE(look.icons.empty()) << id;
      EXPECT_GE(look.icons.begin()->first, amount);
      for (const auto& [threshold, icon] : look.icons) EXPECT_TRUE(Exists(icons.at(icon))) << icon;
      EXPECT_TRUE(Exists(MasterManagerSO::ShopSO().spritesDictionary.at(look.effect)));
    }
  };
  for (const auto& category : content.Config<ShopLayout>("Shop_Config").categories) {
    for (const auto& item : category.items) {
      for (const std::string& id : item.purchaseIds) {
        const auto* inGame = economy.catalogue.GetVirtualPurchase(id);
        const auto* forMoney = economy.catalogue.GetRealMoneyPurchase(id);
        // An id may be in either list, but it must be in the one that the shop item's type calls
        // for. This also makes sure that the next line has a purchase to read.
        ASSERT_TRUE(item.Type() == PurchaseType::RealPurchase ? forMoney != nullptr : inGame != nullptr) << id;
        expectPictured(forMoney ? forMoney->rewards : inGame->rewards);
      }
    }
  }

  for (const auto& day : economy.calendar.dailyRewards) EXPECT_TRUE(Exists(day.spriteAddress)) << day.spriteAddress;
  for (const auto* sets : {&economy.objectives.daily, &economy.objectives.weekly}) {
    // The objectives come in sets, which join flattens, so the gift of each one is looked up.
    for (const auto& objective : *sets | std::views::join) EXPECT_TRUE(Exists(icons.at(objective.gift.id)));
  }
  for (int rank = 0; rank < 10; ++rank) {
    const std::string token = *TokenDetails::IdFor(kRewardedLeaderboard, rank);
    const auto* purchase = economy.catalogue.GetVirtualPurchase(TokenDetails::RewardPurchaseId(token));
    ASSERT_TRUE(purchase) << token;
    // The token won for a rank must be what its reward purchase takes as first cost, or it could
    // not be exchanged.
    EXPECT_EQ(purchase->costs.at(0).id, token);
  }
}

// Every trade is a rate from one thing to another. Rates that multiply to 1 or more around a cycle would be a mint.
TEST_F(EconomyContentTest, NoCycleOfBuyingCraftingAndDissolvingMakesAProfit) {
  // Giving `cost` of `from` brings everything in `yield`. Buying, selling, crafting and opening
  // packs all fit this form.
  struct Trade {
    std::string from;
    double cost;
    std::vector<ItemQuantity> yield;
  };
  std::vector<Trade> trades;
  // Counts the first cost alone. Any further cost would make the trade dearer, so leaving it out
  // can't hide a profit.
  for (const auto& [id, costs, rewards] : economy.catalogue.virtualPurchases)
    trades.push_back({costs.at(0).id, 1.0 * costs[0].amount, rewards});
  for (const auto& [id, item] : prices.ItemsConfig()) {
    for (const eCurrency currency : {eCurrency::COIN, eCurrency::TIFO}) {
      const std::string money(NameOf(currency));
      // Buying turns the price into one item, and the next line turns one item back into money.
      if (const auto price = prices.FindPrice(id, true, currency)) trades.push_back({money, 1.0 * *price, {{id, 1}}});
      if (const auto price = prices.FindPrice(id, false, currency)) trades.push_back({id, 1, {{money, *price}}});
    }
    // Crafting uses up kBlueprintsPerCard blueprints for one card of the same name.
    if (item.itemType == BLUEPRINT)
      trades.push_back({id, kBlueprintsPerCard, {{ItemId(CARD_ACTION, ItemNameOf(id)), 1}}});
    // At its luckiest a pack is five of any one item.
    for (const auto& [pack, odds] : economy.packs) trades.push_back({pack, 1, {{id, 5}}});
  }

  for (const eCurrency currency : EnumValues<eCurrency>()) {
    const std::string start(NameOf(currency));
    // The most of the starting currency that one of each thing can be turned into.
    std::map<std::string, double> worth{{start, 1}};
    // Each round carries worth back over at least one more trade, so ten rounds cover chains of up
    // to ten.
    for (int step = 0; step < 10; ++step) {
      for (const auto& [from, cost, yield] : trades) {
        double gained = 0;
        // An item that costs 100 and sells for 40 is worth 40, so buying it gains 40 / 100 = 0.4
        // per coin, which passes. Sold for 100 it would gain 1 and fail. A thing not yet reached
        // counts as 0.
        for (const auto& [id, amount] : yield) gained += amount * worth[id] / cost;
        ASSERT_TRUE(from != start || gained < 1) << start << " by way of " << yield.at(0).id;
        worth[from] = std::max(worth[from], gained);
      }
    }
  }
}

TEST_F(EconomyContentTest, ContentThatWouldBreakTheEconomyStopsTheStart) {
  // A file, a piece of its text and what replaces it. Each edit is tried by itself.
  const std::array<std::string, 3> kEdits[] = {
      {"economy/catalogue.json", R"("costs": [{"id": "COIN", "amount": 250}])", R"("costs": [])"},
      {"economy/catalogue.json", R"("id": "TICKET", "amount": 1)", R"("id": "TIKET", "amount": 1)"},
      {"economy/starter.json", R"("CARD_ACTION__A6": 1)", R"("CARD_ACTION__A6": 2)"},
      {"economy/daily-rewards.json", R"("items": [])", R"("items": [{"rewardId": "PACK__GOLD", "amount": 1}])"},
      {"economy/packs.json", R"("Epic": 100)", R"("Epic": 0)"},
      {"remote-config/Default_Match.json", R"("WinBase": 60)", R"("WinBase": 85)"},
  };
  for (const auto& [file, before, after] : kEdits) {
    // A fresh copy for each edit, so that no error can come from an earlier one and the shipped
    // content stays untouched.
    const TemporaryFolder folder;
    std::filesystem::copy(ContentPath("server"), folder.Path(), std::filesystem::copy_options::recursive);
    std::string text = ReadFile(folder.Path() / file);
    // If the text to replace is no longer in the file, find gives npos and replace throws, so an
    // outdated edit fails the test and doesn't pass unnoticed.
    WriteFileAtomically(folder.Path() / file, text.replace(text.find(before), before.size(), after));
    // The error has to name the edited file, which tells this refusal apart from one over some
    // other file.
    EXPECT_THAT([&] { TestServer([&](auto& options) { options.content = folder.Path(); }); },
                ThrowsMessage<server::ContentError>(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace marma::testing
