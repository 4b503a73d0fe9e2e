/*
 * Builds item identifiers from a kind and a name, takes them apart again, and holds the table of
 * free items.
 */
#include "rules/ItemTypes.h"

#include "platform/core/Text.h"

namespace marma {
namespace {

// Two underscores, because the kinds contain single ones: "AVATAR_FULLAVATAR__DEFAULT0" has to
// split into `AVATAR_FULLAVATAR` and `DEFAULT0`.
constexpr std::string_view kSeparator = "__";

}  // namespace

std::string ItemId(eItemType type, std::string_view name) {
  return fmt::format("{0}{1}{2}", type, kSeparator, name);
}

std::optional<eItemType> ItemTypeOf(std::string_view itemId) {
  return ParseEnum<eItemType>(Split(itemId, kSeparator).front());
}

std::string_view ItemNameOf(std::string_view itemId) {
  return Split(itemId, kSeparator).back();
}

const SerializableDictionary<eItemType, std::vector<std::string>>& DefaultItems() {
  static const SerializableDictionary<eItemType, std::vector<std::string>> kDefaults{
      {eItemType::CARDBACK, {"CARDBACK__DEFAULT0"}},
      {eItemType::BALL, {"BALL__DEFAULT0"}},
      {eItemType::AVATAR_FULLAVATAR, {"AVATAR_FULLAVATAR__DEFAULT0", "AVATAR_FULLAVATAR__DEFAULT1"}},
      {eItemType::STADIUM_DECK, {"STADIUM_DECK__DEFAULT0"}},
      {eItemType::STADIUM_GRAVEYARD, {"STADIUM_GRAVEYARD__DEFAULT0"}},
      {eItemType::STADIUM_PLAYGROUND, {"STADIUM_PLAYGROUND__DEFAULT0"}},
      {eItemType::EMOTE, {"EMOTE__DEFAULT1", "EMOTE__DEFAULT2"}},
  };
  return kDefaults;
}

}  // namespace marma
