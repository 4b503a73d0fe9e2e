/*
 * Gives access to the shared leaderboard texts and pictures, answers lookups in them and binds
 * each record's members to JSON keys. LeaderboardDataSo is the root record, and the records it
 * holds bind their own members in the same way.
 */
#include "economy/leaderboards/LeaderboardDataSo.h"

#include <fmt/format.h>

#include "foundation/MasterManagerSO.h"
#include "foundation/SingletonAsset.h"

namespace marma {

LeaderboardDataSo& MasterManagerSO::LeaderboardDataSo() {
  // The marma:: prefix is required: inside this member function the plain name means the function,
  // not the type.
  return SingletonAsset<marma::LeaderboardDataSo>::Instance();
}

std::string LeaderboardDataSo::RankText(int rank) const {
  // Ranks count from 0. With three texts, rank 2 takes the last one and rank 3 falls through to
  // the number 4. The test against 0 keeps a negative rank from indexing the list.
  return rank >= 0 && rank < std::ssize(ranksText) ? ranksText[rank] : fmt::format("المركز {0}", rank + 1);
}

ScoreType LeaderboardDataSo::CategoryOf(const std::string& leaderboardId) const {
  const auto found = categoryDict.find(leaderboardId);
  // Returned by value, so an unknown id can yield an empty ScoreType without a reference to a
  // temporary.
  return found == categoryDict.end() ? ScoreType{} : found->second;
}

void ScoreType::Fields(JsonFields& field) {
  // The string is the key in the data: a member can be renamed alone, but a changed key must
  // change in the data too.
  field("text", text);
  field("icon", icon);
}

void LeaderboardTabData::Fields(JsonFields& field) {
  field("toggleText", toggleText);
  field("icon", icon);
}

void PivotedSprite::Fields(JsonFields& field) {
  field("sprite", sprite);
  field("customPivot", customPivot);
  field("scale", scale);
}

void MainLeaderboardVisuals::Fields(JsonFields& field) {
  field("mainPlayerEntrySprite", mainPlayerEntrySprite);
  field("defaultPlayerEntrySprite", defaultPlayerEntrySprite);
  field("firstPlaceBanner", firstPlaceBanner);
  field("firstPlaceGlow", firstPlaceGlow);
  field("defaultBanner", defaultBanner);
  field("firstPlaceFontColor", firstPlaceFontColor);
  field("bannersFontColor", bannersFontColor);
  field("leaderboardFrame", leaderboardFrame);
  field("headerSprites", headerSprites);
  field("titleText", titleText);
  field("topPadding", topPadding);
}

void CurrentRewardPanelVisuals::Fields(JsonFields& field) {
  field("panelSprite", panelSprite);
  field("rankTextColor", rankTextColor);
  field("headerSprites", headerSprites);
  field("headerText", headerText);
}

void LeaderboardVisuals::Fields(JsonFields& field) {
  field("mainLeaderboardVisuals", mainLeaderboardVisuals);
  field("currentRewardVisuals", currentRewardVisuals);
}

void LeaderboardDataSo::Fields(JsonFields& field) {
  // The order of this list matters, since RankText uses the rank as its index.
  field("ranksText", ranksText);
  field("categoryDict", categoryDict);
  field("leaderboardTabDataDict", leaderboardTabDataDict);
  // Keyed by the eLeaderboardType enum, unlike the two dictionaries above, which are looked up by
  // leaderboard id.
  field("leaderboardVisualsDict", leaderboardVisualsDict);
}

}  // namespace marma
