// The roads that start from the play button: the tutorial, a stranger, the bot.
#include "economy/MatchSettlement.h"
#include "foundation/GameServicesManager.h"
#include "matchview/endmatch/VersusScreen.h"
#include "netmatch/Tutorials.h"
#include "netmatch/bot/BotConfigList.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "netmatch/matchmaking/Matchmaking.h"
#include "netmatch/matchmaking/RelayManager.h"
#include "platform/core/Log.h"
#include "platform/services/RelayClient.h"
#include "shell/SceneTransitionManager.h"

namespace marma {

// The key arrives by reference, but the coroutine takes its own copy, so the caller's string need
// not outlive this call.
void Matchmaking::StartMatchMaking(const std::string& matchConfigKey, int deckIndex) {
  if (_isMatchMaking || NetworkManager::Get().IsConnectedClient()) return;
  Spawn(OnMatchMakingStarted(matchConfigKey, deckIndex));
}

// Failures end here as popups and go no further. KeptMatchWaits is caught ahead of the general
// handler, which would otherwise take it and show the wrong popup. A TimeoutError, including the
// one QuickJoinLobby makes out of a LobbyError, shows PlayerDisconnected; anything else shows
// UnexpectedError.
Task<> Matchmaking::OnMatchMakingStarted(std::string matchConfigKey, int deckIndex) {
  _isMatchMaking = true;
  _isCustomMatch = false;
  try {
    co_await VersusScreen::CloseVersusScreen();
    if (Tutorials::Due(matchConfigKey)) {
      co_await StartTutorial(matchConfigKey);
    } else {
      co_await SearchOnline(matchConfigKey, deckIndex);
    }
  } catch (const MatchSettlement::KeptMatchWaits& error) {
    Log::Warning("[MatchMaking] {0}", error.what());
    Spawn(HandleMatchmakingExceptions(ePopupDetail::ServerUnreachable));
  } catch (const std::exception& error) {
    Log::Error("[MatchMaking] The search failed: {0}", error.what());
    const bool timedOut = dynamic_cast<const TimeoutError*>(&error) != nullptr;
    Spawn(HandleMatchmakingExceptions(timedOut ? ePopupDetail::PlayerDisconnected : ePopupDetail::UnexpectedError));
  }
  // Reached after success and after a caught failure alike. Until then OnTransportLost shows no
  // popup and StartMatchMaking refuses a second search.
  _isMatchMaking = false;
}

// Uses deck 0 and a private lobby, as CreateLobby makes one for any type but Online, so there is
// no search for an opponent.
Task<> Matchmaking::StartTutorial(std::string matchConfigKey) {
  co_await CreateLobby(eMatchType::Tutorial, matchConfigKey, 0);
  co_await StartBot(/*updatePlayerData=*/false);
}

// Tries another player's lobby first, then its own, then the bot. With the default tuning, a
// search that joins a lobby without a join code waits up to 15 seconds for the code, 10 for an
// opponent in its own lobby and 15 for that opponent to synchronize before the bot steps in.
Task<> Matchmaking::SearchOnline(std::string matchConfigKey, int deckIndex) {
  _playerCountLimit = kPlayersInLobby;
  if (co_await QuickJoinLobby(matchConfigKey, deckIndex)) {
    // The lobby's creator loads the match for both.
    if (co_await WaitForRelayCodeOrTimeOut()) co_return;
  }

  co_await CreateLobby(eMatchType::Online, matchConfigKey, deckIndex);
  if (co_await WaitForAnotherPlayerOrTimeOut()) {
    if (co_await WaitForPlayerConnection()) co_return co_await StartGame(/*isCustom=*/false);
  }
  // Reached when nobody came and also when somebody came but did not synchronize. The bot match
  // reuses the lobby made above, whose data already names a bot.
  co_await LobbyManager::Instance().LockLobby(/*isBot=*/true);
  co_await StartBot(/*updatePlayerData=*/true);
}

// False means that no lobby was joined, and SearchOnline goes on to create one. A LobbyError
// instead ends the whole search, because it leaves as a TimeoutError that SearchOnline does not
// catch.
Task<bool> Matchmaking::QuickJoinLobby(std::string matchConfigKey, int deckIndex) {
  VersusScreen::UpdateStatus("البحث عن ملعب");
  const LobbyData playerData = PlayerData(deckIndex, LobbyVisibility::Private);
  try {
    const bool joined = co_await LobbyManager::Instance().QuickJoinLobby(matchConfigKey, playerData);
    VersusScreen::UpdateStatus("انتهاء البحث عن ملعب");
    co_return joined;
  } catch (const LobbyError& error) {
    VersusScreen::UpdateStatus("انتهاء البحث عن ملعب...");
    throw TimeoutError(error.what());
  }
}

// The code is read again after the wait, and that reading decides. The wait lets one more frame
// pass once its condition holds, so its own result may be out of date by then.
Task<bool> Matchmaking::WaitForRelayCodeOrTimeOut() {
  VersusScreen::UpdateStatus("جاري عمليات الإحماء");
  const auto joinCode = [] { return LobbyManager::Instance().Value(LobbyKeys::kJoinCode); };
  const auto hasJoinCode = [=] { return joinCode().has_value(); };
  co_await WaitForConditionWithTimeoutAsync(hasJoinCode, kStepTimeOut);
  const auto code = joinCode();
  if (!code) {
    VersusScreen::UpdateStatus("انتهاء عمليات الإحماء");
    co_return false;
  }

  try {
    const RelayServerData seat = co_await RelayManager::JoinRelay(*code);
    NetworkManager::Get().SetRoute(seat);
  } catch (const RelayError& error) {
    // For these two reasons the search can go on with a lobby of its own; JoinRelay has already
    // left the joined one. Other relay failures end the search, as does a failure of
    // StartClientAsync below, which stands outside the try.
    if (error.Reason() != RelayReason::JoinCodeNotFound && error.Reason() != RelayReason::RateLimited) throw;
    VersusScreen::UpdateStatus("انتهاء عمليات الإحماء...");
    co_return false;
  }
  VersusScreen::UpdateStatus("انتهاء عمليات الإحماء");
  co_await StartClientAsync();
  co_return true;
}

// A random bot is written into the lobby whatever the type. An online lobby that finds no opponent
// can therefore turn into a bot match without new match data.
Task<> Matchmaking::CreateLobby(eMatchType type, std::string matchConfigKey, int deckIndex) {
  VersusScreen::UpdateStatus("تجهيز الملعب");
  LobbyData data = MatchData(type, matchConfigKey);
  data[LobbyKeys::kBotData] = {ToJson(MasterManagerSO::BotConfigList().GetRandomBot())};
  const LobbyData playerData = PlayerData(deckIndex);
  const bool isPrivate = type != eMatchType::Online;
  try {
    const bool created = co_await LobbyManager::Instance().CreateLobby(kPlayersInLobby, isPrivate, data, playerData);
    VersusScreen::UpdateStatus("انتهاء تجهيز الملعب");
    // A plain runtime_error passes the LobbyError handler below, so the status is not updated a
    // second time.
    if (!created) throw std::runtime_error("Creation Lobby Failed");
  } catch (const LobbyError&) {
    VersusScreen::UpdateStatus("انتهاء تجهيز الملعب...");
    throw;
  }
}

Task<bool> Matchmaking::WaitForAnotherPlayerOrTimeOut() {
  VersusScreen::UpdateStatus("البحث عن لاعبين");
  auto& lobbies = LobbyManager::Instance();
  // The lobby can be absent while this is polled, hence the first test. With two places, no free
  // slot means the creator and one opponent.
  const auto isFull = [&lobbies] { return lobbies.Lobby() && lobbies.Lobby()->availableSlots == 0; };
  const bool found = co_await WaitForConditionWithTimeoutAsync(isFull, Seconds(_searchingTimeOut));
  Log::Info("[MatchMaking] Waiting for other player stopped with result {0}", found);

  if (found) {
    try {
      // The relay task is not awaited here, so WhenAll can wait for it together with the two lobby
      // calls. Its result may be read only after that.
      const auto relay = RelayManager::CreateRelay(1);
      co_await WhenAll(relay, lobbies.UpdateLobbyPlayerData(), lobbies.LockLobby(/*isBot=*/false));
      NetworkManager::Get().SetRoute(relay.Result().allocation);
      co_await StartHostAsync();
      // The join code goes out last because the guest's WaitForRelayCodeOrTimeOut polls for it and
      // connects as soon as it appears; by then the host has to be running.
      const std::map<std::string, std::string> invitation{{LobbyKeys::kJoinCode, relay.Result().joinCode}};
      co_await lobbies.UpdateLobbyData(invitation);
    } catch (const ServiceError&) {
      VersusScreen::UpdateStatus("انتهاء البحث عن لاعبين...");
      throw;
    }
  }
  VersusScreen::UpdateStatus("انتهاء البحث عن لاعبين");
  co_return found;
}

Task<bool> Matchmaking::WaitForPlayerConnection() {
  VersusScreen::UpdateStatus("دخول الجماهير");
  // StartHostAsync sets the count to zero before hosting, so an opponent from an earlier game is
  // not counted here.
  const auto hasSynced = [this] { return _playerSyncedCount > 0; };
  const bool synced = co_await WaitForConditionWithTimeoutAsync(hasSynced, kStepTimeOut);
  if (!synced) {
    Log::Info("[MatchMaking] other player is not responding. Kicking other player.");
    co_await LobbyManager::Instance().KickOtherPlayer();
    // Lowered before the kick. Approve compares the connected count, host included, with this
    // limit: 1 < 1 is false, so the guest cannot come straight back in.
    _playerCountLimit = 1;
    for (const ClientId client : NetworkManager::Get().ConnectedClientsIds()) {
      if (client == kHostId) continue;
      Log::Info("[MatchMaking] Kicking player {0} for inactivity ", client);
      NetworkManager::Get().DisconnectClient(client, kKickedForInactivity);
    }
  }
  VersusScreen::UpdateStatus("انتهاء دخول الجماهير");
  co_return synced;
}

// A private match may have been opened while the search was still running; the bot then gives way
// and leaves its network game alone. Otherwise the game runs over the loopback address and needs
// no relay seat, and the limit of 1 keeps other devices out.
Task<> Matchmaking::StartBot(bool updatePlayerData) {
  VersusScreen::UpdateStatus("دخول اللاعب");
  Log::Info("Bot started");
  if (_isCustomMatch) co_return;
  NetworkManager::Get().SetRoute(NetworkAddress{"127.0.0.1", 7779});
  _playerCountLimit = 1;
  // After a kick this device hosts already, and that game serves.
  co_await StartHostAsync();
  if (updatePlayerData) co_await LobbyManager::Instance().UpdateLobbyPlayerData();
  VersusScreen::UpdateStatus("بداية المباراة");
  GameServicesManager::SendAnalyticsEvent("Match_Bot_Initiated");
  SceneTransitionManager::LoadScene(kMatchScene);
}

}  // namespace marma
