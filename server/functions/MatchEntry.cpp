/*
 * Lets a player into a lobby's match and takes a ticket where the kind asks for one. The match is
 * locked before anything is read; then a stored match is loaded, or a new one is drafted from the
 * lobby. A draft is stored only once the caller is known to have a seat and to still belong there.
 */
#include "server/functions/MatchEntry.h"

#include "server/economy/Account.h"
#include "server/store/Lobbies.h"
#include "server/store/Matches.h"

namespace marma::server {
namespace {

// Gives nothing when the lobby's ConfigKey names no known terms, which the caller of EnterMatch
// sees as NoSuchMatch.
std::optional<matches::Match> Freeze(const EconomyContent& economy, const Lobby& lobby) {
  const auto terms = economy.matchTerms.find(lobby.Value("ConfigKey").value_or(""));
  if (terms == economy.matchTerms.end()) return std::nullopt;

  // As in the game, a lobby that names no type plays the bot.
  const std::string type = lobby.Value("t").value_or("Bot");
  matches::Match match{.lobbyId = lobby.id,
                       .kind = type == "Tutorial" ? matches::Kind::Tutorial
                               : type == "Custom" ? matches::Kind::Private
                                                  : matches::Kind::Ticketed,
                       .terms = ToJson(terms->second),
                       .seats = {{lobby.hostId}}};
  // The host is seat 0 and the lobby's second player seat 1. Other types keep a single seat, even
  // if a second player is in the lobby.
  if ((type == "Online" || type == "Custom") && lobby.players.size() > 1) match.seats.push_back({lobby.players[1].id});
  return match;
}

}  // namespace

Entry EnterMatch(const EconomyContent& economy, Call& call, const std::string& lobbyId) {
  call.db.Lock("match", lobbyId);
  const auto lobby = lobbies::Find(call.db, lobbyId, call.now);
  auto match = matches::Find(call.db, lobbyId);
  const bool isNew = !match;
  if (isNew && lobby) match = Freeze(economy, *lobby);

  const auto index = match ? match->SeatOf(call.playerId) : std::nullopt;
  if (!index) return Entry::NoSuchMatch;
  matches::Seat& seat = match->seats[*index];
  // A repeated call ends here, before any payment.
  if (seat.entered) return Entry::Entered;

  // A call that was delayed must not charge for a match that the player is no longer part of.
  const bool hasMovedOn =
      lobbies::NewestOf(call.db, call.playerId) != lobbyId || (lobby && !lobby->HasPlayer(call.playerId));
  if (match->results || hasMovedOn) return Entry::NoSuchMatch;

  if (isNew) matches::Open(call.db, *match, call.now);
  if (match->kind == matches::Kind::Ticketed &&
      !Account(economy, call).Pay({Amount(eCurrency::TICKET, 1)}, "match " + lobbyId)) {
    // The seat is still not marked as entered, so the player can try again once they have a
    // ticket.
    return Entry::NoTicket;
  }
  seat.entered = true;
  matches::SaveSeat(call.db, lobbyId, seat);
  return Entry::Entered;
}

}  // namespace marma::server
