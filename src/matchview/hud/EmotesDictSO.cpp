/*
 * Ties the emote records' members to their JSON names, which have to match the stored data, and
 * hands out the one shared EmotesDictSO.
 */
#include "matchview/hud/EmotesDictSO.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void EmoteConfig::Fields(JsonFields& field) {
  field("emoteSprite", emoteSprite);
  field("emoteName", emoteName);
  field("emoteClip", emoteClip);
}

void EmotesDictSO::Fields(JsonFields& field) {
  field("emotesDetailsDict", emotesDetailsDict);
  field("emotesConfigs", emotesConfigs);
}

EmotesDictSO& MasterManagerSO::EmotesDictSo() {
  return SingletonAsset<EmotesDictSO>::Instance();
}

}  // namespace marma
