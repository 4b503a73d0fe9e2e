/*
 * Signs players in with a session token or a platform account, links further accounts to them, and
 * sets their names. Both platform routes first pass through `VerifiedAccount`, which proves the
 * account and locks it before anyone looks up its owner. Each successful sign-in ends in
 * `SignedIn`, which builds the reply. Accounts and names are locked before they are looked up, so
 * that two requests for the same one cannot both find it free.
 */
#include "server/auth/SignIn.h"

#include <algorithm>

#include "platform/services/AuthenticationRecords.h"
#include "platform/services/PlayerNames.h"
#include "server/store/Crypto.h"
#include "server/store/Players.h"

namespace marma::server {
namespace {

using namespace AuthenticationErrorCodes;

// Issues a new access token at each call, but opens a session only when the caller passes no
// session token. Callers must have settled which player it is, as nothing is checked here.
Json SignedIn(Call& call, const std::string& playerId, std::optional<std::string> sessionToken = {}) {
  return Json(SignInReply{
      .playerId = playerId,
      .accessToken = players::IssueAccessToken(call.db, playerId, call.now, kAccessTokenLifetime),
      .sessionToken = sessionToken ? *sessionToken : players::OpenSession(call.db, playerId),
      .name = players::NameOf(call.db, playerId).value_or(""),
  });
}

// A session token is not replaced when it is used: a lost reply would otherwise lose the account with it.
Json SignInAnonymously(Call& call) {
  if (!call.body.IsObject()) throw Refusal(400, kInvalidParameters, "The body must be an object.");
  // Only a missing key makes a new player, so an empty object does. A key that is present goes on
  // to the look-up, whatever it holds.
  if (!call.body.Find("sessionToken")) return SignedIn(call, players::Create(call.db, call.now));

  const auto token = call.Argument<std::string>("sessionToken");
  const auto playerId = players::FindBySessionToken(call.db, token);
  // An unknown token is refused rather than answered with a new player, which would look to the
  // client like an account that has lost everything.
  if (!playerId) throw Refusal(401, kInvalidSessionToken, "The session token is not valid.");
  call.db.Lock("player", *playerId);
  return SignedIn(call, *playerId, token);
}

/// The platform account that the call proves to be the caller's, locked against a second claim.
std::string VerifiedAccount(Call& call, const IdentityVerifiers& verifiers) {
  const auto verifier = verifiers.find(call.Path("provider"));
  if (verifier == verifiers.end()) throw Refusal(400, kInvalidProvider, "This server cannot check such accounts.");
  // The platform is asked before the lock is taken, so a slow answer does not hold up other
  // requests for the same account.
  const auto account = verifier->second(call.body);
  if (!account) throw Refusal(400, kInvalidParameters, "The platform refused the credentials.");
  // Without this, two first sign-ins with one account could both find no owner and create two
  // players. The provider is part of the lock, so equal ids on two platforms do not wait for each
  // other.
  call.db.Lock(verifier->first, *account);
  return *account;
}

// An account without an owner gets a new player, linked within the same transaction. The next
// sign-in with that account then finds this player.
Json SignInWithPlatform(Call& call, const std::string& account) {
  const auto& provider = call.Path("provider");
  if (const auto owner = players::FindByIdentity(call.db, provider, account)) return SignedIn(call, *owner);
  const auto playerId = players::Create(call.db, call.now);
  players::Link(call.db, playerId, provider, account);
  return SignedIn(call, playerId);
}

Json GetPlayer(Call& call) {
  return Json(PlayerInfo{call.playerId, players::NameOf(call.db, call.playerId).value_or(""),
                         players::IdentitiesOf(call.db, call.playerId)});
}

Json LinkPlatform(Call& call, const std::string& account) {
  const auto& provider = call.Path("provider");
  const auto owner = players::FindByIdentity(call.db, provider, account);
  // Linking an account that the player already has succeeds, so a client may repeat a request
  // whose reply was lost.
  if (owner == call.playerId) return GetPlayer(call);
  if (owner) throw Refusal(409, kAccountAlreadyLinked, "That account belongs to another player.");
  // A player has at most one account per provider. This comes after the ownership checks, so a
  // repeated link is not mistaken for a second account.
  if (players::IdentitiesOf(call.db, call.playerId).contains(provider)) {
    throw Refusal(409, kAccountLinkLimitExceeded, "The player is linked with another such account.");
  }
  players::Link(call.db, call.playerId, provider, account);
  return GetPlayer(call);
}

Json SetName(Call& call) {
  // Normalised before it is checked and locked, so that spellings with the same normal form share
  // one lock and one set of digits.
  const auto name = NormalPlayerName(call.Argument<std::string>("name"));
  if (!IsValidPlayerName(name)) {
    throw Refusal(400, kInvalidParameters, "A name has 1 to 50 characters, and neither a space nor '#'.");
  }
  // The digits tell namesakes apart, so players who choose the same name take turns, on every server.
  call.db.Lock("name", name);
  const auto held = players::HeldNameOf(call.db, call.playerId);
  if (held && held->name == name) return Json::Object({{"name", held->Shown()}});
  const auto taken = players::DigitsTakenWith(call.db, name);
  // A binary search, so `taken` must be in ascending order.
  const auto isTaken = [&](int digits) { return std::ranges::binary_search(taken, digits); };
  // A player keeps their digits, unless a namesake of the new name has them.
  const auto digits = held && !isTaken(held->digits) ? held->digits : players::FreeDigits(isTaken);
  if (!digits) throw Refusal(409, kNameHasNoDigitsLeft, "So many players have this name that it has no digits left.");
  const players::PlayerName taking{name, *digits};
  players::SetName(call.db, call.playerId, taking);
  return Json::Object({{"name", taking.Shown()}});
}

}  // namespace

// The sign-in routes are public because their callers have no access token yet; the other handlers
// rely on `call.playerId`. The lambdas copy `verifiers`, so the map passed in need not outlive
// this call.
void AddSignInRoutes(Api& api, const IdentityVerifiers& verifiers) {
  api.Public("POST", "/v1/auth/anonymous", SignInAnonymously);
  api.Public("POST", "/v1/auth/platforms/{provider}",
             [verifiers](Call& call) { return SignInWithPlatform(call, VerifiedAccount(call, verifiers)); });
  api.Post("/v1/auth/platforms/{provider}/link",
           [verifiers](Call& call) { return LinkPlatform(call, VerifiedAccount(call, verifiers)); });
  api.Get("/v1/auth/player", GetPlayer);
  api.Put("/v1/auth/name", SetName);
}

}  // namespace marma::server
