// The operations of InventoryManager that change the collection on the server.
#include <algorithm>

#include "economy/EconomyManager.h"
#include "economy/Utils.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/CloudCodeManager.h"
#include "platform/services/Services.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

using enum eCollectionEventType;

// T is the payload type inside the reply's envelope. The envelope reports refusals by status,
// while a failed call throws.
template <class T>
Task<CloudResponse<T>> CallCollection(std::string_view function, const Json& arguments) {
  return CloudCodeManager::Call<CloudResponse<T>>("Module_Collection", function, arguments);
}

// For functions that take a single named value and answer with the same type, so T serves both
// ways.
template <class T>
Task<CloudResponse<T>> Save(std::string_view function, std::string_view argument, const T& value) {
  return CallCollection<T>(function, Json::Object().Set(argument, value));
}

/// Sends the call until its reply is not Uncompleted; none when the tries run out. `onReply` hears every reply.
template <class T>
Task<std::optional<CloudResponse<T>>> CallUntilFinished(std::string_view function, Json arguments,
                                                        std::function<void(const CloudResponse<T>&)> onReply) {
  // Up to ten calls, sent one after another without a pause. An exception is not retried: it
  // leaves the loop at once, and onReply does not hear of it.
  for (int tries = 0; tries < InventoryManager::kMaxRetriesCount; ++tries) {
    const CloudResponse<T> reply = co_await CallCollection<T>(function, arguments);
    if (onReply) onReply(reply);
    if (reply.status != eResponseStatus::Uncompleted) co_return reply;
  }
  co_return std::nullopt;
}

void Report(std::string_view itemId, eCollectionEventType event, eResponseStatus status, int count = 1) {
  // The kind is the part before the double underscore, so "BALL__Red" gives "BALL". Without a
  // separator find returns npos, and the whole id becomes the kind.
  const std::string_view kind = itemId.substr(0, itemId.find("__"));
  AnalyticsManager::SendCollectionEvent(itemId, kind, NameOf(event), NameOf(status), count);
}

// Turns an exception into a Fail envelope after logging it and showing the general error popup,
// which is how the operations using it avoid throwing.
template <class T>
CloudResponse<T> Unexpected(std::string_view preface, const std::exception& error) {
  const std::string message = fmt::format("{0}{1}", preface, error.what());
  Log::Error("{0}", message);
  PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  return CloudResponse<T>::Fail(message);
}

// Answers a save that would change nothing. No call is made and no analytics event is sent.
template <class T>
CloudResponse<T> Unchanged(std::string_view logged, std::string_view told) {
  Log::Info("[InventoryManager] No Changes In Current {0}", logged);
  return CloudResponse<T>::Fail(fmt::format("[InventoryManager] No Changes occured in {0}", told));
}

}  // namespace

void InventoryManager::InitAndShowNotEnoughResourcesPopup() {
  PopupManager::Instance().EnqueueRequest(ePopupDetail::NotEnoughResources, _showPopupRequest, {nullptr});
}

Task<CloudResponse<std::string>> InventoryManager::BuyItem(std::string playerItemId, std::string currencyId) {
  const auto arguments = Json::Object({{"playerItemId", playerItemId}, {"currencyId", currencyId}});
  try {
    const auto reply = co_await CallUntilFinished<std::string>("BuyItem", arguments, nullptr);
    // Ten Uncompleted replies end here, without a popup, a refresh or an analytics event.
    if (!reply) co_return CloudResponse<std::string>::Fail("Can't buy items");
    // A status outside the enumeration is thrown to the handler below, so it is treated like a
    // failed call and not passed to the caller.
    if (!IsDefined(reply->status)) throw std::out_of_range("The reply's status is unknown.");
    if (reply->IsSuccess()) {
      // Buying changes both the items and the currency, so both are fetched side by side. The
      // false leaves out the ticket status.
      co_await Utils::RefreshAfterSuccess(WhenAll(RefreshInventory(), EconomyManager::RefreshCurrencyBalances(false)));
    } else if (reply->statusCode == eStatusCode::NotEnoughResources) {
      // Only this refusal gets a popup here; other ones reach the caller through the reply alone.
      InitAndShowNotEnoughResourcesPopup();
    }
    Report(playerItemId, Buy, reply->status);
    co_return *reply;
  } catch (const std::exception& error) {
    co_return Unexpected<std::string>("[InventoryManager] Couldn't buy items. Error: ", error);
  }
}

Task<CloudResponse<CraftedCard>> InventoryManager::ConvertBlueprints(std::string blueprintPlayerItemId) {
  using Reply = CloudResponse<CraftedCard>;
  // The card to craft has the blueprint's item name under the CARD_ACTION type.
  const std::string cardId = ItemId(eItemType::CARD_ACTION, ItemNameOf(blueprintPlayerItemId));
  const auto arguments =
      Json::Object({{"blueprintPlayerItemId", blueprintPlayerItemId}, {"requestedPlayerItemId", cardId}});
  const auto logUnfinished = [](const Reply& reply) {
    if (reply.status == eResponseStatus::Uncompleted) Log::Info("{0}", ToJson(reply));
  };
  try {
    const auto reply = co_await CallUntilFinished<CraftedCard>("ConvertToCard", arguments, logUnfinished);
    if (!reply) co_return Reply::Fail("Failed to Convert Blueprint to card");
    // Only the inventory is fetched again; currency balances are not refreshed by this operation.
    if (reply->IsSuccess()) co_await Utils::RefreshAfterSuccess(RefreshInventory());
    Report(cardId, CreateCard, reply->status);
    co_return *reply;
  } catch (const std::exception& error) {
    // Unlike the operations that use Unexpected, this one logs and answers Fail without showing a
    // popup.
    const auto message = fmt::format("[InventoryManager] Failed to convert blueprints, error: {0}", error.what());
    Log::Error("{0}", message);
    co_return Reply::Fail(message);
  }
}

Task<CloudResponse<DissolveOutcome>> InventoryManager::DissolveItems(std::map<std::string, int> copiesByItemId) {
  using Reply = CloudResponse<DissolveOutcome>;
  if (copiesByItemId.empty()) co_return Reply::Fail("[InventoryManager] No items to dissolve.");

  const auto arguments = Json::Object({{"dissolvedItemsCountDict", copiesByItemId}});
  // Runs for every reply, Uncompleted ones included, so one item may be reported several times.
  // The captured map is the coroutine's own parameter and lives until the coroutine ends.
  const auto reportEach = [&copiesByItemId](const Reply& reply) {
    for (const auto& [id, copies] : copiesByItemId) {
      // Ids listed in item1 count as failed even when the reply as a whole succeeded. For A with 2
      // copies and B with 1, a success that lists B reports A as Success with 2 and B as Fail with
      // 1.
      const bool refused = reply.data && std::ranges::count(reply.data->item1, id) > 0;
      Report(id, Dissolve, refused ? eResponseStatus::Fail : reply.status, copies);
    }
  };
  try {
    const auto reply = co_await CallUntilFinished<DissolveOutcome>("DissolveItems", arguments, reportEach);
    if (!reply) co_return Reply::Fail("Can't dissolve items");
    if (reply->IsSuccess()) {
      // The decks and loadout are loaded again along with the items and balances, so the mirror
      // also picks up what dissolving changed there.
      co_await Utils::RefreshAfterSuccess(
          WhenAll(RefreshInventory(), GetEquipItems(), EconomyManager::RefreshCurrencyBalances(false)));
    }
    co_return *reply;
  } catch (const std::exception& error) {
    co_return Unexpected<DissolveOutcome>("[InventoryManager] Couldn't dissolve items. Error: ", error);
  }
}

Task<CloudResponse<PackContents>> InventoryManager::OpenPack(std::string packId) {
  using Reply = CloudResponse<PackContents>;
  try {
    for (int repeats = 0;; ++repeats) {
      // Looked up anew in each round, since a refresh during the wait may have rebuilt the packs.
      // Otherwise the same first pack is tried again, because TryGetPack does not remove it.
      const auto pack = TryGetPack(packId);
      if (!pack) {
        Log::Error("[InventoryManager] No Available Packs: {0}", packId);
        co_return Reply::Fail("No Packs Available Locally");
      }
      // The server needs the id of this one pack, whereas packId is the definition id that groups
      // equal packs and is used for analytics.
      const auto arguments = Json::Object({{"packId", pack->playersInventoryItemId}});
      const Reply reply = co_await CloudCodeManager::Call<Reply>("Module_PackOpening", "OpenPack", arguments);
      Report(packId, PackOpening, reply.status);
      // Repeats 0 to 4 go round again, so there are at most six calls. A sixth Uncompleted reply
      // falls through, shows the error popup and is returned as it is.
      if (reply.status == eResponseStatus::Uncompleted && repeats < kMaxPackRepeats) continue;

      if (reply.IsSuccess()) {
        co_await Utils::RefreshAfterSuccess(RefreshInventory());
      } else {
        PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
      }
      co_return reply;
    }
  } catch (const std::exception& error) {
    co_return Unexpected<PackContents>("", error);
  }
}

Task<CloudResponse<Deck>> InventoryManager::UpdateCollection(Deck& deck, int deckIndex) {
  const auto index = static_cast<std::size_t>(deckIndex);
  // An index past the stored decks means a new deck. A negative one becomes a huge number in the
  // cast and is treated the same way.
  const Deck* stored = index < myCollection.decks.size() ? &myCollection.decks[index] : nullptr;
  // Validation stands first so that it runs in every case and sets the deck's state, even when the
  // deck turns out to be unchanged.
  if (!deck.ValidateDeck(deckConfig) || (stored && stored->Equals(deck))) {
    Log::Info("Deck Is not Valid or is Not Changed");
    co_return CloudResponse<Deck>::Fail("Deck is invalid or unchanged");
  }

  // Neither deck is sure to outlive the call.
  const std::string cardBack = deck.cardBackItemDataId;
  // Worked out before the wait, as the stored deck may be replaced or moved by the time the reply
  // is here. The pointer must not be used after the call.
  const bool equipsCardBack = !stored || stored->cardBackItemDataId != cardBack;
  const std::string updateType = stored ? "Update" : "Create";
  const auto arguments = Json::Object({{"deck", deck}, {"deckIndex", deckIndex}});

  const auto reply = co_await CallCollection<Deck>("UpdateCollection", arguments);
  // The mirror takes the deck that the server returned, not the one that was sent.
  if (reply.IsSuccess() && reply.data) myCollection.UpdateDeck(*reply.data, index);
  if (equipsCardBack) Report(cardBack, Equip, reply.status);
  AnalyticsManager::CustomEvent("Update_Deck",
                                {{"Update_Type", updateType}, {"Status", std::string(NameOf(reply.status))}});
  co_return reply;
}

Task<CloudResponse<std::vector<std::string>>> InventoryManager::UpdateEmotes(std::vector<std::string> emotes) {
  // What remains after removing the equipped ids is what the player newly equips, and only that is
  // reported.
  std::vector<std::string> added = emotes;
  for (const auto& equipped : myEmotes) std::erase(added, equipped);
  // The size test catches pure removals: going from a, b, c to a, b adds nothing but is still
  // saved. The same emotes in another order count as no change.
  if (added.empty() && emotes.size() == myEmotes.size()) {
    co_return Unchanged<std::vector<std::string>>("Emotes", "emotes");
  }
  const auto reply = co_await Save("UpdateEmotes", "emotesList", emotes);
  for (const auto& id : added) Report(id, Equip, reply.status);
  if (reply.IsSuccess() && reply.data) myEmotes = *reply.data;
  co_return reply;
}

Task<CloudResponse<Stadium>> InventoryManager::UpdateStadium(Stadium stadium) {
  if (stadium == myStadium) co_return Unchanged<Stadium>("Stadium", "Stadium");
  const auto reply = co_await Save("UpdateStadium", "stadium", stadium);
  // Must precede the assignment below, since the differences are taken against the stadium
  // equipped until now. Failed saves are reported too.
  for (const auto& id : myStadium.GetDifferences(stadium)) Report(id, Equip, reply.status);
  if (reply.IsSuccess() && reply.data) myStadium = *reply.data;
  co_return reply;
}

Task<CloudResponse<Avatar>> InventoryManager::UpdateAvatar(Avatar avatar) {
  // Only fullAvatar decides whether there is a change; other differences would not be saved.
  if (avatar.fullAvatar == myAvatar.fullAvatar) co_return Unchanged<Avatar>("Avatar", "Avatar");
  const auto reply = co_await Save("UpdateAvatar", "avatar", avatar);
  if (reply.status == eResponseStatus::Fail) {
    Log::Info("{0}", reply.message);
  } else {
    // Any status but Fail gets here. A reply without data keeps the current avatar, and the event
    // is still sent.
    myAvatar = reply.data.value_or(myAvatar);
    Report(avatar.fullAvatar, Equip, reply.status);
  }
  co_return reply;
}

Task<CloudResponse<std::string>> InventoryManager::UpdateBall(std::string ball) {
  if (ball == myBall) co_return Unchanged<std::string>("Ball", "Ball");
  const auto reply = co_await Save("UpdateBall", "ball", ball);
  // As with the avatar, a failed save is logged but sends no analytics event, unlike emotes and
  // stadiums.
  if (reply.status == eResponseStatus::Fail) {
    Log::Info("[BallScreen] {0}", reply.message);
  } else {
    myBall = reply.data.value_or(myBall);
    Report(ball, Equip, reply.status);
  }
  co_return reply;
}

Task<int> InventoryServices::DissolveCards(std::vector<PlayerItemData> cards) {
  int gained = 0;
  // Each purchase adds to the shared total through the pointer, which refers to a local of the
  // outer coroutine that stays alive while it waits. The id is taken by value so that each task
  // owns its copy.
  const auto dissolve = [](std::string purchaseId, int* total) -> Task<> {
    // Goes straight to the economy service, so the popups, refreshes and spent-coin report of
    // EconomyManager::MakeVirtualPurchase do not happen. The caller has to refresh the mirror.
    const MakeVirtualPurchaseResult result = co_await Services::Get().economy.MakeVirtualPurchase(purchaseId);
    for (const auto& reward : result.rewards.currency) *total += reward.amount;
  };
  std::vector<Task<>> purchases;
  // One purchase for each record passed in, whatever its count says: three records make three
  // purchases.
  for (const auto& card : cards) purchases.push_back(dissolve("DISSOLVE" + card.inventoryItemId, &gained));
  try {
    co_await WhenAll(std::move(purchases));
  } catch (const EconomyError& error) {
    Log::Info("{0}", error.what());
    // A failure yields no total, even if other purchases already went through. Errors of other
    // types pass on without this log line.
    throw;
  }
  co_return gained;
}

}  // namespace marma
