/*
 * Loads the small settings as sections of one JSON asset and gives out a reference to each
 * section. Every accessor here goes through Master, so they all read the same MasterSO. The
 * references are mutable, so a change made through one is seen by whoever reads that section
 * afterwards.
 */
#include "foundation/MasterManagerSO.h"

#include "foundation/SingletonAsset.h"

namespace marma {
namespace {

struct MasterSO {
  static constexpr std::string_view kFile = "MasterSO.json";

  MatchSettingsSO matchSettings;
  MatchAnimationSettingsSO matchAnimationSettings;
  TagsListSO tagsList;
  SetsImagesSO setsImages;
  AppSettingsSO appSettings;
  AdditiveScenesSO additiveScenes;
  AvatarsSO avatars;
  ShopSO shop;
  IconsSO icons;

  // A new section needs a member above, a line here with its key in the asset, and an accessor
  // below that is also declared in the header.
  void Fields(JsonFields& field) {
    field("matchSettingsSO", matchSettings);
    field("matchAnimationSettingsSO", matchAnimationSettings);
    field("tagsListSO", tagsList);
    field("setsImagesSO", setsImages);
    field("appSettingsSO", appSettings);
    field("additiveScenesSO", additiveScenes);
    field("avatarsSO", avatars);
    field("shopSO", shop);
    field("iconsSO", icons);
  }
};

MasterSO& Master() {
  return SingletonAsset<MasterSO>::Instance();
}

}  // namespace

MatchSettingsSO& MasterManagerSO::matchSettingsSO() {
  return Master().matchSettings;
}

MatchAnimationSettingsSO& MasterManagerSO::matchAnimationSettingsSO() {
  return Master().matchAnimationSettings;
}

TagsListSO& MasterManagerSO::tagsListSO() {
  return Master().tagsList;
}

SetsImagesSO& MasterManagerSO::setsImagesSO() {
  return Master().setsImages;
}

AppSettingsSO& MasterManagerSO::appSettingsSO() {
  return Master().appSettings;
}

// The return type is looked up in marma, before the accessor's scope is entered, so it still names
// the type although the function has the same name.
AdditiveScenesSO& MasterManagerSO::AdditiveScenesSO() {
  return Master().additiveScenes;
}

AvatarsSO& MasterManagerSO::AvatarsSO() {
  return Master().avatars;
}

ShopSO& MasterManagerSO::ShopSO() {
  return Master().shop;
}

IconsSO& MasterManagerSO::IconsSO() {
  return Master().icons;
}

}  // namespace marma
