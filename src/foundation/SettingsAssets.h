#pragma once

#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Paths.h"
#include "platform/core/SerializableDictionary.h"

// The settings too small for a file of their own. They share `content/game/MasterSO.json`.
namespace marma {

class JsonFields;

using PictureTable = SerializableDictionary<std::string, Picture>;

/// Times are in seconds.
struct MatchSettingsSO {
  float questionTime = 0;
  float playingPhaseTime = 0;
  float discoverOptionsTime = 0;  ///< After this the discover panel picks for the player.
  int rounds = 0;
  int handSizeLimit = 0;
  int deckSize = 0;
  float matchSpeed = 1;

  void Fields(JsonFields& field);
};

struct MatchAnimationSettingsSO {
  float updatingScoreBoardAnimationDuration = 0;
  float scoreBoardScaleFactor = 1;
  float scoreBoardRotationAmount = 0;
  float matchSpeed = 1;  ///< At 2 the board's animations take half as long.

  void Fields(JsonFields& field);
};

struct TagsListSO {
  PictureTable tagsDictionary;
  std::vector<std::string> tagsList;
  std::vector<std::string> level2Tags;

  void Fields(JsonFields& field);
};

/// The picture of each card set, by set id.
struct SetsImagesSO {
  std::vector<Picture> setsImages;

  void Fields(JsonFields& field);
};

struct AppSettingsSO {
  int appVersion = 0;

  void Fields(JsonFields& field);
};

MARMA_ENUM(SceneType, versusScreen);

struct AdditiveScenesSO {
  SerializableDictionary<SceneType, std::string> additiveScenes;

  void Fields(JsonFields& field);
};

struct AvatarsSO {
  PictureTable avatarsDic;

  void Fields(JsonFields& field);
};

/// The glow behind a shop gift, by the gift's effect name.
struct ShopSO {
  PictureTable spritesDictionary;

  void Fields(JsonFields& field);
};

/// Icons by the keys that the server's content uses: currencies, objective gifts and the shop's amount tiers.
struct IconsSO {
  PictureTable iconsDictionary;

  void Fields(JsonFields& field);
};

}  // namespace marma
