/*
 * Stands in for a rewarded video: `Show` spawns `Run`, which puts up a card, waits for `Play` to
 * end and then reports the outcome through the callback and the events.
 */
#include "platform/desktop/PlaceholderAds.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

class PlaceholderVideo : public RewardedVideo, public std::enable_shared_from_this<PlaceholderVideo> {
 public:
  void Show(std::function<void(const AdReward&)> onReward) override {
    AppLifetime().Spawn(Run(shared_from_this(), std::move(onReward)));
  }

 private:
  // Holds the video, because the game lets go of it as soon as it hears of the reward.
  static Task<> Run(std::shared_ptr<RewardedVideo> video, std::function<void(const AdReward&)> onReward) {
    auto* screen = Instantiate<PlaceholderAd>(&Stage::Current().LayerRoot(Layer::System));
    video->Opened.Raise();
    video->ImpressionRecorded.Raise();

    const bool watched = co_await screen->Play();
    screen->Destroy();
    // The reward must come before `Closed`, as `RewardedVideo` promises.
    if (watched) onReward({"Reward", 1});
    video->Closed.Raise();
  }
};

}  // namespace

Task<bool> PlaceholderAd::Play() {
  // Each button's handler holds a copy that resolves the same completion awaited below.
  const Completion<> left;
  for (Button* button : {_closeButton, _finishButton}) button->SetOnClick(*this, [left] { left.Resolve(); });

  Tween::Property(*_progress, &Slider::Value, &Slider::SetValue, 1.f)
      .For(Seconds(_length))
      .Eased(Ease::Linear)
      .OnComplete([this] { _finishButton->SetInteractable(true); });
  co_await left;
  // The button is enabled when the progress completes, so leaving by either button after that
  // counts as watched.
  co_return _finishButton->IsInteractable();
}

Task<std::shared_ptr<RewardedVideo>> PlaceholderAds::LoadRewarded(std::string) {
  co_await NextFrame();
  co_return std::make_shared<PlaceholderVideo>();
}

}  // namespace marma
