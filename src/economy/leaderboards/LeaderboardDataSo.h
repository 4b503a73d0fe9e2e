#pragma once

#include <map>

#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Paths.h"

namespace marma {

MARMA_ENUM(eLeaderboardType, Normal, Event);

/// What a leaderboard counts, in words and as a picture.
struct ScoreType {
  std::string text;
  Picture icon;

  void Fields(JsonFields& field);
};

struct LeaderboardTabData {
  std::string toggleText;
  Picture icon;

  void Fields(JsonFields& field);
};

/// A picture of a header. Its pivot, in shares of its size from the bottom left, is put on the header's middle.
struct PivotedSprite {
  Picture sprite;
  Vec2 customPivot{};
  Vec3 scale{1, 1, 1};

  void Fields(JsonFields& field);
};

struct MainLeaderboardVisuals {
  Picture mainPlayerEntrySprite;
  Picture defaultPlayerEntrySprite;
  Picture firstPlaceBanner;
  Picture firstPlaceGlow;
  Picture defaultBanner;
  Color firstPlaceFontColor;
  Color bannersFontColor;
  Picture leaderboardFrame;
  std::vector<PivotedSprite> headerSprites;
  std::string titleText;
  int topPadding = 0;

  void Fields(JsonFields& field);
};

struct CurrentRewardPanelVisuals {
  Picture panelSprite;
  Color rankTextColor;
  std::vector<PivotedSprite> headerSprites;
  std::string headerText;

  void Fields(JsonFields& field);
};

struct LeaderboardVisuals {
  MainLeaderboardVisuals mainLeaderboardVisuals;
  CurrentRewardPanelVisuals currentRewardVisuals;

  void Fields(JsonFields& field);
};

/// How the leaderboards are named and dressed.
struct LeaderboardDataSo {
  static constexpr std::string_view kFile = "leaderboards.json";

  /// From first place down.
  std::vector<std::string> ranksText;
  std::map<std::string, ScoreType> categoryDict;
  std::map<std::string, LeaderboardTabData> leaderboardTabDataDict;
  std::map<eLeaderboardType, LeaderboardVisuals> leaderboardVisualsDict;

  /// A rank without words of its own is a number.
  std::string RankText(int rank) const;
  /// Empty for a leaderboard that has none.
  ScoreType CategoryOf(const std::string& leaderboardId) const;

  void Fields(JsonFields& field);
};

}  // namespace marma
