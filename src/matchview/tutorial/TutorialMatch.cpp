/*
 * Plays a tutorial match by overriding the phases of a networked one and adding coach marks where
 * a lesson is due. The lesson is worked out afresh from the match index and the current turn
 * whenever a phase asks, so it changes as soon as the turn does. The first match opens with a
 * question and no cards; its decks are created a turn later.
 */
#include "matchview/tutorial/TutorialMatch.h"

#include "matchview/tutorial/TutorialMatchView.h"
#include "rules/MatchHelper.h"

namespace marma {
namespace {

constexpr int kFirstMatch = 0;
constexpr int kSecondMatch = 1;
constexpr int kFreeMatch = 2;

constexpr int kLearner = 0;
constexpr int kCoach = 1;
/// Its effect has its owner play another card.
constexpr int kChainingCard = 200;

/// From the top. Below its first three cards every scripted deck is the same.
std::vector<int> ScriptedDeck(int first, int second, int third) {
  return {first, second, third, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0};
}

}  // namespace

TutorialMatch::TutorialMatch(Participants participants, PlayersNetworkVariable& players, MatchState& currentMatchState,
                             TutorialMatchView& tutorialMatchView, QuestionHandlers questionHandlers, int tutorialIndex,
                             MatchConfig matchConfig)
    : NetworkMatch(participants, players, currentMatchState, std::move(questionHandlers), std::move(matchConfig)),
      _tutorialMatchView(tutorialMatchView),
      _tutorialIndex(tutorialIndex) {}

TutorialMatch::Lesson TutorialMatch::CurrentLesson() {
  const int turn = GetMatchState().currentTurnIndex;
  if (_tutorialIndex == kFirstMatch && turn == 0) return Lesson::FirstQuestion;
  if (_tutorialIndex == kFirstMatch && turn == 1) return Lesson::FirstCard;
  if (_tutorialIndex == kSecondMatch && turn == 0) return Lesson::TwoCards;
  return Lesson::None;
}

void TutorialMatch::CreateDummyPlayerData() {
  if (_tutorialIndex == kFreeMatch) return NetworkMatch::CreateDummyPlayerData();
  if (_tutorialIndex != kFirstMatch && _tutorialIndex != kSecondMatch) return;

  auto& players = GetPlayersNetworkVariable().players;
  // The second match deals 0 and 200 at the start and 4 in its first turn, so the chaining card is
  // in hand for that lesson.
  const auto deck = _tutorialIndex == kFirstMatch ? ScriptedDeck(0, 0, 0) : ScriptedDeck(0, kChainingCard, 4);
  players.push_back({.playerId = kLearner, .deck = deck});
  players.push_back({.playerId = kCoach, .deck = ScriptedDeck(100, 0, 0)});
}

Task<> TutorialMatch::StartMatch() {
  CreateDummyPlayerData();
  // The first match gets no decks here; TeachFirstCard creates them in turn 1.
  if (_tutorialIndex == kSecondMatch) {
    CreateBothPlayersDecks();
    DrawBothPlayers({2, 2});
  } else if (_tutorialIndex != kFirstMatch) {
    co_await NetworkMatch::StartMatch();
  }
}

Task<> TutorialMatch::StartTurn() {
  switch (CurrentLesson()) {
    // An empty task: the start of this turn draws no card and asks for none.
    case Lesson::FirstQuestion: return {};
    case Lesson::FirstCard: return TeachFirstCard();
    case Lesson::TwoCards: return TeachTwoCards();
    case Lesson::None: break;
  }
  return NetworkMatch::StartTurn();
}

Task<> TutorialMatch::TeachFirstCard() {
  CreateBothPlayersDecks();
  _tutorialMatchView.ShowCardIntroTutorial();
  _tutorialMatchView.ShowPlayerColors();
  DrawBothPlayers({1, 1});
  return GuideCardPlay(std::nullopt);
}

Task<> TutorialMatch::TeachTwoCards() {
  DrawBothPlayers({1, 1});
  _tutorialMatchView.ShowCardTypesTutorial();
  // Built after the draw, from the match state of that moment. It asks for the chaining card by
  // id, since PreQuestionEffectPhase goes on to explain playing another card.
  return GuideCardPlay(CreateSpecificCardRequest(kLearner, kChainingCard, /*chainableOnly=*/false));
}

/// Has the learner read a card, and then play one.
Task<> TutorialMatch::GuideCardPlay(std::optional<ChooseCardFromHandRequest> request) {
  _tutorialMatchView.ShowClickOnCardTutorial(eCardClick::MainPlayer_Hand);
  // The choice is opened before the mark that asks for it.
  const Task<> choice = ChooseCardForBothPlayers(std::move(request), std::nullopt, /*skippable=*/false);
  _tutorialMatchView.ShowPlayCardTutorial(1, /*assistCard=*/false);
  // Watched and not awaited: the lesson goes on even if the choice failed.
  while (!choice.IsDone()) co_await NextFrame();
}

ChooseCardFromHandRequest TutorialMatch::CreateSpecificCardRequest(int playerId, int cardId, bool chainableOnly) {
  return MatchHelper::CreateChooseCardRequestOneCardOnly(playerId, GetMatchState(), GetPlayersNetworkVariable(),
                                                         chainableOnly, cardId);
}

Task<> TutorialMatch::PreQuestionEffectPhase() {
  // This explanation comes before the reveal, while the mark on the opponent's card has to wait
  // until that card is revealed.
  if (CurrentLesson() == Lesson::TwoCards) _tutorialMatchView.ShowExplainPlayAnotherCard();
  RevealBothCards();
  if (CurrentLesson() == Lesson::FirstCard) _tutorialMatchView.ShowClickOnCardTutorial(eCardClick::OtherPlayer_Field);
  return ResolveRevealedCards();
}

Task<> TutorialMatch::QuestionPhase() {
  // Spawned and not awaited, because it has to run while the question is open.
  if (CurrentLesson() == Lesson::FirstQuestion) _tutorialMatchView.Spawn(_tutorialMatchView.HighlightQuestionAnswer());
  return NetworkMatch::QuestionPhase();
}

Task<> TutorialMatch::PostQuestionEffectPhase() {
  // The first question is played before the decks exist, so there are no card effects to follow
  // it.
  return CurrentLesson() == Lesson::FirstQuestion ? Task<>() : NetworkMatch::PostQuestionEffectPhase();
}

Task<> TutorialMatch::EndTurn() {
  // Read before the base ends the turn, because a new currentTurnIndex would give another lesson.
  const bool explainsResult = CurrentLesson() == Lesson::FirstQuestion;
  co_await NetworkMatch::EndTurn();
  if (explainsResult) co_await _tutorialMatchView.ShowResultTutorial();
}

Task<> TutorialMatch::EndMatch(PerPlayer<const EndMatchResult*> results,
                               std::optional<std::vector<MatchTurnResult>> turnResults) {
  // Counts the match as done whatever the result, a concession included.
  MasterManagerSO::TutorialConfigList().CompleteTutorial(_tutorialIndex);
  // The finished turns say nothing of a concession; only the owner's table does.
  if (!turnResults || results[kLearner]->concedeId == kNone) return NetworkMatch::EndMatch(results, std::nullopt);
  // Reached when a player conceded and turn results were given; the last turn's scores are read
  // before the vector is moved away.
  ReportResult(turnResults->back().scores);
  return NetworkMatch::EndMatch(results, std::move(turnResults));
}

}  // namespace marma
