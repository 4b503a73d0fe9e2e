#include "matchview/MatchWorldView.h"
#include "platform/core/ExtensionMethods.h"

// The view's requests for a pick among offered cards or categories.
namespace marma {
namespace {

constexpr Seconds kChoiceTime = 15s;
constexpr int kCardPickTimerId = 1;
constexpr int kOptionPickTimerId = 2;

}  // namespace

Task<int> MatchWorldView::AskForCardChoice(int playerId, ChooseCardFromChoicesRequest request) {
  const ChoiceParameters offer{.choices = request.choices,
                               .matchConfigKey = _matchConfigKey,
                               .isMainPlayer = IsMainPlayer(playerId),
                               .isTheAffectedMain = IsMainPlayer(request.playerMatchItem.playerId)};
  return AskForPick(playerId, offer, request.playerMatchItem.item, request.chooseCardReason);
}

Task<int> MatchWorldView::AskForOption(int playerId, eChoiceType choiceType, std::vector<int> choices) {
  const ChoiceParameters offer{.choices = std::move(choices),
                               .choiceType = choiceType,
                               .matchConfigKey = _matchConfigKey,
                               .isMainPlayer = IsMainPlayer(playerId)};
  return AskForPick(playerId, offer, eMatchItems::Idle, eChooseCardReason::Idle);
}

Task<int> MatchWorldView::AskForPick(int playerId, ChoiceParameters offer, eMatchItems origin,
                                     eChooseCardReason reason) {
  const bool isCard = offer.choiceType == eChoiceType::Idle;
  const int timerId = isCard ? kCardPickTimerId : kOptionPickTimerId;
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  ChoicesHandler& panel = WorldRefs().ChoicesHandler();
  ITimer& timer = board.ActionTimer();
  // A pick comes once both players have played, so no card-play countdown may stand beside its own.
  EndCardPlayCountdowns();
  timer.SetTimer(kChoiceTime, timerId);
  // The countdown shows all its time, and starts only once the options are in front of the player.
  timer.PauseTimer();
  ChoicePhase();

  int picked = kNone;
  const Task<int> press = panel.ShowChoices(offer, isCard, board.CardBackSprite(), origin, reason);
  const int fallback = offer.isMainPlayer ? ExtensionMethods::GetRandomItem(offer.choices) : kNone;
  co_await WaitUntil([&panel] { return panel.AreOpen(); });
  timer.ResumeTimer();
  if (offer.isMainPlayer) {
    const Task<int> timeOut = timer.AwaitTimer(fallback);
    co_await WhenAny(press, timeOut);
    picked = press.IsDone() ? press.Result() : timeOut.Result();
  } else {
    // The opponent's pick is never announced: the host's next command shows that it has been made.
    co_await press;
    const Task<> nextCommand = WorldRefs().TaskQueue().WaitNewTask();
    const Task<> timeOut = timer.AwaitTimer();
    co_await WhenAny(nextCommand, timeOut);
  }

  timer.DisableTimer(timerId);
  IdlePhase();
  co_await panel.CloseChoices();
  co_return picked;
}

}  // namespace marma
