/*
 * Fills and shows the end of a match. OpenScreen takes the outcome, the turns and the rewards,
 * sets up the panels, scores and ad button, and then activates the screen, which ShowWaiting may
 * already have shown with its cover on. One analytics record follows the ad offer: OpenScreen
 * resets it, the button and a multiplied reward fill it in, and BackToHome sends it. SetWinner
 * prepares the sharing text, which is kept until ShareResult needs it.
 */
#include "matchview/endmatch/MatchResultScreen.h"

#include "platform/device/ServiceSettings.h"
#include "platform/tween/Tween.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/RateUs.h"

namespace marma {
namespace {

constexpr auto SharingTitleConst = "نتيجه الماتش";
// The game's web site follows each.
constexpr auto SharingWin =
    "آخر نتيجة ليا في اللعبة!🔥\r\nلو جاهز تتحداني دوس على اللينك وابدأ "
    "المنافسة⚡️\r\n";
constexpr auto SharingLose =
    "دايما جاهز للتحدي مهما كانت النتيجة🥶..\r\nدوس على اللينك عشان "
    "نبدأ "
    "المنافسة💥\r\n";

// The text is replaced, not added to, so a second call for the same row shows the new amount and
// plays the pop again.
void ShowReward(Node& row, int amount) {
  row.SetActive(true);
  row.Find<Label>()->SetText(std::to_string(amount));
  Tween::Scale(row, 1).From(0).For(500ms).After(300ms).Eased(Ease::OutBack);
}

}  // namespace

AnalyticsParameters EndMatchRewardedAdAnalytics::ConvertToParameters() const {
  return {{"AdButtonShown", adButtonShown},
          {"AdButtonClicked", adButtonClicked},
          {"IsWinnerValue", isWinner},
          {"Multiplier", multiplier}};
}

void MatchResultScreen::OnCreated() {
  _continueButton->Clicked.Subscribe(*this, &MatchResultScreen::BackToHome);
  _rateUsButton->Clicked.Subscribe(*this, RateUs::RequestRate);
  _shareButton->Clicked.Subscribe(*this, &MatchResultScreen::ShareResult);
}

void MatchResultScreen::OnEnabled() {
  EndMatchMultiplyRewardsButton::EndMatchResultsUpdate().Subscribe(
      WhileEnabled(), std::bind_front(&MatchResultScreen::OnEndMatchResultsUpdate, this));
}

void MatchResultScreen::SetAvatars(const PerPlayer<PlayerMatchData>& players, int mainPlayerIndex) {
  const PlayerMatchData& own = players[mainPlayerIndex];
  const PlayerMatchData& opponent = players[OtherPlayer(mainPlayerIndex)];
  for (PlayerBannerView* banner : _mainPlayerAvatars) banner->SetAvatarSprite(own.avatar.fullAvatar);
  for (PlayerBannerView* banner : _opponentPlayerAvatars) banner->SetAvatarSprite(opponent.avatar.fullAvatar);
  _playerName->SetText(own.playerName);
  _opponentName->SetText(opponent.playerName);
}

void MatchResultScreen::OpenScreen(int mainPlayerIndex, std::vector<MatchTurnResult> results, int isWinner,
                                   const EndMatchResult& endMatchResult) {
  // A fresh record: fields not named here go back to their defaults, so a click from an earlier
  // opening doesn't carry over.
  _endMatchRewardedAdAnalytics = {.isWinner = isWinner};
  _currentMatchResults = std::move(results);
  // The click reads the member, because `results` has been moved from and is gone by then.
  _roundsResultButton->SetOnClick(
      *this, [this, mainPlayerIndex] { _roundsScreen->OpenRoundsScreen(mainPlayerIndex, _currentMatchResults); });
  SetWinner(isWinner);
  AddRewards(endMatchResult);
  SetFinalScores(mainPlayerIndex, _currentMatchResults.back().scores);
  ShowMultiplyAdButton(endMatchResult.adMultiplier);
  SetActive(true);
  Tween::Fade(*this, 1).From(0).For(300ms);
}

void MatchResultScreen::ShowWaiting(bool isWaiting) {
  // Repeated calls change nothing, so the fade doesn't restart. A false without a wait before it
  // returns here too and leaves an open result screen visible.
  if (_settling->IsActive() == isWaiting) return;
  _settling->SetActive(isWaiting);
  SetActive(isWaiting);
  if (isWaiting) Tween::Fade(*this, 1).From(0).For(300ms);
}

void MatchResultScreen::SetWinner(int isWinner) {
  using enum eMatchResult;
  // Outside -1 to 1, say 2, the panels, the sharing text and the cue all stay as they were.
  if (isWinner < kDrawn || isWinner > kWon) return;
  const eMatchResult result = isWinner == kWon ? Win : isWinner == kLost ? Lose : Draw;
  _win->SetActive(result == Win);
  _lose->SetActive(result == Lose);
  _draw->SetActive(result == Draw);
  // A draw shares the winner's text; only a loss has its own.
  _sharingText = (result == Lose ? SharingLose : SharingWin) + ServiceSettings::Get().webSite;
  MatchResult.Raise(result);
}

void MatchResultScreen::SetFinalScores(int mainPlayerID, PerPlayer<int> finalScores) {
  _scoresText[0]->SetText(std::to_string(finalScores[mainPlayerID]));
  _scoresText[1]->SetText(std::to_string(finalScores[OtherPlayer(mainPlayerID)]));
}

void MatchResultScreen::AddRewards(const EndMatchResult& result) {
  // Only an empty list hides the rows. An entry of 0 or less is skipped before ShowReward, so it
  // doesn't switch its row on.
  if (result.rewards.currency.empty()) {
    _coins->SetActive(false);
    _gems->SetActive(false);
  }
  for (const CurrencyExchangeItem& reward : result.rewards.currency) {
    if (reward.amount <= 0) continue;
    if (reward.id == "COIN") ShowReward(*_coins, reward.amount);
    if (reward.id == "GEM") ShowReward(*_gems, reward.amount);
  }
}

void MatchResultScreen::ShowMultiplyAdButton(int multiplier) {
  _endMatchRewardedAdAnalytics.multiplier = multiplier;
  _endMatchRewardedAdAnalytics.adButtonShown = _endMatchMultiplyRewardsButton->SetMultiplierAndShowButton(multiplier);
}

void MatchResultScreen::OnEndMatchResultsUpdate(const EndMatchResult& multiplied) {
  _endMatchRewardedAdAnalytics.adButtonClicked = true;
  AddRewards(multiplied);
}

void MatchResultScreen::ShareResult() {
  _screenShotClass->Capture(SharingTitleConst, _sharingText);
}

void MatchResultScreen::BackToHome() {
  // The record goes out at the last moment, because a multiplied reward can still change it up to
  // here.
  GameServicesManager::SendAnalyticsEvent("EndMatchRewardedAd", _endMatchRewardedAdAnalytics.ConvertToParameters());
  SceneTransitionManager::ShutDownAndRestart();
}

}  // namespace marma
