#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/SerializableDictionary.h"

// Everything a player can own has an identifier made of its kind and its name: "CARD_ACTION__A1", "BALL__DEFAULT0".
namespace marma {

MARMA_ENUM(eItemType, CARD_ACTION, BLUEPRINT, STADIUM_PLAYGROUND, STADIUM_DECK, STADIUM_GRAVEYARD, EMOTE, CARDBACK,
           BALL, LEADERBOARD, AVATAR_FULLAVATAR, AVATAR_EYES, AVATAR_EYEBROWS, AVATAR_EYESCOLOR, AVATAR_HAIR,
           AVATAR_HAIRCOLOR, AVATAR_MOUTH, AVATAR_BEARD, AVATAR_NOSE, AVATAR_EARS, AVATAR_FACESHAPE, AVATAR_FACECOLOR,
           AVATAR_TATTOO, AVATAR_ACCESSORIES, PACK, ELSE);

std::string ItemId(eItemType type, std::string_view name);
/// The kind that an identifier begins with, if any.
std::optional<eItemType> ItemTypeOf(std::string_view itemId);
/// What follows the kind.
std::string_view ItemNameOf(std::string_view itemId);

/// The free items that every player has. The first of a kind stands in wherever one of that kind is missing.
const SerializableDictionary<eItemType, std::vector<std::string>>& DefaultItems();

}  // namespace marma
