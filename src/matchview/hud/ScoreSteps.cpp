/*
 * Plays the start of a turn and its scoring. The scoring celebrates a winner, opens the board,
 * counts the effects one by one and closes the board again. The effects have to come after
 * ForwardScoreAnimation, which sets the totals they are added to.
 */
#include "matchview/MatchWorldView.h"

// The view's steps that open and close a turn.
namespace marma {

Task<> MatchWorldView::StartNewTurnHandler(int roundNumber) {
  if (roundNumber == 1) MatchStarted.Raise();
  WorldRefs().MatchUIManager().UpdateRound(roundNumber);
  co_return;
}

Task<> MatchWorldView::ShowAndUpdateScoreHandler(ShowAndUpdateScoreRequest request) {
  if (IsFieldCleared()) co_return;
  co_await UntilCleared(ShowScoring(std::move(request)));
}

Task<> MatchWorldView::ShowScoring(ShowAndUpdateScoreRequest request) {
  MatchUIManager& hud = WorldRefs().MatchUIManager();
  if (request.winnerId != kNone) co_await WorldRefs().MatchFeedBacks().GoalCelebration(IsMainPlayer(request.winnerId));
  ScoreBoardPhase();
  co_await hud.ForwardScoreAnimation(request, WorldRefs().QuestionUI().AnswerTexts());
  co_await ScoringSequence(request.viewScoreEffects);
  co_await hud.ContinueForwardScoreAnimation();
  co_await Delay(2s);
  co_await hud.BackwardAnimation();
  IdlePhase();
}

Task<> MatchWorldView::ScoringSequence(std::vector<ViewScoreEffect> effects) {
  MatchUIManager& hud = WorldRefs().MatchUIManager();
  // A card stays lifted through its own effects.
  GameActionCardBehaviour* lifted = nullptr;

  for (const ViewScoreEffect& effect : effects) {
    auto* card = effect.cardId == kNone ? nullptr : GetPlayerRefs(effect.cardOwner).GetCardOnField(effect.field);
    hud.GetScoreBoardUI().Explain(effect);
    // For effects of card A, card A and no card, A is lifted once and lowered before the third.
    // The old card goes down before the next one rises.
    if (card != lifted) {
      if (lifted) co_await Animations().EndAnimateEffictiveCard(*lifted);
      lifted = card;
      if (lifted) co_await Animations().AnimateEffictiveCard(*lifted);
    }
    // Such an effect still lifts its card, but sends no ball and changes no score.
    if (effect.delta == 0) continue;

    const PlayerMatchItem score{effect.executeId, eMatchItems::ScoreBoard};
    // The trail starts at the lifted card, so an effect without one goes straight to the score.
    if (lifted) co_await MoveBallTrail(effect.cardOwner, score, lifted->Position());
    // Scores are kept for two players, so an id above 1 counts as 1.
    co_await hud.UpdateScoreWithAnimation(effect.delta, std::min(effect.executeId, 1));
  }
  // The loop lowers a card only when a different one follows, which leaves the last one to be
  // lowered here.
  if (lifted) co_await Animations().EndAnimateEffictiveCard(*lifted);
}

}  // namespace marma
