#pragma once

#include "rules/NetworkMatch.h"

namespace marma {

class TutorialMatchView;

/// The rules of the three matches that teach the game. The first begins with a bare question and then brings in the
/// cards, the second shows a card that plays another, and the third leaves the player to it.
///
/// The host is the device that shows them, so a coach mark joins the view's queue right behind the steps sent before
/// it.
class TutorialMatch : public NetworkMatch {
 public:
  TutorialMatch(Participants participants, PlayersNetworkVariable& players, MatchState& currentMatchState,
                TutorialMatchView& tutorialMatchView, QuestionHandlers questionHandlers, int tutorialIndex,
                MatchConfig matchConfig);

  Task<> StartMatch() override;
  Task<> StartTurn() override;
  Task<> PreQuestionEffectPhase() override;
  Task<> QuestionPhase() override;
  Task<> PostQuestionEffectPhase() override;
  Task<> EndTurn() override;
  Task<> EndMatch(PerPlayer<const EndMatchResult*> results,
                  std::optional<std::vector<MatchTurnResult>> turnResults) override;

  ChooseCardFromHandRequest CreateSpecificCardRequest(int playerId, int cardId, bool chainableOnly);

 private:
  enum class Lesson { None, FirstQuestion, FirstCard, TwoCards };

  /// What the turn being played teaches.
  Lesson CurrentLesson();
  void CreateDummyPlayerData() override;
  Task<> TeachFirstCard();
  Task<> TeachTwoCards();
  Task<> GuideCardPlay(std::optional<ChooseCardFromHandRequest> request);

  TutorialMatchView& _tutorialMatchView;
  int _tutorialIndex;
};

}  // namespace marma
