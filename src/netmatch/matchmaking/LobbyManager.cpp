/*
 * Enters, follows and leaves lobbies through the lobby service while keeping a local copy in
 * _lobby. The three ways in leave the held lobby, settle kept matches, store the service's reply
 * and then call FollowLobby, which subscribes and refreshes the copy. Later changes come in
 * through OnLobbyChanged or as replies passed to Update. Release is the one place that empties
 * _lobby, and it ends the subscription and heartbeat with it. Code that resumes after a wait must
 * allow for the lobby having gone meanwhile.
 */
#include "netmatch/matchmaking/LobbyManager.h"

#include "economy/MatchSettlement.h"
#include "foundation/CloudCodeManager.h"
#include "matchview/endmatch/VersusScreen.h"
#include "netmatch/matchmaking/MatchLobby.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

constexpr auto kHeartbeatInterval = 6000ms;

// Kept per run. Assigning a fresh Current destroys the old manager and puts a new one in its
// place, so references from Instance do not survive CreateInstance.
struct Current {
  std::unique_ptr<LobbyManager> manager = std::make_unique<LobbyManager>();
};

LobbyClient& Service() {
  return Services::Get().lobby;
}

const std::string& LocalPlayerId() {
  return Services::Get().authentication.PlayerId();
}

bool IsExpected(const LobbyError& error) {
  using enum LobbyReason;
  const LobbyReason reason = error.Reason();
  // The first comparison relies on the order in which LobbyReason is declared: every reason up to
  // and including InvalidJoinCode counts as expected. Adding or moving a reason there changes what
  // callers report as an everyday refusal.
  return reason <= InvalidJoinCode || reason == Conflict || reason == RateLimited ||
         reason == SubscriptionLostWhileBusy;
}

/// False if the service did not hear of it; the seat then lapses by itself.
Task<bool> Depart(Lobby lobby) {
  // The host deletes the lobby for everyone, while a guest removes only itself. Failures end here
  // as false, so callers can leave without handling errors.
  try {
    if (lobby.hostId == LocalPlayerId()) {
      co_await Service().Delete(lobby.id);
    } else {
      co_await Service().RemovePlayer(lobby.id, LocalPlayerId());
    }
    co_return true;
  } catch (const std::exception& error) {
    Log::Warning("[LobbyManager] Could not leave the lobby: {0}", error.what());
    co_return false;
  }
}

}  // namespace

LobbyManager& LobbyManager::CreateInstance() {
  // The departure runs on the app's lifetime because the old manager, itself a Lifetime, is
  // destroyed by the next line. The lobby is moved into the task, which therefore needs nothing
  // from that manager.
  if (auto lobby = Instance().Release()) AppLifetime().Spawn(Depart(std::move(*lobby)));
  PerRun<Current>() = {};
  return Instance();
}

LobbyManager& LobbyManager::Instance() {
  return *PerRun<Current>().manager;
}

std::optional<std::string> LobbyManager::Value(const std::string& key) const {
  return _lobby ? _lobby->Value(key) : std::nullopt;
}

Task<bool> LobbyManager::CreateLobby(int maxPlayers, bool isPrivate, LobbyData data, LobbyData playerData) {
  Log::Info("[LobbyManager] Create Lobby Started.");
  if (_lobby) co_await LeaveLobby();
  const CreateLobbyRequest request{"Lobby", maxPlayers, isPrivate, std::move(data), std::move(playerData)};
  try {
    // Settling comes before the service call, so if it throws, no new lobby has been made.
    co_await MatchSettlement::SettleKeptBeforeAnotherLobby();
    _lobby = co_await Service().Create(request);
    Log::Debug("[LobbyManager] Create Lobby Instance Ended {0}.", _lobby->id);
    co_await FollowLobby();
  } catch (const LobbyError& error) {
    Log::Warning("[LobbyManager] Create Lobby failed. {0}", error.what());
    if (IsExpected(error)) co_return false;
    throw;
  }
  // Only the creator sends heartbeats. Held throws if the lobby was deleted while it was being
  // followed, so no heartbeat starts for a lobby that has gone.
  _membership.Spawn(HeartbeatLobby(Held().id, kHeartbeatInterval));
  Log::Info("[LobbyManager] Create Lobby Ended. {0}", Held().id);
  co_return true;
}

Task<bool> LobbyManager::QuickJoinLobby(std::string matchConfigKey, LobbyData playerData) {
  if (_lobby) co_await LeaveLobby();
  const QuickJoinRequest request{.availableSlots = 1, .s1 = matchConfigKey, .playerData = std::move(playerData)};
  // Carries the error out of the handler, because C++ forbids co_await inside a catch block and
  // the lobby must be left before the error is thrown on.
  std::exception_ptr unexpected;
  try {
    co_await MatchSettlement::SettleKeptBeforeAnotherLobby();
    _lobby = co_await Service().QuickJoin(request);
    co_await FollowLobby();
    Log::Info("[LobbyManager] Joined lobby with lobby id {0}", Held().id);
    co_return true;
  } catch (const LobbyError& error) {
    Log::Info("[LobbyManager] Exception {0}  {1}", error.what(), ToInt(error.Reason()));
    if (!IsExpected(error)) unexpected = std::current_exception();
  }
  // The join may have succeeded and only the subscription or refresh failed, so the seat is given
  // back. If nothing was joined, this changes only the status text.
  co_await LeaveLobby();
  if (unexpected) std::rethrow_exception(unexpected);
  co_return false;
}

Task<> LobbyManager::JoinLobbyByCode(std::string lobbyCode, LobbyData playerData) {
  if (_lobby) co_await LeaveLobby();
  const JoinByCodeRequest request{std::move(lobbyCode), std::move(playerData)};
  try {
    co_await MatchSettlement::SettleKeptBeforeAnotherLobby();
    _lobby = co_await Service().JoinByCode(request);
    co_await FollowLobby();
  } catch (const LobbyError& error) {
    // Told apart, so that a player who has tried too many codes is told to wait rather than to check this one.
    if (error.Reason() == LobbyReason::RateLimited) throw;
    // Conflict, for example, reaches the caller as InvalidJoinCode with the original message,
    // while an unexpected reason passes through unchanged.
    if (IsExpected(error)) throw LobbyError(LobbyReason::InvalidJoinCode, error.what());
    throw;
  }
}

// Needs _lobby to be set already. The id is copied first because a deletion notice can empty
// _lobby during either wait.
Task<> LobbyManager::FollowLobby() {
  const std::string id = _lobby->id;
  co_await SubscribeToLobbyEvent(id);
  // Somebody may have come or gone before the subscription began.
  Log::Debug("[LobbyManager] Getting lobby final data started: {0}.", id);
  Update(co_await Service().Get(id));
  Log::Debug("[LobbyManager] Getting lobby final data ended: {0}.", id);
}

Task<> LobbyManager::LeaveLobby() {
  VersusScreen::UpdateStatus("الخروج من الملعب");
  // The lobby is given up locally before the service is asked, so it is no longer held even if the
  // departure fails. The outcome only decides the closing status text.
  auto lobby = Release();
  if (!lobby) co_return;
  const bool left = co_await Depart(std::move(*lobby));
  VersusScreen::UpdateStatus(left ? "انتهاء الخروج من الملعب" : "الخروج من الملعب...");
}

void LobbyManager::OnApplicationQuit() {
  Spawn(LeaveLobby());
  Log::Info("Application Quitting");
}

Task<> LobbyManager::KickOtherPlayer() {
  // Does nothing for a guest, without a lobby, or when the host is alone. Otherwise the first
  // player who is not this one is removed.
  if (!_lobby || _lobby->hostId != LocalPlayerId()) co_return;
  const auto other =
      std::ranges::find_if(_lobby->players, [](const auto& player) { return player.id != LocalPlayerId(); });
  if (other == _lobby->players.end()) co_return;
  try {
    co_await Service().RemovePlayer(_lobby->id, other->id);
  } catch (const LobbyError& error) {
    // The player has already left, which is the result wanted.
    if (error.Reason() != LobbyReason::PlayerNotFound) throw;
  }
}

Task<> LobbyManager::LockLobby(bool isBot) {
  if (!_lobby) co_return;
  // The type is written into the held copy first, because the update sends that copy's whole data.
  if (isBot) _lobby->data[LobbyKeys::kMatchType] = {std::string(NameOf(eMatchType::Bot))};
  const LobbyUpdate update{.isLocked = true, .data = _lobby->data};
  // The reply is kept, or a notice from before the lock could bring the old match type back.
  Update(co_await Service().Update(_lobby->id, update));
  Log::Info("[LobbyManager] Lobby Locked.");
}

// Sends only the given values, then merges the reply into the held copy. Without a lobby, Held
// throws a runtime_error, which the handler below does not catch, so the closing status is not
// shown.
Task<> LobbyManager::UpdateLobbyData(std::map<std::string, std::string> values) {
  VersusScreen::UpdateStatus("البحث عن لاعبين");
  const LobbyUpdate update{.data = SerializeLobbyData(values)};
  try {
    Update(co_await Service().Update(Held().id, update));
  } catch (const LobbyError&) {
    VersusScreen::UpdateStatus("انتهاء البحث عن لاعبين...");
    throw;
  }
  Log::Info("[LobbyManager] Lobby Data Updated.");
  VersusScreen::UpdateStatus("انتهاء البحث عن لاعبين");
}

Task<> LobbyManager::UpdateLobbyPlayerData() {
  const Json arguments = Json::Object({{"lobbyId", Held().id}});
  try {
    co_await CloudCodeManager::Call("Module_Lobby", "UpdatePlayersDataModified", arguments);
  } catch (const ServerFunctionError& error) {
    if (!error.IsTransportError()) throw;
    Log::Warning("[LobbyManager] {0}", error.what());
    // A failure to reach the server becomes TimeoutError, which the player sees as a lost
    // connection. An error from the function itself is thrown on as it is.
    throw TimeoutError(error.what());
  }
  Log::Info("[LobbyManager] Lobby Player Data Updated.");
}

LobbyData LobbyManager::SerializeLobbyData(const std::map<std::string, std::string>& values) {
  LobbyData data;
  for (const auto& [key, value] : values) data[key] = {value};
  return data;
}

Task<> LobbyManager::SubscribeToLobbyEvent(std::string lobbyId) {
  Log::Debug("[LobbyManager] Subscribing to lobby callbacks started. {0}.", lobbyId);
  const LobbyClient::ChangeHandler handler = std::bind_front(&LobbyManager::OnLobbyChanged, this);
  try {
    // Bound to _membership, so that Release also ends the subscription. The handler holds a bare
    // pointer to this manager and must not be called after it is gone.
    co_await Service().Subscribe(_membership, lobbyId, handler);
    Log::Debug("[LobbyManager] Subscribing to lobby callbacks ended. {0}.", lobbyId);
  } catch (const LobbyError& error) {
    Log::Info("[LobbyManager] Subscribing to lobby callbacks failed. {0}.", lobbyId);
    if (error.Reason() == LobbyReason::AlreadySubscribed) {
      Log::Warning(
          "[LobbyManager] Already subscribed to lobby[{0}]. We did not need to try and subscribe again. "
          "Exception Message: {1}",
          lobbyId, error.what());
      // An existing subscription serves just as well, so this counts as success. The other reasons
      // are thrown on, and the ways in then sort them with IsExpected.
      co_return;
    }
    if (error.Reason() == LobbyReason::SubscriptionLostWhileBusy) {
      Log::Error(
          "[LobbyManager] Subscription to lobby events was lost while it was busy trying to subscribe. "
          "Exception Message: {0}",
          error.what());
    } else if (error.Reason() == LobbyReason::EventServiceConnectionError) {
      Log::Error("[LobbyManager] Failed to connect to lobby events. Exception Message: {0}", error.what());
    }
    throw;
  }
}

void LobbyManager::OnLobbyChanged(const LobbyChanges& changes) {
  Log::Debug("[LobbyManager] lobby data: {0}", changes.dataChanged);
  // Drops a late notice about a lobby that has since been left or replaced.
  if (!_lobby || _lobby->id != changes.lobbyId) return;
  if (changes.LobbyDeleted()) {
    // The lobby no longer exists, so it is dropped without asking the service to leave it.
    Release();
  } else {
    changes.ApplyTo(*_lobby);
  }
}

// Beats at once, then waits after each reply, so beats are the interval plus the service's reply
// time apart. The first LobbyError ends the loop. The id is a copy and stays valid when _lobby is
// emptied.
Task<> LobbyManager::HeartbeatLobby(std::string lobbyId, std::chrono::milliseconds wait) {
  while (true) {
    Log::Debug("[LobbyManager] Heartbeat is working");
    try {
      co_await Service().SendHeartbeat(lobbyId);
    } catch (const LobbyError&) {
      co_return;
    }
    co_await Delay(wait);
  }
}

void LobbyManager::Update(marma::Lobby lobby) {
  // A reply that arrives after the lobby was released is ignored; storing it would bring back a
  // lobby without its subscription.
  if (_lobby) LobbyChanges{std::move(lobby)}.ApplyTo(*_lobby);
}

// Hands the lobby to the caller, who decides whether the service must be told. A second call
// returns nothing, so one lobby is not left twice.
std::optional<Lobby> LobbyManager::Release() {
  _membership.End();
  return std::exchange(_lobby, std::nullopt);
}

// For steps that make no sense without a lobby. The reference is valid only until _lobby is
// released, so copy what is needed beyond a wait.
const Lobby& LobbyManager::Held() const {
  if (!_lobby) throw std::runtime_error("[LobbyManager] Unexpected Error: Lobby is null");
  return *_lobby;
}

}  // namespace marma
