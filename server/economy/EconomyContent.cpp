/*
 * Loads the tables of the economy at the start and throws a `ContentError` at the first fault
 * found. The constructor reads the plain files in its initialisers, then fills the prices, and
 * from those derives the pools that packs draw from and the terms of each match. The checks run
 * last because they compare tables with one another: packs with the pools, gifts with the
 * catalogue and prices, starter decks with the deck limits. Code that uses the finished tables,
 * such as `Account`, leans on these checks and does not repeat them.
 */
#include "server/economy/EconomyContent.h"

#include <set>

namespace marma::server {
namespace {

// What the game assumes when the remote configuration does not say.
constexpr int kDefaultAdsPerDay = 5;
constexpr int kDefaultCoinsPerAd = 500;

constexpr auto kCatalogueFile = "economy/catalogue.json";
constexpr auto kTicketsFile = "economy/tickets.json";
constexpr auto kSettlementFile = "economy/settlement.json";
constexpr auto kPacksFile = "economy/packs.json";
constexpr auto kStarterFile = "economy/starter.json";
constexpr auto kCalendarFile = "economy/daily-rewards.json";
constexpr auto kObjectivesFile = "economy/objectives.json";

// `fault` is an argument, so its text is put together even when the condition holds.
void Require(bool holds, const std::string& file, const std::string& fault) {
  if (!holds) throw ContentError(file, fault);
}

// Accepts ids from the catalogue or the item configuration. Duplicates are refused because
// `Account::Pay` compares each cost on its own: with 100 held, two costs of 60 would both pass and
// leave -20. `seen` lasts for one list, so an id may be both a cost and a reward.
void CheckQuantities(const EconomyContent& economy, const std::vector<ItemQuantity>& quantities,
                     const std::string& file) {
  std::set<std::string> seen;
  for (const auto& [id, amount] : quantities) {
    Require(economy.catalogue.GetItem(id) || economy.prices.ItemsConfig().ContainsKey(id), file, "unknown item " + id);
    Require(amount > 0, file, "the amount of " + id + " must be positive");
    Require(seen.insert(id).second, file, id + " is listed twice");
  }
}

// Makes sure that every currency the code names exists, and that each inventory item is of a kind
// that the server knows how to handle.
void CheckCatalogue(const EconomyContent& economy) {
  for (const eCurrency currency : EnumValues<eCurrency>()) {
    Require(economy.IsCurrency(NameOf(currency)), kCatalogueFile, fmt::format("the currency {0} is missing", currency));
  }
  for (const auto& item : economy.catalogue.inventoryItems) {
    Require(economy.packs.contains(item.id) || IsLeaderboardToken(item.id), kCatalogueFile,
            item.id + " is neither a pack with odds nor a leaderboard token");
  }
  for (const auto& purchase : economy.catalogue.virtualPurchases) {
    Require(!purchase.costs.empty(), kCatalogueFile, purchase.id + " costs nothing");
    CheckQuantities(economy, purchase.costs, kCatalogueFile);
    CheckQuantities(economy, purchase.rewards, kCatalogueFile);
    // A card or cosmetic may be in use, which only dissolving looks at.
    for (const auto& cost : purchase.costs) {
      // Narrower than `CheckQuantities`, which also lets through ids that only the item
      // configuration has.
      Require(economy.catalogue.GetItem(cost.id), kCatalogueFile, purchase.id + " cannot cost " + cost.id);
    }
  }
  for (const auto& purchase : economy.catalogue.realMoneyPurchases)
    CheckQuantities(economy, purchase.rewards, kCatalogueFile);
}

void CheckPrices(const EconomyContent& economy) {
  const auto& prices = economy.prices;
  // At a factor of 1, buying and selling back would be free, and above it a player could make
  // money by repeating it.
  Require(prices.BuyToSellFactor() >= 0 && prices.BuyToSellFactor() < 1, "remote-config/BuyToSellFactor.json",
          "selling must fetch less than buying costs");
  for (const auto& [id, item] : prices.ItemsConfig()) {
    // An id without a known type gives an empty optional, which equals no type, so it fails as
    // well. `Account::AddItems` dereferences that type without asking again.
    Require(ItemTypeOf(id) == item.itemType && !IsDefaultItem(id), "remote-config/ItemsConfig.json",
            id + " is free or not of its type");
    for (const eCurrency currency : {eCurrency::COIN, eCurrency::TIFO}) {
      // An item need not have a price in both currencies: a missing one counts as 1 and passes,
      // while a price of 0 or less stops the start.
      Require(prices.FindPrice(id, true, currency).value_or(1) > 0, "remote-config/RarityConfig.json",
              id + " costs nothing");
    }
  }
}

// Checks the weights for one item of a pack. Weights of 90, 10 and 0 add up to 100, and the rarity
// with 0 may be missing from the pool. A positive weight needs an item to draw, and a pool has an
// entry for a rarity only once an item was put there, so `contains` is enough.
void CheckOdds(const std::string& pack, const PackOdds::Weights& weights, const EconomyContent::ItemsByRarity& pool) {
  int total = 0;
  for (const auto& [rarity, weight] : weights) {
    Require(weight == 0 || (weight > 0 && pool.contains(rarity)), kPacksFile,
            fmt::format("{0} cannot hold a {1} item", pack, rarity));
    total += weight;
  }
  // A total of 0, as from an empty table, would leave nothing to draw.
  Require(total > 0, kPacksFile, pack + " has an item without odds");
}

void CheckPacks(const EconomyContent& economy) {
  for (const auto& [id, odds] : economy.packs) {
    Require(ItemTypeOf(id) == eItemType::PACK, kPacksFile, id + " is not the id of a pack");
    for (const auto& weights : odds.cards) CheckOdds(id, weights, economy.cardPool);
    for (const auto& weights : odds.cosmetics) CheckOdds(id, weights, economy.cosmeticPool);
  }
}

void CheckStarterKit(const EconomyContent& economy) {
  CheckQuantities(economy, economy.starter.gifts, kStarterFile);
  CheckQuantities(economy, economy.starter.bundleGifts, kStarterFile);
  Require(!economy.starter.decks.empty(), kStarterFile, "there is no starter deck");
  for (const auto& [id, deck] : economy.starter.decks) {
    // The cards are the keys of a dictionary and cannot repeat, so each is checked as a list of
    // its own for a known id and a positive count.
    for (const auto& [card, copies] : deck.cards) CheckQuantities(economy, {{card, copies}}, kStarterFile);
    Require(economy.DeckOf(deck).deckState == eDeckState::Completed, kStarterFile, id + " cannot be played");
  }
}

void CheckCalendar(const EconomyContent& economy) {
  const auto& calendar = economy.calendar;
  // The sizes are compared so that each day up to `totalDays` has an entry.
  Require(calendar.totalDays > 0 && calendar.totalDays == std::ssize(calendar.dailyRewards), kCalendarFile,
          "totalDays must be the number of days");
  Require(calendar.resetAfterTime.ConvertResetAfterTimeToTimeSpan() > 0s, kCalendarFile,
          "resetAfterTime must be positive");
  for (const auto& day : calendar.dailyRewards) {
    // Also guards the next line: with exactly one reward in the two lists, the one chosen there
    // has a front.
    Require(day.currencies.size() + day.items.size() == 1, kCalendarFile, "a day has exactly one reward");
    const auto& [id, amount] = day.items.empty() ? day.currencies.front() : day.items.front();
    // Compares two answers that must agree: the id is a currency, and the reward came from the
    // list of currencies. A currency among the items gives true against false and fails.
    Require(economy.IsCurrency(id) == day.items.empty(), kCalendarFile, id + " is in the wrong list");
    CheckQuantities(economy, {{id, amount}}, kCalendarFile);
  }
}

void CheckObjectives(const EconomyContent& economy, const std::vector<ObjectiveRotation::Set>& sets) {
  // The rotation takes a set for each day and week, and an empty list has none to take.
  Require(!sets.empty(), kObjectivesFile, "both the daily and the weekly list need a set");
  for (const auto& objective : sets | std::views::join) {
    Require(objective.target > 0, kObjectivesFile, "a target must be positive");
    CheckQuantities(economy, {objective.gift}, kObjectivesFile);
  }
}

// Sorts the reward bases of one match configuration into currencies and leaderboards. An id that
// is neither is refused, so a misspelt one cannot quietly pay nothing.
MatchTerms ReadTerms(const Content& content, const EconomyContent& economy, const std::string& key) {
  const std::string file = "remote-config/" + key + ".json";
  const auto config = content.Config<MatchConfig>(key);
  MatchTerms terms;
  for (const auto& [id, bases] : config.matchRewardConfig.rewardConfigs) {
    const bool isCurrency = economy.IsCurrency(id);
    Require(isCurrency || std::ranges::count(config.leaderboardIds, id) > 0, file,
            id + " is neither a currency nor one of the match's leaderboards");
    (isCurrency ? terms.currencies : terms.leaderboards).emplace(id, bases);
  }
  // The other direction of the check above. Together they leave exactly the match's leaderboards
  // in `terms.leaderboards`, each with its bases.
  for (const auto& id : config.leaderboardIds)
    Require(terms.leaderboards.contains(id), file, id + " has no reward bases");
  return terms;
}

// Covers a setting of 0 or below, which gets the fallback just as a missing one that reads as 0
// would.
int PositiveOr(int value, int fallback) {
  return value > 0 ? value : fallback;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// That does no harm, as each initialiser reads only `content` and none looks at another member.
EconomyContent::EconomyContent(const Content& content)
    : catalogue(content.Read<EconomyConfiguration>(kCatalogueFile)),
      deckLimits(content.Config<DeckConfig>("DeckConfig")),
      tickets(content.Read<TicketRules>(kTicketsFile)),
      settlement(content.Read<SettlementRules>(kSettlementFile)),
      packs(content.Read<decltype(packs)>(kPacksFile)),
      starter(content.Read<StarterKit>(kStarterFile)),
      calendar(content.Read<DailyRewardsConfig>(kCalendarFile)),
      objectives(content.Read<ObjectiveRotation>(kObjectivesFile)) {
  const RemoteConfig config(content.AllConfig());
  try {
    // The prices come from the configuration as a whole, not through `Content::Read`, so a JSON
    // error has to be turned into a `ContentError` here.
    prices.FillConfigs(config);
  } catch (const JsonError& error) {
    throw ContentError("remote-config", error.what());
  }
  adsPerDay = PositiveOr(config.GetInt("RewardedAd_Limit"), kDefaultAdsPerDay);
  coinsPerAd = PositiveOr(config.GetInt("rewardedAd_Coin_Reward"), kDefaultCoinsPerAd);

  // Sorts the priced items by rarity for the packs. Blueprints are left out, so no pack can draw
  // one; action cards go to one pool and all other types to the other. Needs the prices filled in
  // above.
  for (const auto& [id, item] : prices.ItemsConfig()) {
    if (item.itemType == eItemType::BLUEPRINT) continue;
    (item.itemType == eItemType::CARD_ACTION ? cardPool : cosmeticPool)[item.itemRarity].push_back(id);
  }
  // `ReadTerms` asks which ids are currencies, so the catalogue must be loaded by now. The member
  // initialiser has seen to that.
  for (const auto& key : content.Config<std::vector<std::string>>("Match_Configs_Keys")) {
    matchTerms.emplace(key, ReadTerms(content, *this, key));
  }

  // `Account` divides the time waited by the cool-down, so 0 must never get past the start.
  Require(tickets.maxTickets > 0 && tickets.coolDownSeconds > 0, kTicketsFile, "both values must be positive");
  Require(settlement.maxGoals >= 0 && settlement.adMultiplier > 0, kSettlementFile, "a value is out of range");
  CheckCatalogue(*this);
  CheckPrices(*this);
  CheckPacks(*this);
  CheckStarterKit(*this);
  CheckCalendar(*this);
  CheckObjectives(*this, objectives.daily);
  CheckObjectives(*this, objectives.weekly);
}

// Completes the chosen cards with the first default card back. Validation sets the deck's state,
// which `CheckStarterKit` reads to make sure that every starter deck is playable.
Deck EconomyContent::DeckOf(const StarterDeck& chosen) const {
  Deck deck{chosen.cards, FirstDefault(eItemType::CARDBACK), chosen.name};
  deck.ValidateDeck(deckLimits);
  return deck;
}

}  // namespace marma::server
