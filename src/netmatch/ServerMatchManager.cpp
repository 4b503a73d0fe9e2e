// Setting a match up. ServerMatchManagerRun.cpp plays and ends it.
#include "netmatch/ServerMatchManager.h"

#include "economy/EconomyManager.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/CloudResponse.h"
#include "matchview/endmatch/VersusScreen.h"
#include "matchview/hud/PauseScreen.h"
#include "netmatch/Tutorials.h"
#include "netmatch/bot/BotNetworkObject.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "netmatch/players/PlayerNetworkObject.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "rules/CardsSosList.h"
#include "rules/Match_API_Center.h"
#include "rules/NetworkMatch.h"

namespace marma {
namespace {

constexpr Seconds kStartMatchRetryDelay = 5s;

struct Notices {
  Event<> started, started2, ended;
};

// Turns a missing value into an exception, which the set-up steps catch to end the match instead
// of going on with half its data.
std::string LobbyValueOf(const std::string& key) {
  const auto value = LobbyManager::Instance().Value(key);
  if (!value) throw std::runtime_error("The lobby has no " + key + ".");
  return *value;
}

BotPersonality LobbyBot() {
  return FromJson<BotPersonality>(LobbyValueOf(LobbyKeys::kBotData));
}

// Throws if there is no lobby, no such player or no data for that player; `OnCreateMatch` catches
// this and abandons the match.
PlayerMatchData LobbyPlayerData(int player) {
  const auto packed = LobbyManager::Instance().Lobby().value().players.at(player).Value(kPlayerMatchDataKey);
  return FromJson<PlayerMatchData>(JsonCompressor::DecodeAndDecompress(packed.value()));
}

PlayerMatchData TutorialPlayerData() {
  const std::string taggedName = Services::Get().authentication.PlayerName();
  // "Player#1234" becomes "Player". Without a '#', `find` returns `npos` and the whole name is
  // kept.
  return {.avatar = {EconomyManager::InventoryManagerInstance().myAvatar.fullAvatar},
          .playerName = taggedName.substr(0, taggedName.find('#'))};
}

}  // namespace

Event<>& ServerMatchManager::OnGameStarted() {
  return PerRun<Notices>().started;
}

Event<>& ServerMatchManager::OnGameStarted2() {
  return PerRun<Notices>().started2;
}

Event<>& ServerMatchManager::OnGameEnded() {
  return PerRun<Notices>().ended;
}

void ServerMatchManager::OnCreated() {
  auto& network = NetworkManager::Get();
  _playerId = PlayerIndexOf(network.LocalClientId());
  network.LoadCompleted.Subscribe(*this, &Self::SceneManagerOnOnLoadComplete);
  network.ObjectSpawned.Subscribe(*this, &Self::OnObjectSpawned);
  // A guest listens from the start. The host subscribes in `SetUpOnHost`, and only when both
  // players are there, because the handler abandons a match that is still initializing, and
  // sending away a late guest must not do that.
  if (!network.IsHost()) network.ClientDisconnected.Subscribe(*this, &Self::NetworkManagerOnClientDisconnectCallback);

  PauseScreen::SurrenderRequested.Subscribe(*this, &Self::ConcedeMatch);
  // The screen is looked up when the event is raised, so it need not exist yet when this node is
  // created.
  OnGameEnded().Subscribe(*this, [] {
    if (auto* screen = FindNode<PauseScreen>()) screen->ServerMatchManagerOnOnGameEnded();
  });
}

void ServerMatchManager::OnStarted() {
  // The first match view found in the scene is used, and `at` throws if there is none. The load
  // handler ignores events until this is set.
  _view = Stage::Current().Root().FindAll<IMatchViewBehaviour>().at(0);
  OnGameStarted().Raise();
  OnGameStarted2().Raise();
  // The host went while the scenes changed, when nobody was listening.
  if (!NetworkManager::Get().IsConnectedClient()) Abandon(ePopupDetail::PlayerDisconnected);
}

void ServerMatchManager::OnDestroyed() {
  for (const auto& participant : _participants) {
    // A seat stays empty if set-up ended before its object was spawned.
    if (participant) participant->End();
  }
}

void ServerMatchManager::SceneManagerOnOnLoadComplete(const SceneLoadResult& load) {
  Log::Info("[ServerMatchManager] OnSceneLoaded for client: {0}, Loaded Scene: {1}, Timeout {2}", load.completed.size(),
            load.sceneName, load.timedOut.size());
  if (load.sceneName != Scenes::Active().name) return Log::Info("[ServerMatchManager] Wrong Scene Ignore Event.");
  // A config that is already set marks a load that was handled, so a repeated event does nothing.
  // The state check keeps a match that was abandoned early from being set up after all.
  if (_matchConfig || !_view || _eMatchState != eMatchState::Initializing) return;
  Log::Info("[ServerMatchManager] Scene Loaded");
  // A guest that was thrown out of the lobby, or whose host deleted it.
  if (!LobbyManager::Instance().Lobby()) return Abandon(ePopupDetail::PlayerDisconnected);
  try {
    InitMatchConfig(LobbyValueOf(LobbyKeys::kConfigKey));
  } catch (const std::exception& error) {
    return Fail(error);
  }
  // A guest stops here and waits for `CreateMatchClientRpc` from the host.
  if (NetworkManager::Get().IsHost()) Spawn(SetUpOnHost(load));
}

void ServerMatchManager::InitMatchConfig(const std::string& matchConfigKey) {
  const auto config = MasterManagerSO::MatchConfigs().find(matchConfigKey);
  if (config == MasterManagerSO::MatchConfigs().end()) {
    throw std::runtime_error("There is no match configuration \"" + matchConfigKey + "\".");
  }
  _matchConfig = config->second;
  // `StartBot` reads this key to find out whether a tutorial is due, so it must be set before the
  // host's set-up goes on.
  _matchState->matchConfigKey = matchConfigKey;
  _view->MatchConfigKeyAssignHandler(matchConfigKey);
}

// Decides whether the second seat goes to a guest or a bot, fills the seats, builds the rules and
// then tells the devices to create the match. The order matters: `BuildEngine` binds both
// participants, so `OnObjectSpawned` must have stored them by the time the spawning calls return.
// An exception on the way ends in `Fail`.
Task<> ServerMatchManager::SetUpOnHost(SceneLoadResult load) {
  auto& network = NetworkManager::Get();
  // One client that timed out is enough to make this a bot match, even if it is still connected.
  const bool isTwoPlayers = load.timedOut.empty() && network.ConnectedClientsIds().size() == kPlayers.size();
  try {
    if (isTwoPlayers) {
      network.ClientDisconnected.Subscribe(*this, &Self::NetworkManagerOnClientDisconnectCallback);
    } else {
      co_await ReleaseOpponent();
      // A private match has no bot to fall back on.
      if (!LobbyManager::Instance().Value(LobbyKeys::kBotData)) co_return Abandon(ePopupDetail::PlayerDisconnected);
    }

    Log::Info("Spawning Players");
    for (const ClientId client : network.ConnectedClientsIds()) {
      network.SpawnObject(NetworkManager::kPlayerTemplate, client);
    }
    isTwoPlayers ? BuildEngine() : StartBot();
    MarkChanged();
    CreateMatchClientRpc(isTwoPlayers);
  } catch (const std::exception& error) {
    Fail(error);
  }
}

/// Sends away a guest that did not load in time, and tells the server that the bot takes the seat, so that it neither
/// charges nor pays a player who is not there.
Task<> ServerMatchManager::ReleaseOpponent() {
  for (const ClientId client : NetworkManager::Get().ConnectedClientsIds()) {
    if (client == kHostId) continue;
    Log::Info("$[ServerMatchManager] Disconnecting client {0}", client);
    NetworkManager::Get().DisconnectClient(client, kKickedForInactivity);
  }
  auto& lobbies = LobbyManager::Instance();
  // Only an online match goes on to the lobby calls; for other types, disconnecting the guest is
  // all there is to do.
  if (lobbies.Value(LobbyKeys::kMatchType) != NameOf(eMatchType::Online)) co_return;
  co_await lobbies.KickOtherPlayer();
  co_await lobbies.LockLobby(/*isBot=*/true);
}

void ServerMatchManager::OnObjectSpawned(const SpawnInfo& spawn) {
  // The owner decides a player's seat, and the first object to arrive for a seat keeps it. The bot
  // is spawned under the host's id, so its owner would point to the host's seat; it is therefore
  // put into seat 1 by number, and on the host alone.
  auto& participant = _participants[PlayerIndexOf(spawn.owner)];
  if (spawn.type == NetworkManager::kPlayerTemplate && !participant) {
    participant = std::make_unique<PlayerNetworkObject>(spawn);
  } else if (spawn.type == BotNetworkObject::kTemplate && NetworkManager::Get().IsHost()) {
    _participants[1] = std::make_unique<BotNetworkObject>(spawn);
  }
}

void ServerMatchManager::StartBot() {
  NetworkManager::Get().SpawnObject(BotNetworkObject::kTemplate, kHostId);
  // Has to be known before `BuildEngine`, which picks the rules and the number of turns by it.
  _tutorialIndex = Tutorials::Due(_matchState->matchConfigKey);
  BuildEngine();
  const auto& bots = MasterManagerSO::BotConfigList();
  // A tutorial plays against the default bot; otherwise the bot comes from the lobby, and missing
  // bot data throws into the handler in `SetUpOnHost`.
  const BotPersonality personality = _tutorialIndex ? bots.GetDefaultBot() : LobbyBot();
  // The cast relies on `OnObjectSpawned` having put the bot into seat 1 during the spawn above.
  static_cast<BotNetworkObject&>(*_participants[1]).SetConfig(bots.GetBotConfig(personality.botDifficulty));
}

Participants ServerMatchManager::BindParticipants() {
  // Both seats must be filled, since neither is checked. The pointers returned are still owned by
  // `_participants`, so they must not outlive it.
  for (const auto& participant : _participants) participant->SetView(*_view);
  return {_participants[0].get(), _participants[1].get()};
}

void ServerMatchManager::BuildEngine() {
  if (_tutorialIndex) {
    Log::Info("Starting Tutorial With Index {0}", *_tutorialIndex);
    _turnCount = kTutorialTurns;
    _match = Tutorials::CreateMatch(BindParticipants(), *_players, *_matchState, *_tutorialIndex, *_matchConfig);
  } else {
    // The decks have not been added to `_players` at this point: `GetPlayersDetails` does that
    // when `OnCreateMatch` runs, before the game loop is started.
    _match = std::make_unique<NetworkMatch>(BindParticipants(), *_players, *_matchState,
                                            CreateDefaultQuestionHandlers(), *_matchConfig);
  }
}

// Runs on each device when the host's call arrives. It prepares the data, has the server told of
// the start, spends the ticket and marks the match as started; the last device to be ready then
// sets the game loop going. A second call is refused, because the state is no longer
// `Initializing`.
void ServerMatchManager::OnCreateMatch(bool isTwoPlayersConnected) {
  RequireValid(_eMatchState == eMatchState::Initializing && _matchConfig && _participants[0] && _participants[1],
               "No match is being set up.");
  try {
    // A failure in this block returns before the ticket is spent and before the state becomes
    // `Started`.
    PrepareMatchData(isTwoPlayersConnected);
    _lobbyId = LobbyManager::Instance().Lobby().value().id;
    Spawn(StartMatchModuleCall(_lobbyId));
  } catch (const std::exception& error) {
    Log::Warning("[ServerMatchManager] The players' data is no good: {0}", error.what());
    VersusScreen::UpdateStatus("انتهاء تجهيز بيانات اللاعبين.");
    return Abandon(ePopupDetail::PlayerDisconnected);
  }
  // Tutorials and custom matches cost no ticket. `_matchType` is read from the lobby in
  // `GetPlayersDetails`, so this check has to follow the preparation above.
  if (!_tutorialIndex && _matchType != eMatchType::Custom) Spawn(SpendTicket());

  // Must come before `StartGameServerRpc`, since `OnReady` ignores a call that finds the match in
  // another state.
  _eMatchState = eMatchState::Started;
  const bool isHost = NetworkManager::Get().IsHost();
  // A guest only shows the match, so it needs no rules of its own.
  if (!isHost) BindParticipants();
  // One device asks for the start: the guest when there are two players, so that the host does not
  // begin before it is ready, or the host itself against a bot.
  if (!isHost || !isTwoPlayersConnected) StartGameServerRpc();
  VersusScreen::OpenVersusScreen();
}

void ServerMatchManager::PrepareMatchData(bool isTwoPlayersConnected) {
  if (_tutorialIndex) {
    // A tutorial fills only the view's data here and adds no decks to `_players`.
    _view->PlayersMatchData() = {TutorialPlayerData(), MasterManagerSO::BotConfigList().GetDefaultBot().botMatchData};
  } else {
    GetPlayersDetails(isTwoPlayersConnected);
  }
  const ClientId clientId = NetworkManager::Get().LocalClientId();
  _view->ViewAssignHandler(clientId);
  _view->SetPlayersDataHandler();
  // Hands on the players' data, so it has to follow the branch that fills it.
  VersusScreen::SetOpponentAvatarImage(_view->PlayersMatchData(), clientId);
}

void ServerMatchManager::GetPlayersDetails(bool isTwoPlayersConnected) {
  VersusScreen::UpdateStatus("تجهيز بيانات اللاعبين.");
  const auto typeName = LobbyManager::Instance().Value(LobbyKeys::kMatchType);
  // A type that cannot be parsed counts as a bot match.
  _matchType = ParseEnum<eMatchType>(typeName.value_or("")).value_or(eMatchType::Bot);

  const CardsSosList& cards = MasterManagerSO::cardsSOsList();
  for (const int player : kPlayers) {
    const bool isBot = player == 1 && !isTwoPlayersConnected;
    const PlayerMatchData data = isBot ? LobbyBot().botMatchData : LobbyPlayerData(player);
    _view->PlayersMatchData()[player] = data;
    // Players are added in seat order. A bot without a deck gets a random one, while a missing
    // deck for a human player makes `value()` throw, and `OnCreateMatch` then abandons the match.
    _players->players.push_back(
        {.playerId = player,
         .deck = isBot && !data.deck ? cards.GetRandomDeck() : cards.ConvertCardsIds(data.deck.value())});
  }
  VersusScreen::UpdateStatus(isTwoPlayersConnected ? "انتهاء تجهيز بيانات اللاعبين.."
                                                   : "انتهاء تجهيز بيانات اللاعبين.....");
}

// Spawned and not awaited, so play goes on while it retries. The id is taken by value because the
// coroutine outlives the call that started it.
Task<> ServerMatchManager::StartMatchModuleCall(std::string lobbyId) {
  const Json arguments = Json::Object({{"lobbyId", lobbyId}});
  while (true) {
    try {
      const auto reply = co_await CloudCodeManager::Call<ICloudResponse>("Module_Economy", "StartMatch", arguments);
      // A reply without success falls through to the same delay as an exception, and the loop has
      // no limit on attempts.
      if (reply.IsSuccess()) co_return;
    } catch (const std::exception& error) {
      Log::Info("[ServerMatchManager] StartMatch will be called again: {0}", error.what());
    }
    // Stands outside the handler because C++ does not allow `co_await` inside a `catch` block.
    co_await Delay(kStartMatchRetryDelay);
  }
}

Task<> ServerMatchManager::SpendTicket() {
  try {
    co_await EconomyManager::ConsumeTicket();
  } catch (const std::exception& error) {
    // The task is spawned and nobody awaits it, so the error is dealt with here: it is logged and
    // the match goes on.
    Log::Warning("[ServerMatchManager] The ticket was not spent: {0}", error.what());
  }
}

}  // namespace marma
