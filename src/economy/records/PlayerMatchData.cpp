/*
 * Resolves the item ids a player brings into a match to the pictures for one side of the board.
 * Each id passes with its type through GetCosmeticsData, which looks it up in the shared catalogue
 * and returns the id found together with its sprite.
 */
#include "economy/records/PlayerMatchData.h"

#include "rules/CosmeticCardDictSo.h"

namespace marma {

PlayerMatchDataSprites PlayerMatchData::GenerateCosmeticsSpriteData(bool isMainPlayer) const {
  using enum eItemType;
  const auto shown = [isMainPlayer](const std::string& itemId, eItemType type) {
    return GetCosmeticsData(itemId, isMainPlayer, type);
  };
  // The list may be shorter than the slots: with two emotes, slot 2 asks for the default one.
  const auto emote = [&](std::size_t slot) {
    return shown(slot < emotes.size() ? emotes[slot] : "EMOTE__DEFAULT0", EMOTE);
  };
  return {.avatarFullAvatar = shown(avatar.fullAvatar, AVATAR_FULLAVATAR),
          .stadiumPlayground = shown(stadium.playground, STADIUM_PLAYGROUND),
          .stadiumDeck = shown(stadium.deck, STADIUM_DECK),
          .stadiumGraveyard = shown(stadium.graveyard, STADIUM_GRAVEYARD),
          .cardBack = shown(cardBack, CARDBACK),
          .emotes = {emote(0), emote(1), emote(2)},
          .ball = shown(ball, BALL)};
}

MatchCosmeticsData PlayerMatchData::GetCosmeticsData(const std::string& itemId, bool isMainPlayer, eItemType type) {
  const auto [id, cosmetic] = MasterManagerSO::cosmeticSosDict().GetCosmeticsCardSoOrDefault(itemId, type);
  return {id, cosmetic.GetPlayerSprite(isMainPlayer)};
}

}  // namespace marma
