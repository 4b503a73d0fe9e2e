#pragma once

#include <array>

#include "economy/records/Items.h"
#include "economy/records/Loadout.h"
#include "platform/core/Paths.h"

namespace marma {

struct MatchCosmeticsData {
  /// The item really shown: the default, when the one asked for is unknown.
  std::string id;
  Picture sprite;
};

/// The pictures of one side of the board.
struct PlayerMatchDataSprites {
  MatchCosmeticsData avatarFullAvatar;
  MatchCosmeticsData stadiumPlayground;
  MatchCosmeticsData stadiumDeck;
  MatchCosmeticsData stadiumGraveyard;
  MatchCosmeticsData cardBack;
  std::array<MatchCosmeticsData, kEmoteSlots> emotes;
  MatchCosmeticsData ball;
};

/// What a player brings into a match. Whatever is not given is the free default.
struct PlayerMatchData {
  Avatar avatar = {FirstDefault(eItemType::AVATAR_FULLAVATAR)};
  Stadium stadium = Stadium::Default();
  std::string cardBack = FirstDefault(eItemType::CARDBACK);
  int deckIndex = 0;
  /// Bare card names ("A1"), one per copy.
  std::optional<std::vector<std::string>> deck = {};
  std::string playerName = {};
  std::string ball = FirstDefault(eItemType::BALL);
  std::vector<std::string> emotes = DefaultItems().at(eItemType::EMOTE);

  /// The pictures as the player sees them, or as the opponent does.
  PlayerMatchDataSprites GenerateCosmeticsSpriteData(bool isMainPlayer = true) const;
  static MatchCosmeticsData GetCosmeticsData(const std::string& itemId, bool isMainPlayer, eItemType type);

  void Fields(JsonFields& field) {
    field("Avatar", avatar);
    field("Stadium", stadium);
    field("CardBack", cardBack);
    field("DeckIndex", deckIndex);
    field("Deck", deck);
    field("PlayerName", playerName);
    field("Ball", ball);
    field("Emotes", emotes);
  }
};

}  // namespace marma
