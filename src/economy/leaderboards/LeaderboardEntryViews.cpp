/*
 * Turns leaderboard records into rows on screen. InitVisuals keeps the two row backgrounds and
 * dresses the podium; Init then picks a background for each entry by comparing player ids,
 * converts the entry to view data and has the row draw it. InitVisuals must therefore run before
 * Init, or the rows are filled with empty backgrounds.
 */
#include "economy/leaderboards/LeaderboardEntryViews.h"

#include "economy/CosmeticPortrait.h"
#include "platform/services/Services.h"
#include "shell/popups/PopupManager.h"

namespace marma {

LeaderboardEntryViewData LeaderboardEntryViewData::From(const LeaderboardEntry& entry, const Picture& rectSprite) {
  // An entry without metadata is read as an empty object, so the avatar lookup below still has
  // something to search.
  const Json metadata = Json::Parse(entry.metadata.value_or("{}"));
  // The cast drops any fraction of the score, as a row shows whole numbers.
  auto data = From(static_cast<int>(entry.score), entry.rank, entry.playerName, metadata["AvatarId"].As<std::string>());
  data.rectSprite = rectSprite;
  return data;
}

LeaderboardEntryViewData LeaderboardEntryViewData::From(int score, int rank, const std::string& userName,
                                                        const std::string& avatarId) {
  // The empty braces stand for rectSprite, which the other overload fills in afterwards.
  return {userName, score, rank, {}, CosmeticPortrait(avatarId, eItemType::AVATAR_FULLAVATAR)};
}

void LeaderboardEntryView::InitEntryView(const LeaderboardEntryViewData& data) {
  // Cuts the name at the first '#': "Sam#1234" shows as "Sam". Without one, find returns npos and
  // substr keeps the whole name.
  _userName->SetText(data.userName.substr(0, data.userName.find('#')));
  _scoreText->SetText(std::to_string(data.score));
  _rankText->SetText(std::to_string(data.rank + 1));
  _avatar->SetPicture(data.avatarSprite);
  if (_rectImage) _rectImage->SetPicture(data.rectSprite);
}

void BannersView::InitVisuals(Color fontColor, const Picture& banner, const Picture& glow) {
  _rankText->SetTint(fontColor);
  _bannerImage->SetPicture(banner);
  if (_bannerGlow) _bannerGlow->SetPicture(glow);
}

void LeaderboardEntriesViewController::InitVisuals(const MainLeaderboardVisuals& visuals) {
  _mainPlayerRectSprite = visuals.mainPlayerEntrySprite;
  _defaultRectSprite = visuals.defaultPlayerEntrySprite;

  // The first three views must exist and be BannersViews: at() throws or asserts on a bad index,
  // depending on the container, and the cast gives null for another type.
  const auto podium = [this](int place) { return qobject_cast<BannersView*>(_leaderboardEntryViews.at(place)); };
  podium(0)->InitVisuals(visuals.firstPlaceFontColor, visuals.firstPlaceBanner, visuals.firstPlaceGlow);
  // Second and third place share one look, and their glow is set to an empty picture.
  for (const int place : {1, 2}) podium(place)->InitVisuals(visuals.bannersFontColor, visuals.defaultBanner, {});
}

void LeaderboardEntriesViewController::Init(const std::vector<LeaderboardEntry>& entries,
                                            const std::optional<LeaderboardEntry>& playerEntry) {
  const AuthenticationClient& authentication = Services::Get().authentication;
  // Telling the player's own entry apart needs a signed-in id, so without one the rows are left
  // untouched.
  if (!authentication.IsSignedIn()) return PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();

  const auto fill = [&](LeaderboardEntryView& view, const LeaderboardEntry* entry) {
    view.SetActive(entry != nullptr);
    if (!entry) return;
    const bool isOwn = entry->playerId == authentication.PlayerId();
    view.InitEntryView(LeaderboardEntryViewData::From(*entry, isOwn ? _mainPlayerRectSprite : _defaultRectSprite));
  };
  // Ten views and four entries hide the last six views; entries beyond the number of views are not
  // shown.
  for (int i = 0; i < _leaderboardEntryViews.size(); ++i)
    fill(*_leaderboardEntryViews[i], i < std::ssize(entries) ? &entries[i] : nullptr);
  // The player's own row is separate from the list, so a player who is also among the entries
  // appears in both.
  fill(*_mainPlayerView, playerEntry ? &*playerEntry : nullptr);
}

}  // namespace marma
