// The road to a match with a friend, by code.
#include "economy/MatchSettlement.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "netmatch/matchmaking/Matchmaking.h"
#include "netmatch/matchmaking/RelayManager.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

// Counts calls of CreateLobby that return false. An exception is not retried: it leaves the loop
// at once for the catch in CreateCustomMatch.
constexpr int kCreationAttempts = 2;
/// The host's relay seat lapses while it waits alone, and it books another for the same lobby at once: a friend who
/// read the lobby just then tries once more after this long.
constexpr Seconds kHostRebooking = 2s;

/// None when the relay knows the code no longer: the lobby has been left.
Task<std::optional<RelayServerData>> JoinHostsSeat(std::string joinCode, bool isLastTry) {
  // The await has to stand inside the try, or a failed join would pass the catch by. A first
  // JoinCodeNotFound becomes an empty result that asks the caller to try again; the same failure
  // on the last try, or another reason on either try, goes on to the caller.
  try {
    co_return co_await RelayManager::JoinRelay(std::move(joinCode));
  } catch (const RelayError& error) {
    if (isLastTry || error.Reason() != RelayReason::JoinCodeNotFound) throw;
  }
  co_return std::nullopt;
}

}  // namespace

Task<std::string> Matchmaking::CreateCustomMatch(std::string matchConfigKey, int deckIndex) {
  // Set before the first await, because OnTransportLost reads it: while it is set, a lost
  // transport brings no popup of its own and this operation reports the failure.
  _isCustomMatch = true;
  _playerCountLimit = kPlayersInLobby;
  auto& lobbies = LobbyManager::Instance();
  try {
    // The seat comes before the lobby, since its join code is part of the data the lobby is
    // created with. JoinCustomMatch calls value() on that code straight after joining and does not
    // wait for it to appear.
    const RelayManager::HostSeat seat = co_await RelayManager::CreateRelay(1);
    NetworkManager::Get().SetRoute(seat.allocation);

    LobbyData data = MatchData(eMatchType::Custom, matchConfigKey);
    data[LobbyKeys::kJoinCode] = {seat.joinCode};
    const LobbyData playerData = PlayerData(deckIndex);
    bool created = false;
    for (int attempt = 0; attempt < kCreationAttempts && !created; ++attempt) {
      created = co_await lobbies.CreateLobby(kPlayersInLobby, /*isPrivate=*/true, data, playerData);
    }
    if (!created) throw LobbyError(LobbyReason::RateLimited, "Couldn't create lobby");

    co_await StartHostAsync();
    // The lobby may have gone while the host was starting. value() then throws, and the catch
    // below shuts the host down again.
    const std::string code = lobbies.Lobby().value().lobbyCode;
    Log::Info("[MatchMaking] Lobby code {0}", code);
    co_return code;
  } catch (const std::exception& error) {
    FailCustomMatch(error);
    throw;
  }
}

Task<bool> Matchmaking::JoinCustomMatch(std::string lobbyCode, int deckIndex) {
  _isCustomMatch = true;
  auto& lobbies = LobbyManager::Instance();
  const LobbyData playerData = PlayerData(deckIndex);
  bool isInLobby = false;
  try {
    std::optional<RelayServerData> seat;
    // Runs twice at most. On the first pass isLastTry is false and a stale code leaves seat empty;
    // the second waits 2 seconds, joins the lobby afresh to read the code now in it, and throws if
    // that fails too.
    for (bool isLastTry = false; !seat; isLastTry = true) {
      if (isLastTry) co_await Delay(kHostRebooking);
      co_await lobbies.JoinLobbyByCode(lobbyCode, playerData);
      isInLobby = true;
      seat = co_await JoinHostsSeat(lobbies.Value(LobbyKeys::kJoinCode).value(), isLastTry);
      // An empty seat means JoinRelay has already left the lobby. If the second JoinLobbyByCode is
      // then RateLimited, this false value sends it down the path without a popup.
      isInLobby = seat.has_value();
    }
    NetworkManager::Get().SetRoute(*seat);
    co_await StartClientAsync();
    co_await lobbies.UpdateLobbyPlayerData();
    // The connection can drop while the player data is being written. Without this check the start
    // request would go out with no host to receive it, and the caller would be told true.
    if (!NetworkManager::Get().IsConnectedClient()) throw TimeoutError("The host has gone.");
  } catch (const std::exception& error) {
    const auto* refusal = dynamic_cast<const LobbyError*>(&error);
    if (refusal && refusal->Reason() == LobbyReason::InvalidJoinCode) {
      _isCustomMatch = false;
      co_return false;
    }
    // Too many codes tried: the screen says to wait, and there is nothing to shut down.
    if (refusal && refusal->Reason() == LobbyReason::RateLimited && !isInLobby) {
      _isCustomMatch = false;
      throw;
    }
    FailCustomMatch(error);
    throw;
  }
  // Set before the request leaves. If the host is lost from here on, OnTransportLost clears this
  // flag and _isCustomMatch together, which lets it show the disconnected popup.
  _awaitingHost = true;
  StartGameServerRpc(true);
  co_return true;
}

// The lobby and its code stay; just the relay join code inside it changes. The new seat is booked
// before the old game is shut down, the route is set before hosting starts, and the join code is
// published last, so that a friend who reads it finds a host already running.
Task<> Matchmaking::BookSeatAgain() {
  auto& lobbies = LobbyManager::Instance();
  try {
    const RelayManager::HostSeat seat = co_await RelayManager::CreateRelay(1);
    NetworkManager::Get().Shutdown();
    NetworkManager::Get().SetRoute(seat.allocation);
    co_await StartHostAsync();
    const std::map<std::string, std::string> invitation{{LobbyKeys::kJoinCode, seat.joinCode}};
    co_await lobbies.UpdateLobbyData(invitation);
  } catch (const std::exception& error) {
    Log::Error("[MatchMaking] The lobby could not be hosted again: {0}", error.what());
    FailCustomMatch(error);
    CustomMatchLost().Raise();
  }
}

void Matchmaking::FailCustomMatch(const std::exception& error) {
  // This popup's button only closes it, so nothing else would end the game.
  NetworkManager::Get().Shutdown();
  const bool keptMatchWaits = dynamic_cast<const MatchSettlement::KeptMatchWaits*>(&error) != nullptr;
  Spawn(HandleMatchmakingExceptions(keptMatchWaits ? ePopupDetail::ServerUnreachable : ePopupDetail::TryAgainLater));
  _isCustomMatch = false;
}

// A guest returns at the first line. For a host, both tasks are cancelled before the shutdown;
// otherwise a delayed start could still load the match scene, or a rebooking could start hosting
// again.
void Matchmaking::ExitConnection() {
  if (!NetworkManager::Get().IsHost()) return;
  _privateStart.Cancel();
  _rebooking.Cancel();
  _isCustomMatch = false;
  NetworkManager::Get().Shutdown();
  auto& lobbies = LobbyManager::Instance();
  lobbies.Spawn(lobbies.LeaveLobby());
}

// The connected ids include the host, so 2 means the host and one guest. A repeated request does
// nothing once StartGame has set _gameStarting, and one that arrives outside a private lobby is
// ignored.
void Matchmaking::OnStartRequested(ClientId, bool isCustom) {
  const bool hostsPrivateLobby = _isCustomMatch && LobbyManager::Instance().Lobby();
  const bool isFull = std::ssize(NetworkManager::Get().ConnectedClientsIds()) == kPlayersInLobby;
  if (hostsPrivateLobby && isFull && !_gameStarting) _privateStart = StartGame(isCustom);
}

}  // namespace marma
