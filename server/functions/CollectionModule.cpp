/*
 * Carries out the game's collection calls: setting up a player, buying, crafting and dissolving
 * items, and equipping decks and looks. Items and currency move through Account, while loadouts
 * and one-time markers are cloud values under the player's id. Calls that spend check and pay
 * before they grant; calls that equip work out ownership first and then share Equip, which stores
 * the value or refuses it.
 */
#include "economy/records/CollectionReplies.h"
#include "platform/core/Text.h"
#include "server/economy/Account.h"
#include "server/economy/Equipment.h"
#include "server/functions/Modules.h"
#include "server/store/CloudValues.h"

namespace marma::server {
namespace {

constexpr auto kInitPlayerVersionKey = "InitPlayerVersion";
constexpr auto kStarterBundleClaimedKey = "StarterBundleClaimed";
// SetUpOnce only asks whether a value is stored, not which, so raising this number does not set up
// existing players again.
constexpr int kInitPlayerVersion = 1;

using enum eStatusCode;

bool HasStored(const Call& call, std::string_view key) {
  return cloud_values::Find(call.db, call.playerId, key).has_value();
}

void Store(Call& call, std::string_view key, const Json& value) {
  cloud_values::Put(call.db, call.playerId, key, value);
}

// Reached from both InitializeNewPlayer and StarterBundle, in whichever order they arrive; the
// stored marker makes the second call do nothing, so the welcome gifts are granted once.
void SetUpOnce(const EconomyContent& economy, Call& call) {
  if (HasStored(call, kInitPlayerVersionKey)) return;

  Account account(economy, call);
  account.Grant(economy.starter.gifts, "welcome");
  account.Tickets();
  // A freshly made record holds the free default looks, which are written out so that the player
  // has stored values from the start.
  const PlayerMatchData defaults;
  Store(call, LoadoutKeys::kAvatar, defaults.avatar);
  Store(call, LoadoutKeys::kBall, defaults.ball);
  Store(call, LoadoutKeys::kStadium, defaults.stadium);
  Store(call, LoadoutKeys::kEmotes, defaults.emotes);
  Store(call, kInitPlayerVersionKey, kInitPlayerVersion);
}

// The game ignores the replies of these two, so they can only say no by failing the call.

Json InitializeNewPlayer(const EconomyContent& economy, Call& call) {
  // The id sent is only compared; everything after this works on the caller's own id.
  if (call.Argument<std::string>("playerId") != call.playerId) throw Refusal(403, "A player sets up only themselves.");
  SetUpOnce(economy, call);
  return Json::Object();
}

Json StarterBundle(const EconomyContent& economy, Call& call) {
  const auto purchaseId = call.Argument<std::string>("purchaseId");
  const auto avatar = call.Argument<std::string>("avatar");
  Account account(economy, call);
  const StarterDeck* starter = economy.starter.decks.Find(purchaseId);
  if (!starter) throw Refusal(400, "There is no such starter deck.");
  if (!account.CanUse(avatar, eItemType::AVATAR_FULLAVATAR))
    throw Refusal(400, "The player does not have this avatar.");
  // A repeated claim gets the same empty reply as the first but grants nothing and leaves the deck
  // and avatar as they are. The arguments are checked before this, so a bad one is refused even
  // after a claim.
  if (HasStored(call, kStarterBundleClaimedKey)) return Json::Object();

  // Has to run before the stores below: for a player not yet set up it writes the default avatar,
  // which would otherwise replace the chosen one.
  SetUpOnce(economy, call);
  // A copy, because the cards of the chosen deck are appended and the shared content must not
  // change.
  auto gifts = economy.starter.bundleGifts;
  for (const auto& [card, copies] : starter->cards) gifts.push_back({card, copies});
  account.Grant(gifts, "starter bundle");
  Store(call, LoadoutKeys::DeckAt(0), economy.DeckOf(*starter));
  Store(call, LoadoutKeys::kAvatar, Avatar{avatar});
  Store(call, kStarterBundleClaimedKey, Json::Object({{"purchaseId", purchaseId}, {"claimedAt", call.now}}));
  return Json::Object();
}

CloudResponse<std::string> BuyItem(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<std::string>;
  const auto itemId = call.Argument<std::string>("playerItemId");
  const auto currency = ParseEnum<eCurrency>(call.Argument<std::string>("currencyId"));
  const bool isTender = currency == eCurrency::COIN || currency == eCurrency::TIFO;
  // An unknown currency name leaves `currency` empty, which equals neither tender, so it is
  // dereferenced only when it holds a value.
  const auto price = isTender ? economy.prices.FindPrice(itemId, true, *currency) : std::nullopt;
  if (!price) return Reply::Fail("The item is not sold for this currency.", EconomyConfigError);

  Account account(economy, call);
  const auto type = ItemTypeOf(itemId);
  // Blueprints and action cards can be bought again and again; an item of another type is sold
  // only to a player who has none.
  const bool isCosmetic = type != eItemType::BLUEPRINT && type != eItemType::CARD_ACTION;
  if (isCosmetic && account.Copies(itemId) > 0) return Reply::Fail("The player already has this item.", Conflict);
  if (!account.Pay({Amount(*currency, *price)}, "buy " + itemId)) {
    return Reply::Fail("The player cannot afford this item.", NotEnoughResources);
  }
  account.Grant({{itemId, 1}}, "buy " + itemId);
  return Reply::Success(itemId);
}

CloudResponse<CraftedCard> ConvertToCard(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<CraftedCard>;
  const auto blueprint = call.Argument<std::string>("blueprintPlayerItemId");
  const auto card = call.Argument<std::string>("requestedPlayerItemId");
  const auto& items = economy.prices.ItemsConfig();
  // The requested card has to be an action card known to the items config, and the blueprint has
  // to be the one built from that card's own name. Otherwise cheap blueprints could be turned into
  // any card.
  if (ItemTypeOf(card) != eItemType::CARD_ACTION || !items.ContainsKey(card) ||
      blueprint != ItemId(eItemType::BLUEPRINT, ItemNameOf(card))) {
    return Reply::Fail("These blueprints do not make this card.", EconomyConfigError);
  }

  Account account(economy, call);
  if (!account.Pay({{blueprint, kBlueprintsPerCard}}, "craft")) {
    return Reply::Fail("The player has too few blueprints.", NotEnoughResources);
  }
  account.Grant({{card, 1}}, "craft");
  return Reply::Success(CraftedCard{{"card", card}});
}

// Each item is judged alone: those that fail are listed as refused while the rest are dissolved,
// and the TIFO is added up and granted once at the end.
CloudResponse<DissolveOutcome> DissolveItems(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<DissolveOutcome>;
  const auto items = call.Argument<std::map<std::string, int>>("dissolvedItemsCountDict");
  const auto equipment = Equipment::Load(call.db, call.playerId);
  Account account(economy, call);

  std::vector<std::string> refused;
  std::int64_t tifo = 0;
  for (const auto& [itemId, copies] : items) {
    const auto price = economy.prices.FindPrice(itemId, false, eCurrency::TIFO);
    // Copies that a deck or look needs stay behind. A player with 3 copies, 2 of them in a deck,
    // can dissolve 1; asking for 2 refuses the item as a whole rather than dissolving part of it.
    if (price && copies > 0 && copies <= account.Copies(itemId) - equipment.CopiesInUse(itemId)) {
      account.Pay({{itemId, copies}}, "dissolve");
      // Widened before multiplying, since price times copies can exceed an int.
      tifo += std::int64_t{*price} * copies;
    } else {
      refused.push_back(itemId);
    }
  }

  const int gained = static_cast<int>(std::min<std::int64_t>(tifo, std::numeric_limits<int>::max()));
  account.Grant({Amount(eCurrency::TIFO, gained)}, "dissolve");
  // One dissolved item is enough for success. An empty request has nothing refused out of nothing,
  // 0 < 0, and so fails.
  auto reply = refused.size() < items.size() ? Reply::Success({})
                                             : Reply::Fail("None of these items can be dissolved.", Conflict);
  // Set on failure too, so the game learns which items were refused either way.
  reply.data = {std::move(refused), gained};
  return reply;
}

// The game reads stored values strictly, so each is written from its record and never as it was sent.
template <class T>
CloudResponse<T> Equip(Call& call, std::string_view key, T value, bool isOwned) {
  if (!isOwned) return CloudResponse<T>::Fail("The player does not have all of these items.", NotEnoughResources);
  // Stored before the reply, which moves the value away.
  Store(call, key, value);
  return CloudResponse<T>::Success(std::move(value));
}

// Checks the index and name first, then ownership, then the deck limits, and writes only when all
// of them pass.
CloudResponse<Deck> UpdateCollection(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<Deck>;
  auto deck = call.Argument<Deck>("deck");
  const int index = call.Argument<int>("deckIndex");
  if (index < 0 || index >= Collection::kMaxDecks) return Reply::Fail("There is no such deck.", Error);
  switch (deck.FaultInName()) {
    case NameFault::None: break;
    case NameFault::TooLong: return Reply::Fail("The deck's name is too long.", Error);
    default:
      return Reply::Fail(
          "The deck's name has a control, a character that hides or turns the text, a noncharacter or "
          "too many marks on one character.",
          Error);
  }

  const Account account(economy, call);
  const auto isHeld = [&](const auto& entry) {
    const auto& [card, copies] = entry;
    // Requiring more than zero keeps out entries with no or negative copies, which would otherwise
    // pass the comparison with what the player has.
    return ItemTypeOf(card) == eItemType::CARD_ACTION && copies > 0 && copies <= account.Copies(card);
  };
  const bool isOwned =
      account.CanUse(deck.cardBackItemDataId, eItemType::CARDBACK) && std::ranges::all_of(deck.cardItemIds, isHeld);
  // The limits are reported only for a deck the player owns; for any other, Equip below gives the
  // ownership failure instead.
  if (isOwned && !deck.ValidateDeck(economy.deckLimits)) return Reply::Fail("The deck breaks the deck limits.", Error);

  // Like the game, put a new deck in the first free place.
  const int stored = static_cast<int>(Equipment::Load(call.db, call.playerId).decks.size());
  // With 2 decks stored, index 5 becomes 2 and adds a deck, while index 1 replaces the second.
  // This leaves no gaps, so positions in Equipment::Load keep matching the stored indices.
  return Equip(call, LoadoutKeys::DeckAt(std::min(index, stored)), std::move(deck), isOwned);
}

CloudResponse<std::vector<std::string>> UpdateEmotes(const EconomyContent& economy, Call& call) {
  const auto emotes = call.Argument<std::vector<std::string>>("emotesList");
  if (emotes.size() > kEmoteSlots)
    return CloudResponse<std::vector<std::string>>::Fail("There are too many emotes.", Error);
  const Account account(economy, call);
  const auto isOwned = [&](const std::string& emote) { return account.CanUse(emote, eItemType::EMOTE); };
  // An empty list passes, since all_of holds for no elements, and so clears the emotes.
  return Equip(call, LoadoutKeys::kEmotes, emotes, std::ranges::all_of(emotes, isOwned));
}

CloudResponse<Stadium> UpdateStadium(const EconomyContent& economy, Call& call) {
  const auto stadium = call.Argument<Stadium>("stadium");
  const Account account(economy, call);
  // One part that the player cannot use refuses the whole stadium, and the stored one stays.
  return Equip(call, LoadoutKeys::kStadium, stadium,
               account.CanUse(stadium.graveyard, eItemType::STADIUM_GRAVEYARD) &&
                   account.CanUse(stadium.deck, eItemType::STADIUM_DECK) &&
                   account.CanUse(stadium.playground, eItemType::STADIUM_PLAYGROUND));
}

CloudResponse<Avatar> UpdateAvatar(const EconomyContent& economy, Call& call) {
  // No other part of an avatar can be owned.
  const Avatar avatar{call.Argument<Avatar>("avatar").fullAvatar};
  return Equip(call, LoadoutKeys::kAvatar, avatar,
               Account(economy, call).CanUse(avatar.fullAvatar, eItemType::AVATAR_FULLAVATAR));
}

CloudResponse<std::string> UpdateBall(const EconomyContent& economy, Call& call) {
  const auto ball = call.Argument<std::string>("ball");
  return Equip(call, LoadoutKeys::kBall, ball, Account(economy, call).CanUse(ball, eItemType::BALL));
}

}  // namespace

void AddCollectionModule(Api& api, const EconomyContent& economy) {
  // The game calls by module and function name, so these strings are part of the protocol and may
  // differ from the handler, as StarterBundleV2 does.
  constexpr auto kModule = "Module_Collection";
  api.Function(kModule, "InitializeNewPlayer", With(InitializeNewPlayer, economy));
  api.Function(kModule, "StarterBundleV2", With(StarterBundle, economy));
  api.Function(kModule, "BuyItem", With(BuyItem, economy));
  api.Function(kModule, "ConvertToCard", With(ConvertToCard, economy));
  api.Function(kModule, "DissolveItems", With(DissolveItems, economy));
  api.Function(kModule, "UpdateCollection", With(UpdateCollection, economy));
  api.Function(kModule, "UpdateEmotes", With(UpdateEmotes, economy));
  api.Function(kModule, "UpdateStadium", With(UpdateStadium, economy));
  api.Function(kModule, "UpdateAvatar", With(UpdateAvatar, economy));
  api.Function(kModule, "UpdateBall", With(UpdateBall, economy));
}

}  // namespace marma::server
