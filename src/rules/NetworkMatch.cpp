/*
 * Runs a match through its phases, each a task that the caller awaits in order: the start of the
 * turn, the effects before the question, the question, the effects after it, and the end of the
 * turn. The phases hand over through the match state, the players' cards and the effects queue. An
 * effect that one phase leaves in the queue waits for a later one, and continuous cards are queued
 * at the end of a turn for the next. Participants are told of each step and supply the players'
 * choices and answers.
 */
#include "rules/NetworkMatch.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/GameServicesManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "rules/CardsSosList.h"
#include "rules/MatchHelper.h"
#include "rules/PlayerInput.h"
#include "rules/effects/EffectFactory.h"

namespace marma {
namespace {

constexpr int kOpeningHand = 3;

}  // namespace

NetworkMatch::NetworkMatch(Participants participants, PlayersNetworkVariable& players, MatchState& state,
                           QuestionHandlers questionHandlers, MatchConfig config)
    : _participants(participants),
      _players(&players),
      _state(state),
      _config(std::move(config)),
      _questionHandlers(std::move(questionHandlers)) {}

// Swaps the participants and the cards but leaves the match state and the effects queue alone, so
// a match can go on with others in the seats. The cards are held by pointer to allow this, and
// must outlive their use here.
void NetworkMatch::SetPlayers(Participants participants, PlayersNetworkVariable& players) {
  _participants = participants;
  _players = &players;
}

// Kick-off

Task<> NetworkMatch::StartMatch() {
  // The participants get their decks before the opening hands are shown.
  CreateBothPlayersDecks();
  DrawBothPlayers({kOpeningHand, kOpeningHand});
  co_return;
}

void NetworkMatch::CreateDummyPlayerData() {
  for (const int player : kPlayers) {
    // This appends, so a second call would add the players again.
    _players->players.push_back({.playerId = player, .deck = MasterManagerSO::cardsSOsList().GetRandomDeck()});
  }
}

void NetworkMatch::CreateBothPlayersDecks() {
  for (const int player : kPlayers) GetPlayerBehaviour(player).CreateDeck(GetPlayer(player).deck);
}

// Drawing and playing

Task<> NetworkMatch::StartTurn() {
  // The draw counts belong to the turn's state, which a card of an earlier turn may have made in
  // advance.
  DrawBothPlayers(_state.GetCurrentTurnState().drawCount);
  // The index starts at 0, but participants are told turns from 1.
  for (IPlayerBehaviour* participant : _participants) participant->StartNewTurn(_state.currentTurnIndex + 1);
  co_await ChooseCardForBothPlayers(std::nullopt, std::nullopt, /*skippable=*/true);
  Log::Info("Both Players Chose");
}

void NetworkMatch::DrawBothPlayers(PerPlayer<int> counts) {
  // Both draws are made before either is shown, because the flag of the first depends on the
  // second. If player 1 draws nothing, the view waits for player 0's cards instead.
  const AddCardsToHandRequest first = GetPlayer(0).DrawCards(counts[0]);
  const AddCardsToHandRequest second = GetPlayer(1).DrawCards(counts[1]);
  // The two draws are shown together, and the view waits for the last one that has a card in it.
  GetPlayerBehaviour(0).DrawCard(first, /*ignoreQueue=*/!second.cardsToAdd.empty());
  GetPlayerBehaviour(1).DrawCard(second, /*ignoreQueue=*/false);
}

Task<> NetworkMatch::ChooseCardForBothPlayers(std::optional<ChooseCardFromHandRequest> request0,
                                              std::optional<ChooseCardFromHandRequest> request1, bool skippable) {
  Task<> first = ChooseCard(0, std::move(request0), skippable);
  Task<> second = ChooseCard(1, std::move(request1), skippable);
  // Both choices are open at once and may finish in either order. The cards are played face down,
  // so neither is revealed until the next phase.
  co_await WhenAll(first, second);
}

Task<> NetworkMatch::ChooseCard(int player, std::optional<ChooseCardFromHandRequest> request, bool skippable) {
  // Without a prepared request, one is built from the hand as it is now, after the draw.
  if (!request) {
    request = MatchHelper::CreateChooseCardRequest(player, _state, *_players, /*chainableOnly=*/false, skippable);
  }
  const int card = co_await PlayerInput::ChooseCardFromHand(GetPlayerBehaviour(player), *request);
  // `kNone` means that no card was chosen, and the played slot is left as it was.
  if (card != kNone) Table().PlayCard(player, card, /*faceUp=*/false);
}

// Card effects

Task<> NetworkMatch::PreQuestionEffectPhase() {
  // This function is not a coroutine, so the cards are revealed at the call itself, before the
  // returned task is awaited.
  RevealBothCards();
  return ResolveRevealedCards();
}

Task<> NetworkMatch::ResolveRevealedCards() {
  for (const int player : kPlayers) AddPlayerCardEffectToQueue(player, kPlayedSlot);
  // The request is set up before any effect resolves, so the effects find it already filled in. It
  // is given the shared list of earlier question ids.
  _state.GetCurrentTurnState().questionRequest.SetRandomQuestion(_state.lastQuestionsIds);
  co_await CheckEffects(kPreQuestionLimit);
}

Task<> NetworkMatch::PostQuestionEffectPhase() {
  // Takes up what the first pass left in the queue because its priority was not below that pass's
  // limit.
  return CheckEffects(kPostQuestionLimit);
}

void NetworkMatch::RevealBothCards() {
  const PerPlayer<int> cards{GetPlayer(0).field[kPlayedSlot], GetPlayer(1).field[kPlayedSlot]};
  // With one card played, the reveal still goes out, with `kNone` for the other side.
  if (cards[0] == kNone && cards[1] == kNone) return;
  for (IPlayerBehaviour* participant : _participants) participant->RevealCard(cards, {kPlayedSlot, kPlayedSlot});
}

void NetworkMatch::AddPlayerCardEffectToQueue(int player, int slot) {
  Table().AddCardToQueue(player, slot);
}

Task<> NetworkMatch::CheckEffects(int priorityLimit) {
  // The queue is looked at afresh after each effect, since resolving one can change it. The loop
  // stops at the first item that is not below the limit, so it relies on the queue giving the
  // lowest priority first. An item exactly at the limit stays.
  for (auto next = _effectsQueue.Peak(); next && next->effect.priority < priorityLimit; next = _effectsQueue.Peak()) {
    co_await Resolve(*_effectsQueue.Dequeue());
  }
}

// The item is taken by value, because it has already left the queue and must last while the effect
// is awaited.
Task<> NetworkMatch::Resolve(EffectQueueItem item) {
  const IEffect& effect = EffectFactory::GetCardEffect(item.cardId);
  const int owner = item.playerId;

  // A continuous card met its condition in the turn it was played, and is not asked again.
  const ConditionContext condition{.owner = owner, .state = _state, .players = *_players, .inHand = false};
  // A card in the played slot whose condition fails is discarded without being shown as activated,
  // and its effect is not run.
  if (item.field == kPlayedSlot && effect.HasCondition() && !effect.CheckCondition(condition)) {
    Table().DiscardPlayerField(owner, item.field);
    co_return;
  }

  // The activation is announced before the effect runs, so that what the effect shows comes after
  // it.
  GetPlayerBehaviour(owner).ActivateCard({.cardId = item.cardId, .field = item.field, .dissolve = true});
  co_await effect.DoEffect(EffectContext(Table(), item));
}

// The question

Task<> NetworkMatch::QuestionPhase() {
  // The request is passed by reference into the list of turn states, so no state may be added
  // while the sources are being asked.
  const auto question = co_await GetQuestion(_state.GetCurrentTurnState().questionRequest);
  if (!question) {
    // The turn goes on without a question: its answers stay untouched, and `EndTurn` can still
    // settle the pending score effects.
    Log::Warning("No Question Provided. Skipping Question Phase!!");
    co_return;
  }

  Task<InputResult> first = AskQuestion(0, *question);
  Task<InputResult> second = AskQuestion(1, *question);
  co_await WhenAll(first, second);
  Log::Info("Both Players Answered");

  // The state is looked up again after the wait instead of being held across it.
  TurnState& turn = _state.GetCurrentTurnState();
  // Both answers and times are stored before the loop, because the winner is worked out from the
  // turn and each participant must be told the same result.
  turn.answers = {first.Result().result, second.Result().result};
  turn.answerTimes = {first.Result().resultTime, second.Result().resultTime};
  for (IPlayerBehaviour* participant : _participants) {
    participant->ShowQuestionResult(turn.GetQuestionWinner(), turn.CheckVar());
  }
}

Task<std::optional<DBQuestionSerialization>> NetworkMatch::GetQuestion(QuestionRequest& request) {
  if (_questionHandlers.empty()) {
    Log::Warning("No Question Handlers provided!");
    co_return std::nullopt;
  }
  // The first source to give a question ends the search. An empty reply and an exception both lead
  // to the next one.
  for (IQuestionHandler* source : _questionHandlers) {
    try {
      auto question = co_await source->GetQuestion(request, _config.questionConfig);
      if (!question) continue;
      // Each turn's request shares this list, so later requests see the id as well.
      _state.lastQuestionsIds.push_back(question->id);
      co_return question;
    } catch (const std::exception& error) {
      Log::Warning("Question Handling Exception: {0}", error.what());
      Log::Warning("Trying Next Question Handler");
    }
  }
  Log::Warning("All Question Handlers provided failed!");
  co_return std::nullopt;
}

Task<InputResult> NetworkMatch::AskQuestion(int player, DBQuestionSerialization question) {
  const TurnState& turn = _state.GetCurrentTurnState();
  // Worked out before the wait, so that `turn` is not needed after it.
  const bool racesTheClock = turn.questionAnswerModes[player] != QuestionAnswerMode::NotPreferred;
  const ShowQuestionRequest request{.question = question.ToDeviceJson(),
                                    .timer = turn.questionTimers[player],
                                    .tries = turn.questionTries[player],
                                    .affectingCards = turn.questionAffectingCards,
                                    .numberOfAnswers = turn.numberOfAnswers[player],
                                    .timePenalty = turn.questionTimePenalties[player]};

  IPlayerBehaviour& participant = GetPlayerBehaviour(player);
  const InputResult answer =
      co_await PlayerInput::AnswerQuestion(participant, request, static_cast<int>(question.answer.size()));
  // In the `NotPreferred` mode the participant is told no time, but the returned answer keeps the
  // real one for the turn's record.
  participant.AnswerQuestion(player, answer.result, racesTheClock ? answer.resultTime : kNoTime);
  co_return answer;
}

// Scoring and clearing up

Task<> NetworkMatch::EndTurn() {
  TurnState& turn = _state.GetCurrentTurnState();
  // The order matters. The scoreboard needs the settled effects and the total from before this
  // turn, and the total must be updated while the index still points at this turn. With a total of
  // 2 and one goal, the players are shown 2 and a change of 1, and only then does the total become
  // 3.
  PrepareScoreEffects(turn);
  ShowAndUpdateScoresOnBothPlayers(turn);
  _state.UpdateCumulativeScore();
  _state.IncrementTurnIndex();
  _state.scoreEffects.clear();

  // Queuing cards here can add a state for the new turn, so `turn` must not be used from this
  // point on.
  CheckForContinuousCardsAndAddToQueue();
  ClearBothPlayersMainField();
  co_return;
}

void NetworkMatch::PrepareScoreEffects(TurnState& turn) {
  std::vector<ScoreEffect>& effects = _state.scoreEffects;
  const int winner = turn.GetQuestionWinner();

  // A card that pays its owner for winning takes the place of the plain goal.
  const auto paysTheWinner = [winner](const ScoreEffect& effect) { return effect.IsPositiveEffectToOwner(winner); };
  if (winner != kNone && std::ranges::none_of(effects, paysTheWinner)) {
    // The goal goes in front, so it is the first change in the list that the scoreboard gets.
    effects.insert(effects.begin(), ScoreEffect::WinnersGoal(winner));
  }

  // The turn's score is rebuilt from zero, but the deltas below are changed in place, so settling
  // the same effects twice would add their bonuses twice.
  turn.score = {0, 0};
  for (ScoreEffect& effect : effects) {
    // With a `correctDelta` of 2 and a `wrongDelta` of -1, winning adds 2 and a wrong answer takes
    // 1 away. A player who did neither, such as one who was right but did not win, gets only the
    // plain `delta`.
    if (effect.checkId == winner) {
      effect.delta += effect.correctDelta;
    } else if (turn.AnsweredWrongly(effect.checkId)) {
      effect.delta += effect.wrongDelta;
    }
    turn.score.at(effect.executeId) += effect.delta;
  }
  // Effects that came to nothing are dropped, so the scoreboard lists only real changes.
  std::erase_if(effects, [](const ScoreEffect& effect) { return effect.delta == 0; });
}

void NetworkMatch::ShowAndUpdateScoresOnBothPlayers(const TurnState& turn) {
  // One request serves both participants, so they see the same scoreboard.
  const ShowAndUpdateScoreRequest request{.cumulativeScore = _state.cumulativeScore,
                                          .answers = turn.answers,
                                          .answerTimes = turn.answerTimes,
                                          .viewScoreEffects = ScoreEffect::CreateViewScoreEffects(_state.scoreEffects),
                                          .winnerId = turn.GetQuestionWinner()};
  for (IPlayerBehaviour* participant : _participants) participant->ShowAndUpdateScore(request);
}

// The turn index has moved on by now, so these effects enter the next turn's history.
void NetworkMatch::CheckForContinuousCardsAndAddToQueue() {
  for (const int player : kPlayers) {
    if (MasterManagerSO::GetCardProperField(GetPlayer(player).field[kPlayedSlot]) == kContinuousSlot) {
      // A continuous card from an earlier turn that still holds the slot is discarded by this
      // move.
      Table().MoveCardToProperField(player, kPlayedSlot, kContinuousSlot);
      // The turn just played: a card played at index 4 is handled when the index is already 5, and
      // 4 is stored.
      GetPlayer(player).continuousSince = _state.currentTurnIndex - 1;
    }
  }
  // Queued after the moves, so that a new card counts and not the one it replaced. A card that
  // stays in the slot is queued again at the end of each turn.
  for (const int player : kPlayers) AddPlayerCardEffectToQueue(player, kContinuousSlot);
}

// The cards leave together: the view waits only for the last one.
void NetworkMatch::ClearBothPlayersMainField() {
  const PerPlayer<std::vector<int>> slots{GetPlayer(0).GetOccupiedFields(kContinuousSlot),
                                          GetPlayer(1).GetOccupiedFields(kContinuousSlot)};
  // Counts the discards of both players together. With one card each, the first passes true as 1
  // remains, and the second passes false.
  std::size_t left = slots[0].size() + slots[1].size();
  for (const int player : kPlayers) {
    for (const int slot : slots[player]) Table().DiscardPlayerField(player, slot, /*ignoreQueue=*/--left > 0);
  }
}

// The final whistle

Task<> NetworkMatch::EndMatch(PerPlayer<const EndMatchResult*> results,
                              std::optional<std::vector<MatchTurnResult>> turnResults) {
  // Results passed in are shown as they are and nothing is reported. Only a table built here from
  // the match state sends the analytics events.
  if (!turnResults) {
    // The index now equals the number of turns played, which leaves out a state made early for a
    // turn that never came.
    turnResults = _state.CreateTurnResults(_state.currentTurnIndex);
    // A match that ended before its first turn was finished has no lines and is reported as 0 to
    // 0, a draw.
    ReportResult(turnResults->empty() ? PerPlayer<int>{} : turnResults->back().scores);
  }
  // Both result pointers are dereferenced, so neither may be null.
  for (const int player : kPlayers) GetPlayerBehaviour(player).ShowMatchResults(*results[player], *turnResults);
  co_return;
}

// One event for each human player.
void NetworkMatch::ReportResult(PerPlayer<int> scores) const {
  // Only the last participant is checked for being a bot, so the human opponent of one must be
  // player 0, whose result is reported below.
  const bool isBot = _participants.back()->IsBot();
  const auto report = [&](const char* unlessDrawn) {
    const std::string result = scores[0] == scores[1] ? "Draw" : unlessDrawn;
    GameServicesManager::SendAnalyticsEvent("MatchResultEvent2", {{"Is_Bot", isBot}, {"Result", result}});
  };
  if (isBot) {
    report(scores[0] > scores[1] ? "Win" : "Lose");
  } else {
    // Between two humans, who won does not matter here: 3 to 1 and 1 to 3 both send one "Win" and
    // one "Lose", while 2 to 2 sends "Draw" twice.
    report("Win");
    report("Lose");
  }
}

}  // namespace marma
