/*
 * Offers the home placement's ad for coins while the day's count, kept in Preferences, is below
 * the limit. Enabling the button refreshes the limit, the label and the count, and a later load
 * event for that placement can turn the offer on. A click shows the ad, and the reward callback
 * grants the coins, counts the ad and redraws the offer, in that order.
 */
#include "economy/ads/ShowAdButton.h"

#include "economy/EconomyManager.h"
#include "economy/ads/AdsManager.h"
#include "foundation/RemoteConfigManager.h"
#include "platform/device/Preferences.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupRequest.h"

namespace marma {
namespace {

constexpr auto kAdCountKey = "DailyAdLimit";
constexpr auto kLastResetDayKey = "LastResetDay";
constexpr int kDefaultCoinReward = 500;
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};

int CoinReward() {
  const int coins = RemoteConfigManager::AppConfig().GetInt("rewardedAd_Coin_Reward");
  // A configured 0 or negative amount falls back to 500, so the label and the grant agree on a
  // positive number.
  return coins > 0 ? coins : kDefaultCoinReward;
}

bool IsHomeAdReady() {
  return AdsManager::Instance().IsAdReady(AdsManager::kHomePlacement);
}

void CheckAndResetDailyLimit() {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
  const int today = static_cast<int>(static_cast<unsigned>(date.day()));
  // No date has day -1, so a device without a stored day goes through the reset.
  if (Preferences::GetInt(kLastResetDayKey, -1) == today) return;

  Preferences::SetInt(kAdCountKey, 0);
  Preferences::SetInt(kLastResetDayKey, today);
  Preferences::Save();
}

void IncrementAdCount() {
  Preferences::SetInt(kAdCountKey, Preferences::GetInt(kAdCountKey) + 1);
  Preferences::Save();
}

}  // namespace

void ShowAdButton::OnCreated() {
  _button->Clicked.Subscribe(*this, &ShowAdButton::ShowAd);
}

void ShowAdButton::OnEnabled() {
  // A configured limit of 0 is ignored and leaves the current limit in place, 5 at first.
  if (const int limit = RemoteConfigManager::AppConfig().GetInt("RewardedAd_Limit")) _maxAdsPerDay = limit;
  _label->SetText(fmt::format("+{0}", CoinReward()));
  CheckAndResetDailyLimit();
  SetAdButtonActive(IsHomeAdReady());

  AdsManager::AdLoaded().Subscribe(WhileEnabled(), [this](const std::string& placementId) {
    if (placementId == AdsManager::kHomePlacement) SetAdButtonActive(true);
  });
}

bool ShowAdButton::CanShowAd() const {
  return Preferences::GetInt(kAdCountKey) < _maxAdsPerDay;
}

void ShowAdButton::SetAdButtonActive(bool enable) {
  // Both conditions must hold: with a limit of 5, a count of 4 still offers a ready ad and a count
  // of 5 does not.
  const bool isOffered = enable && CanShowAd();
  _rewardImage->SetActive(isOffered);
  _confettiImage->SetActive(isOffered);
  _label->SetActive(isOffered);
  _button->SetInteractable(isOffered);
  _titleImage->SetTint(isOffered ? Color{} : kGreyedOut);
}

void ShowAdButton::ShowAd() {
  if (!CanShowAd()) return SetAdButtonActive(false);
  const auto reward = WhileAlive(*this, [this] { Spawn(RewardPlayerCoins()); });
  AdsManager::Instance().ShowRewardedAd(reward, AdsManager::kHomePlacement);
}

Task<> ShowAdButton::RewardPlayerCoins() {
  co_await ScreenManager::LoadAsync(EconomyManager::AddCurrency("COIN", CoinReward()));
  // Comes after the awaited grant and before the redraw, so the redraw already sees the new count.
  IncrementAdCount();
  SetAdButtonActive(IsHomeAdReady());
}

}  // namespace marma
