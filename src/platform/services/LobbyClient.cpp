/*
 * Sends lobby requests and watches lobbies by polling. `Subscribe` makes a `Watch`; `Start`
 * fetches the lobby once, enters the watch in `_watches` and spawns `KeepWatching`, which waits
 * and calls `Look` in turn. `DeliverChanges` runs the same `Look` at once. `_watches` holds one
 * watch per lobby id, and a watch that has been replaced there, or whose owner has ended, gets no
 * more notices.
 */
#include "platform/services/LobbyClient.h"

#include "platform/core/Log.h"

namespace marma {
namespace {

/// Asking, rather than being told, works through any proxy and on whichever server answers.
constexpr auto kPollInterval = 500ms;

std::string LobbyPath(const std::string& lobbyId) {
  return "/v1/lobbies/" + UrlEscape(lobbyId);
}

// A plain HTTP 403 counts as well, since `Reason` turns it into 16403, which is `Forbidden`.
bool MeansGone(const LobbyError& error) {
  return error.Reason() == LobbyReason::LobbyNotFound || error.Reason() == LobbyReason::Forbidden;
}

}  // namespace

LobbyReason LobbyError::Reason() const {
  constexpr int kFirstReason = ToInt(LobbyReason::ValidationError);
  // Codes from 16000 up are reasons already and pass unchanged, so this test comes before the HTTP
  // range.
  if (code >= kFirstReason) return static_cast<LobbyReason>(code);
  if (IsTransportError()) return LobbyReason::NetworkError;
  // An HTTP status, such as 429, is the reason 16429.
  return code >= 400 && code < 600 ? static_cast<LobbyReason>(kFirstReason + code) : LobbyReason::Unknown;
}

void LobbyChanges::ApplyTo(Lobby& copy) const {
  // An equal version is copied too: over a copy at version 5, a notice at 5 is applied and one at
  // 4 is not.
  if (lobby && lobby->id == copy.id && lobby->version >= copy.version) copy = *lobby;
}

/// One subscription.
struct LobbyClient::Watch {
  LifeToken owner;
  std::string lobbyId;
  ChangeHandler handler;
  /// What the last notice showed.
  int version = -1;
  // Filled by `Start`, so the first notice sets `dataChanged` only if the data changed after that
  // fetch.
  LobbyData data = {};
};

Task<Lobby> LobbyClient::Create(CreateLobbyRequest request) {
  return _connection.Fetch<LobbyError, Lobby>("POST", "/v1/lobbies", request);
}

Task<Lobby> LobbyClient::QuickJoin(QuickJoinRequest request) {
  return _connection.Fetch<LobbyError, Lobby>("POST", "/v1/lobbies/quick-join", request);
}

Task<Lobby> LobbyClient::JoinByCode(JoinByCodeRequest request) {
  return _connection.Fetch<LobbyError, Lobby>("POST", "/v1/lobbies/join-by-code", request);
}

Task<Lobby> LobbyClient::Get(std::string lobbyId) {
  return _connection.Fetch<LobbyError, Lobby>("GET", LobbyPath(lobbyId));
}

Task<Lobby> LobbyClient::Update(std::string lobbyId, LobbyUpdate update) {
  return _connection.Fetch<LobbyError, Lobby>("PUT", LobbyPath(lobbyId), update);
}

Task<> LobbyClient::Delete(std::string lobbyId) {
  co_await _connection.Send<LobbyError>("DELETE", LobbyPath(lobbyId));
}

Task<> LobbyClient::RemovePlayer(std::string lobbyId, std::string playerId) {
  co_await _connection.Send<LobbyError>("DELETE", LobbyPath(lobbyId) + "/players/" + UrlEscape(playerId));
}

Task<> LobbyClient::SendHeartbeat(std::string lobbyId) {
  co_await _connection.Send<LobbyError>("POST", LobbyPath(lobbyId) + "/heartbeat");
}

Task<> LobbyClient::Subscribe(const Lifetime& owner, std::string lobbyId, ChangeHandler handler) {
  return Start(std::make_shared<Watch>(owner.Watch(), std::move(lobbyId), std::move(handler)));
}

Task<> LobbyClient::Start(std::shared_ptr<Watch> watch) {
  const auto earlier = _watches.find(watch->lobbyId);
  // Only the same owner is refused. A different owner takes over the lobby's entry below, and the
  // earlier watch then stops.
  if (earlier != _watches.end() && earlier->second->owner == watch->owner) {
    throw LobbyError(LobbyReason::AlreadySubscribed, "The lobby is already being watched.");
  }
  try {
    // Also proves that the lobby exists; the first look then reports it as it stands.
    watch->data = (co_await Get(watch->lobbyId)).data;
  } catch (const LobbyError& error) {
    if (error.IsTransportError()) throw LobbyError(LobbyReason::EventServiceConnectionError, error.what());
    throw;
  }
  _watches[watch->lobbyId] = watch;
  _lifetime.Spawn(KeepWatching(watch));
}

Task<> LobbyClient::DeliverChanges() {
  // Iterates over a copy, because `Look` can erase entries and a handler can start subscriptions
  // while this loop is suspended.
  const auto watches = _watches;
  for (const auto& entry : watches) co_await Look(entry.second);
}

bool LobbyClient::IsWanted(const Watch& watch) const {
  const auto current = _watches.find(watch.lobbyId);
  // Compares the watch itself, not just the lobby id, so a replaced watch does not mistake its
  // successor's entry for its own.
  return current != _watches.end() && current->second.get() == &watch && watch.owner.IsAlive();
}

Task<> LobbyClient::KeepWatching(std::shared_ptr<Watch> watch) {
  while (IsWanted(*watch)) {
    co_await Delay(kPollInterval);
    try {
      co_await Look(watch);
    } catch (const LobbyError& error) {
      Log::Debug("[LobbyClient] Could not look for changes, and will try again: {0}", error.what());
    }
  }
  // Erases by identity, so a newer watch on the same lobby keeps its entry.
  std::erase_if(_watches, [&](const auto& entry) { return entry.second == watch; });
}

Task<> LobbyClient::Look(std::shared_ptr<Watch> watch) {
  if (!IsWanted(*watch)) co_return;
  LobbyChanges changes{.lobbyId = watch->lobbyId};
  try {
    const Json body = Json::Object({{"version", watch->version}});
    const Json reply = co_await _connection.Send<LobbyError>("POST", LobbyPath(watch->lobbyId) + "/poll", body);
    changes.lobby = reply["lobby"].As<std::optional<Lobby>>();
    // Two looks can overlap, and their replies overtake one another.
    if (!changes.lobby || changes.lobby->version <= watch->version) co_return;
  } catch (const LobbyError& error) {
    if (!MeansGone(error)) throw;
  }
  // Asked again because the owner may have ended, or another watch taken over, while the reply was
  // on its way.
  if (!IsWanted(*watch)) co_return;

  if (changes.lobby) {
    // Version and data are stored before the handler runs, so a look begun from within it does not
    // report the same change again.
    watch->version = changes.lobby->version;
    changes.dataChanged = std::exchange(watch->data, changes.lobby->data) != changes.lobby->data;
  } else {
    // Erased before the handler runs, so that it could subscribe to this id again without
    // `AlreadySubscribed`.
    _watches.erase(watch->lobbyId);
  }
  watch->handler(changes);
}

}  // namespace marma
