#pragma once

#include <string>

#include "platform/ui/PictureView.h"

namespace marma {

/// A player's avatar.
class PlayerBannerView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PlayerBannerViewBase)
  PART(PictureView, portrait)
  /// Shows the signed-in player's own, as it is whenever the view appears.
  TUNING(bool, useCachedAvatar, false)

 public:
  void SetAvatarSprite(const std::string& avatarId);

 private:
  void OnEnabled() override;
};

}  // namespace marma
