/*
 * Splits a signed-in name at "#" into the name and a discriminator that gets its "#" back; further
 * pieces are dropped.
 */
#include "menus/home/PlayerTag.h"

#include "platform/core/Text.h"
#include "platform/services/Services.h"

namespace marma {

PlayerTag PlayerTag::Parse(std::string_view authPlayerName) {
  const auto pieces = Split(authPlayerName, "#");
  return {std::string(pieces[0]), pieces.size() > 1 ? "#" + std::string(pieces[1]) : ""};
}

PlayerTag PlayerTag::SignedIn() {
  return Parse(Services::Get().authentication.PlayerName());
}

}  // namespace marma
