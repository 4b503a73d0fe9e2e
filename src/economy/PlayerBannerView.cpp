/*
 * Puts the portrait for an avatar id on the banner; when the view is enabled, it can take that id
 * from the inventory manager.
 */
#include "economy/PlayerBannerView.h"

#include "economy/CosmeticPortrait.h"
#include "economy/EconomyManager.h"

namespace marma {

void PlayerBannerView::SetAvatarSprite(const std::string& avatarId) {
  _portrait->SetPicture(CosmeticPortrait(avatarId, eItemType::AVATAR_FULLAVATAR));
}

void PlayerBannerView::OnEnabled() {
  if (_useCachedAvatar) SetAvatarSprite(EconomyManager::InventoryManagerInstance().myAvatar.fullAvatar);
}

}  // namespace marma
