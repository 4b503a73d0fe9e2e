/*
 * Works out which prize the player is in line for and shows it in an animated panel. Init walks
 * the leaderboard data, asks PrizeOf for each board that has a player entry, and fills the panel
 * from the first hit. HaveReward reports the outcome, so it means something only after Init.
 */
#include "economy/leaderboards/RewardPanels.h"

#include "economy/EconomyManager.h"
#include "economy/records/TokenDetails.h"
#include "foundation/MasterManagerSO.h"
#include "platform/scene/Pictures.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

// Empty either when the rank earns no token or when the token's purchase pays no COIN.
std::optional<int> PrizeOf(const std::string& leaderboardId, int rank) {
  const auto tokenId = TokenDetails::IdFor(leaderboardId, rank);
  if (!tokenId) return std::nullopt;
  return EconomyManager::GetVirtualPurchaseRewardPrice(TokenDetails::RewardPurchaseId(*tokenId), "COIN");
}

}  // namespace

void PlaceHeaderSprites(Node& imagesParent, const std::vector<PivotedSprite>& sprites) {
  const auto images = imagesParent.FindAll<PictureView>();
  for (std::size_t i = 0; i < images.size(); ++i) {
    PictureView& image = *images[i];
    // With three pictures and two sprites the third is hidden, and the check below keeps it from
    // reading past the list. Sprites beyond the pictures are ignored.
    image.SetActive(i < sprites.size());
    if (!image.IsActive()) continue;

    const auto& [sprite, pivot, scale] = sprites[i];
    const Vec2 size = PictureSize(sprite);
    image.SetPicture(sprite);
    image.SetSize(size);
    image.SetLocalScale(scale);
    // Shifts the picture so that its pivot, not its centre, lies on the parent's origin. A width
    // of 100 at scale 2 with pivot.x 0 moves it by 0.5 * 100 * 2 = 100; a pivot of 0.5 gives no
    // shift.
    image.SetLocalPosition({(0.5f - pivot.x) * size.x * scale.x, (0.5f - pivot.y) * size.y * scale.y, 0});
  }
}

void CategoryDetails::Init(const ScoreType& scoreType) {
  _categoryImage->SetPicture(scoreType.icon);
  _categoryText->SetText(scoreType.text);
}

Task<> MainActiveRewardPanel::Open() {
  SetActive(true);
  co_await Tween::Scale(*_panelImage, 1).From(0.2f).For(300ms).Eased(Ease::OutBack);
}

Task<> MainActiveRewardPanel::Close() {
  // The panel is deactivated only after shrinking, or the animation would not be seen.
  co_await Tween::Scale(*_panelImage, 0).From(1).For(300ms).Eased(Ease::InBack);
  SetActive(false);
}

void MainActiveRewardPanel::Init(const LeaderboardDataDict& leaderboards, const CurrentRewardPanelVisuals& visuals) {
  const LeaderboardDataSo& data = MasterManagerSO::LeaderboardDataSo();
  _haveReward = false;
  for (const auto& [id, board] : leaderboards) {
    // A locked or unplayed board has no player entry and is passed over.
    const auto prize = board.playerEntry ? PrizeOf(id, board.playerEntry->rank) : std::nullopt;
    if (!prize) continue;

    _haveReward = true;
    _leagueDetails->Init(data.CategoryOf(id));
    _playerRank->SetText(data.RankText(board.playerEntry->rank));
    _rewardAmount->SetText(std::to_string(*prize));
    // The first prize in dictionary order wins. If none is found, the labels keep their old
    // contents and _haveReward stays false.
    return InitVisuals(visuals);
  }
}

void MainActiveRewardPanel::OnCreated() {
  _closeButton->Clicked.Subscribe(*this, [this] { Spawn(Close()); });
}

void MainActiveRewardPanel::InitVisuals(const CurrentRewardPanelVisuals& visuals) {
  _panelImage->SetPicture(visuals.panelSprite);
  _playerRank->SetTint(visuals.rankTextColor);
  _headerText->SetText(visuals.headerText);
  PlaceHeaderSprites(*_imagesParent, visuals.headerSprites);
}

}  // namespace marma
