/*
 * Answers the lobby routes, each handler checking its input and then working through the call's
 * transaction. A handler that looks up a lobby in order to change it locks the lobby's id first,
 * so that what it checked still holds when it writes. Replies that show a lobby read it afresh and
 * pass through ViewOf, which cuts it down to what the caller may see. The join-by-code route also
 * keeps a count of wrong codes in memory, shared by its calls.
 */
#include "server/lobby/LobbyService.h"

#include <algorithm>

#include "server/http/Endpoint.h"
#include "server/store/Allocations.h"
#include "server/store/Crypto.h"
#include "server/store/Lobbies.h"

namespace marma::server {
namespace {

constexpr int kMaxPlayers = 2;
constexpr std::size_t kMaxKeys = 16;
constexpr std::size_t kMaxNameSize = 64;
constexpr std::size_t kMaxValueSize = 8 * 1024;
constexpr std::size_t kMaxIndexedValueSize = 128;
constexpr std::size_t kCodeLength = 6;
/// Without the letters and digits that are easily taken for one another.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
/// Wrong codes that an address may try at once, and how often one more after them. There are 31^6 codes, so guessing
/// one of a thousand waiting lobbies at that pace takes an address a hundred days.
constexpr int kWrongCodesAtOnce = 10;
constexpr auto kWrongCodeEvery = std::chrono::seconds(10);

void Require(bool condition, const char* fault) {
  if (!condition) throw Refusal(400, LobbyReason::ValidationError, fault);
}

void Validate(const LobbyData& data) {
  Require(data.size() <= kMaxKeys, "Too many keys.");
  int indexed = 0;
  for (const auto& [key, entry] : data) {
    Require(key.size() <= kMaxNameSize && entry.value.size() <= kMaxValueSize, "A key or a value is too large.");
    // ViewOf compares visibilities by their order, so a number outside the enum must not be
    // stored.
    Require(IsDefined(entry.visibility), "Unknown visibility.");
    if (entry.index == LobbyIndex::None) continue;
    // The count rises only for an S1 entry, so a second one makes it 2 and is refused.
    Require(entry.index == LobbyIndex::S1 && ++indexed == 1, "Only one value can be indexed, as S1.");
    Require(entry.value.size() <= kMaxIndexedValueSize, "The indexed value is too large.");
  }
}

void ValidatePlayerData(const LobbyData& data) {
  Validate(data);
  Require(!data.contains(kPlayerMatchDataKey), "Only the server writes a player's match data.");
}

/// The lobby as far as this player may see it.
Json ViewOf(Lobby lobby, const std::string& viewer) {
  const bool isMember = lobby.HasPlayer(viewer);
  const auto hide = [&](LobbyData& data, const std::string& owner) {
    using enum LobbyVisibility;
    // Relies on the order Public, Member, Private: a guest looking at the host's data gets Member,
    // which keeps the first two and drops Private entries. The host counts as owner of the lobby's
    // data, and each player of their own.
    const auto allowed = viewer == owner ? Private : isMember ? Member : Public;
    std::erase_if(data, [&](const auto& entry) { return entry.second.visibility > allowed; });
  };
  hide(lobby.data, lobby.hostId);
  for (LobbyPlayer& player : lobby.players) hide(player.data, player.id);
  // The code is enough to join a private lobby too, so outsiders do not get to see it.
  if (!isMember) lobby.lobbyCode.clear();
  return Json(lobby);
}

Lobby Existing(Call& call, const std::string& lobbyId) {
  auto lobby = lobbies::Find(call.db, lobbyId, call.now);
  if (!lobby) throw Refusal(404, LobbyReason::LobbyNotFound, "There is no such lobby.");
  return std::move(*lobby);
}

// Reads the lobby again, so that a reply shows what the handler has just written.
Json CurrentView(Call& call, const std::string& lobbyId) {
  return ViewOf(Existing(call, lobbyId), call.playerId);
}

std::optional<Lobby> LockAndFind(Call& call, const std::string& lobbyId) {
  call.db.Lock("lobby", lobbyId);
  return lobbies::Find(call.db, lobbyId, call.now);
}

// A missing lobby gives 404, and a stranger or a guest 403; the lobby comes back locked.
Lobby LockAsHost(Call& call) {
  Lobby lobby = LockLobbyAsMember(call, call.Path("lobbyId"));
  if (lobby.hostId != call.playerId) throw Refusal(403, LobbyReason::Forbidden, "Only the host may do that.");
  return lobby;
}

// Callers have found a free slot under the lobby's lock, except Create, whose lobby is new.
Json Join(Call& call, const Lobby& lobby, const LobbyData& playerData) {
  lobbies::RemoveVanishedGuests(call.db, lobby, call.now);
  lobbies::AddPlayer(call.db, lobby.id, {call.playerId, playerData}, call.now);
  return CurrentView(call, lobby.id);
}

std::string NewCode() {
  std::string code(kCodeLength, ' ');
  for (char& letter : code) letter = kCodeAlphabet[RandomBelow(kCodeAlphabet.size())];
  return code;
}

Json Create(Call& call) {
  const auto request = call.Body<CreateLobbyRequest>();
  Require(request.name.size() <= kMaxNameSize, "The name is too long.");
  Require(request.maxPlayers >= 1 && request.maxPlayers <= kMaxPlayers, "A lobby holds one or two players.");
  Validate(request.data);
  ValidatePlayerData(request.playerData);

  Lobby lobby;
  lobby.id = RandomId();
  lobby.name = request.name;
  lobby.hostId = call.playerId;
  lobby.maxPlayers = request.maxPlayers;
  lobby.isPrivate = request.isPrivate;
  lobby.data = request.data;
  lobbies::DeleteExpired(call.db, call.now);
  allocations::DeleteClosedOf(call.db, call.playerId);
  // When Insert answers false, another code is drawn and tried; the id stays the same.
  do {
    lobby.lobbyCode = NewCode();
  } while (!lobbies::Insert(call.db, lobby, call.now));
  // The host enters by the same step as a guest, which also stores their player data.
  return Join(call, lobby, request.playerData);
}

Json QuickJoin(Call& call) {
  const auto request = call.Body<QuickJoinRequest>();
  ValidatePlayerData(request.playerData);
  // The search takes no locks, so each candidate is locked and read again, and one that has since
  // filled up, been locked by its host or gone is passed over for the next.
  for (const std::string& id : lobbies::Open(call.db, request, call.playerId, call.now)) {
    // Someone else may have been quicker since the search.
    const auto lobby = LockAndFind(call, id);
    if (lobby && !lobby->isLocked && lobby->availableSlots > 0) return Join(call, *lobby, request.playerData);
  }
  throw Refusal(404, LobbyReason::NoOpenLobbies, "No lobby is open.");
}

/// Counts against the caller's address, whichever player it signs in as; an IPv6 caller by its /64.
Json JoinByCode(RateLimiter& wrongCodes, Call& call) {
  auto request = call.Body<JoinByCodeRequest>();
  ValidatePlayerData(request.playerData);
  // Spaces and case do not matter: "abc 234" is looked up as "ABC234".
  std::erase(request.lobbyCode, ' ');
  for (char& letter : request.lobbyCode) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

  const std::string address = ClientOf(call.request.peer);
  std::optional<Lobby> lobby;
  // Ten wrong codes at one moment put an address 100 seconds ahead; an eleventh try, right or
  // wrong, would make it 110 and is refused with 10 seconds to wait. A code that finds its lobby
  // costs nothing, as Admit is then skipped.
  try {
    // Before the code is looked up, or the right one would get through at any pace.
    wrongCodes.Check(address, call.now);
    const auto id = lobbies::IdOfCode(call.db, request.lobbyCode);
    // The lobby may vanish between finding its code and getting the lock; that counts as a wrong
    // code too.
    lobby = id ? LockAndFind(call, *id) : std::nullopt;
    // Work run again, as after a lost deadlock, may count one twice, which only slows a guesser further.
    if (!lobby) wrongCodes.Admit(address, call.now);
  } catch (const Refusal& refused) {
    // The limiter's refusal has the bare 429 as its code, so a new one is made with the lobby's
    // reason, keeping the wait.
    Refusal refusal(429, LobbyReason::RateLimited, "Too many wrong codes; try again shortly.");
    refusal.retryAfter = refused.retryAfter;
    throw refusal;
  }
  // Thrown outside the try block, or the catch would turn it into a 429.
  if (!lobby) throw Refusal(404, LobbyReason::InvalidJoinCode, "No lobby has that code.");
  // Checked ahead of the lock and the slots, so a member who tries again hears of the conflict and
  // not that the lobby is full.
  if (lobby->HasPlayer(call.playerId)) throw Refusal(409, LobbyReason::Conflict, "The player is already there.");
  if (lobby->isLocked) throw Refusal(409, LobbyReason::LobbyLocked, "The lobby is locked.");
  if (lobby->availableSlots == 0) throw Refusal(409, LobbyReason::LobbyFull, "The lobby is full.");
  return Join(call, *lobby, request.playerData);
}

Json Update(Call& call) {
  const auto update = call.Body<LobbyUpdate>();
  Lobby lobby = LockAsHost(call);
  lobby.isLocked = update.isLocked.value_or(lobby.isLocked);
  // Merges key by key: keys the host does not send keep their values.
  for (const auto& [key, value] : update.data) lobby.data[key] = value;
  // The merged data is checked, not just the update, since the limits are for the whole: 10 stored
  // keys and 7 new ones make 17, over the 16 allowed.
  Validate(lobby.data);
  lobbies::Update(call.db, lobby);
  return CurrentView(call, lobby.id);
}

Json Delete(Call& call) {
  lobbies::Delete(call.db, LockAsHost(call).id);
  return Json::Object();
}

Json RemovePlayer(Call& call) {
  const std::string& leaver = call.Path("playerId");
  // Players may remove themselves; removing someone else takes the host.
  const Lobby lobby = leaver == call.playerId ? LockLobbyAsMember(call, call.Path("lobbyId")) : LockAsHost(call);
  // Matters when the host names someone else, as a player who leaves has already been found to be
  // a member.
  if (!lobby.HasPlayer(leaver)) throw Refusal(404, LobbyReason::PlayerNotFound, "That player is not in the lobby.");
  // The match runs on the host's device, so there is nothing to hand over to a guest.
  leaver == lobby.hostId ? lobbies::Delete(call.db, lobby.id) : lobbies::RemovePlayer(call.db, lobby.id, leaver);
  return Json::Object();
}

// Records two signs of life, the lobby's and the host's own as a player. A guest is refused here
// and shows theirs through Poll.
Json Heartbeat(Call& call) {
  const Lobby lobby = LockAsHost(call);
  lobbies::NoteHeartbeat(call.db, lobby.id, call.now);
  lobbies::NoteSeen(call.db, lobby.id, call.playerId, call.now);
  return Json::Object();
}

/// Answers the lobby if it has changed since the caller's version, and takes the question as a sign of life.
Json Poll(Call& call) {
  const auto version = call.Argument<int>("version");
  const Lobby lobby = LockLobbyAsMember(call, call.Path("lobbyId"));
  // Noted before vanished guests are removed, so that a caller back from a long silence has been
  // marked as seen by then.
  lobbies::NoteSeen(call.db, lobby.id, call.playerId, call.now);
  const bool lostGuests = lobbies::RemoveVanishedGuests(call.db, lobby, call.now);
  // `lobby` was read before the removal, so its version cannot show that guests were lost, and
  // that is tested apart. An empty object means nothing has changed.
  if (!lostGuests && lobby.version == version) return Json::Object();
  return Json::Object({{"lobby", CurrentView(call, lobby.id)}});
}

}  // namespace

// Locks before reading, so that the membership found here still holds while the caller writes.
// Handlers that act for a member or the host start from this.
Lobby LockLobbyAsMember(Call& call, const std::string& lobbyId) {
  call.db.Lock("lobby", lobbyId);
  Lobby lobby = Existing(call, lobbyId);
  if (!lobby.HasPlayer(call.playerId)) throw Refusal(403, LobbyReason::Forbidden, "The player is not in that lobby.");
  return lobby;
}

void AddLobbyRoutes(Api& api) {
  api.Post("/v1/lobbies", Create);
  api.Post("/v1/lobbies/quick-join", QuickJoin);
  // A RateLimiter holds a mutex and cannot be copied, so the handler keeps it by shared pointer,
  // and copies of the handler share one count.
  auto wrongCodes = std::make_shared<RateLimiter>(kWrongCodeEvery, kWrongCodesAtOnce);
  api.Post("/v1/lobbies/join-by-code", [wrongCodes](Call& call) { return JoinByCode(*wrongCodes, call); });
  // Open to players outside the lobby as well; ViewOf leaves them the public data and no code.
  api.Get("/v1/lobbies/{lobbyId}", [](Call& call) { return CurrentView(call, call.Path("lobbyId")); });
  api.Put("/v1/lobbies/{lobbyId}", Update);
  api.Delete("/v1/lobbies/{lobbyId}", Delete);
  api.Delete("/v1/lobbies/{lobbyId}/players/{playerId}", RemovePlayer);
  api.Post("/v1/lobbies/{lobbyId}/heartbeat", Heartbeat);
  api.Post("/v1/lobbies/{lobbyId}/poll", Poll);
}

}  // namespace marma::server
