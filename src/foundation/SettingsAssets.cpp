/*
 * Ties each setting to its JSON key, which is spelled like the member. MasterSO calls these
 * methods for its sections, so renaming a key here means renaming it in the content file too.
 */
#include "foundation/SettingsAssets.h"

#include "platform/core/Json.h"

namespace marma {

void MatchSettingsSO::Fields(JsonFields& field) {
  field("questionTime", questionTime);
  field("playingPhaseTime", playingPhaseTime);
  field("discoverOptionsTime", discoverOptionsTime);
  field("rounds", rounds);
  field("handSizeLimit", handSizeLimit);
  field("deckSize", deckSize);
  field("matchSpeed", matchSpeed);
}

void MatchAnimationSettingsSO::Fields(JsonFields& field) {
  field("updatingScoreBoardAnimationDuration", updatingScoreBoardAnimationDuration);
  field("scoreBoardScaleFactor", scoreBoardScaleFactor);
  field("scoreBoardRotationAmount", scoreBoardRotationAmount);
  // Separate from the matchSpeed of MatchSettingsSO: each is read from its own section, and
  // changing one leaves the other as it is.
  field("matchSpeed", matchSpeed);
}

void TagsListSO::Fields(JsonFields& field) {
  field("tagsDictionary", tagsDictionary);
  field("tagsList", tagsList);
  field("level2Tags", level2Tags);
}

void SetsImagesSO::Fields(JsonFields& field) {
  // A list and not a table, so a picture is found by its position and the order in the content
  // matters.
  field("setsImages", setsImages);
}

void AppSettingsSO::Fields(JsonFields& field) {
  field("appVersion", appVersion);
}

void AdditiveScenesSO::Fields(JsonFields& field) {
  // Keyed by SceneType and not by free text, so a further scene needs a member in that enum first.
  field("additiveScenes", additiveScenes);
}

void AvatarsSO::Fields(JsonFields& field) {
  field("avatarsDic", avatarsDic);
}

void ShopSO::Fields(JsonFields& field) {
  field("spritesDictionary", spritesDictionary);
}

void IconsSO::Fields(JsonFields& field) {
  field("iconsDictionary", iconsDictionary);
}

}  // namespace marma
