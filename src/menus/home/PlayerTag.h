#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Label.h"

namespace marma {

/// A signed-in name taken apart: "Saqr#4821" is the name "Saqr" and the discriminator "#4821".
struct PlayerTag {
  std::string name;
  /// Empty for a name that has none.
  std::string discriminator;

  static PlayerTag Parse(std::string_view authPlayerName);
  static PlayerTag SignedIn();
};

/// The player's own avatar and name, at the top of the home screen.
class HomeBanner : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HomeBannerBase)
  PART(Label, playerName)

 private:
  void OnEnabled() override { _playerName->SetText(PlayerTag::SignedIn().name); }
};

}  // namespace marma
