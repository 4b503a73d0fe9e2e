/*
 * Offers to multiply a match's rewards in return for watching an ad. The button shows itself only
 * while an ad is loaded, a press hands the ad manager a callback, and that callback asks the
 * server for the new result. Listeners get the result through an event kept per run rather than
 * per button, so they can subscribe without having an instance.
 */
#include "economy/ads/EndMatchMultiplyRewardsButton.h"

#include "economy/ads/AdsManager.h"
#include "foundation/CloudCodeManager.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupRequest.h"

namespace marma {
namespace {

struct Shared {
  Event<const EndMatchResult&> resultsUpdate;
};

bool IsEndMatchAdReady() {
  return AdsManager::Instance().IsAdReady(AdsManager::kEndMatchPlacement);
}

}  // namespace

Event<const EndMatchResult&>& EndMatchMultiplyRewardsButton::EndMatchResultsUpdate() {
  return PerRun<Shared>().resultsUpdate;
}

bool EndMatchMultiplyRewardsButton::SetMultiplierAndShowButton(int multiplier) {
  _multiplierText->SetText(fmt::format("{0}x", multiplier));
  // A multiplier of 1 would change nothing, so it hides the button even with an ad loaded.
  SetAdButtonActive(IsEndMatchAdReady() && multiplier > 1);
  return IsActive();
}

void EndMatchMultiplyRewardsButton::OnCreated() {
  _button->Clicked.Subscribe(*this, &EndMatchMultiplyRewardsButton::ShowAd);
}

void EndMatchMultiplyRewardsButton::SetAdButtonActive(bool enable) {
  SetActive(enable);
  // Ends the endless pulse before hiding, and keeps repeated calls from stacking a second one on
  // the label.
  Tween::KillAll(*_multiplierText);
  if (!enable) return;
  Tween::Scale(*_multiplierText, 1.2f)
      .From(1)
      .For(500ms)
      .Eased(Ease::Linear)
      .Loops(Tween::kEndless, Loop::BackAndForth);
}

void EndMatchMultiplyRewardsButton::ShowAd() {
  // Readiness is checked again, because the ad may have been used or dropped since the button was
  // shown.
  if (!IsEndMatchAdReady()) return SetAdButtonActive(false);
  // The callback uses `this` but runs after the ad, so it is tied to the button's lifetime.
  const auto reward = WhileAlive(*this, [this] { Spawn(RewardPlayer()); });
  AdsManager::Instance().ShowRewardedAd(reward, AdsManager::kEndMatchPlacement);
}

Task<> EndMatchMultiplyRewardsButton::RewardPlayer() {
  const EndMatchResult result = co_await ScreenManager::LoadAsync(
      CloudCodeManager::Call<EndMatchResult>("Module_Economy", "MultiplyEndMatchRewards"));
  // If the server call throws, neither this nor the hiding below happens.
  EndMatchResultsUpdate().Raise(result);
  SetAdButtonActive(false);
}

}  // namespace marma
