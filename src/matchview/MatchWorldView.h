#pragma once

#include "matchview/IMatchViewBehaviour.h"
#include "matchview/WorldViewRefs.h"

namespace marma {

/// What the local player may touch.
MARMA_ENUM(eMatchViewPhase, PlayingPhase, QuestionPhase, ScoreBoardPhase, ChoicePhase, IdlePhase);

/// The match as this device shows it. It knows no rules: each command of the host is a step in its queue.
///
/// The steps are defined by subject: BoardSteps.cpp, choices/, question/, hud/ and endmatch/.
class MatchWorldView : public Node, public IMatchViewBehaviour {
  Q_OBJECT
  QML_ELEMENT
  PART(WorldViewRefs, worldRefs)

 public:
  /// The least time that a player has for a question, however fast the opponent was.
  static constexpr Seconds QuestionTimerBuffer = 2s;

  static inline Event<> HandLimitReached;
  static inline Event<> FlipCoin;
  static inline Event<> MatchStarted;

  using Node::Node;
  // The steps that it runs count their draws on its members until they end.
  ~MatchWorldView() override { End(); }

  WorldViewRefs& WorldRefs() const { return *_worldRefs; }
  /// An index above the last gives the last board.
  PlayerWorldViewRefs& GetPlayerRefs(int playerId) const { return *_worldRefs->Players().at(std::min(playerId, 1)); }
  bool IsMainPlayer(int playerId) const { return playerId == _mainPlayerId; }
  bool IsFieldCleared() const { return _fieldCleared.IsDone(); }
  Task<> AwaitFieldCleared() const { return _fieldCleared.Wait(); }
  /// Cancels the step if the board is cleared first.
  Task<> UntilCleared(Task<> step);
  static int GetMainPlayerIndex();
  /// Whether the position is within that much of the own field's centre, to each side.
  static bool CheckIsInField(Vec3 position, float width, float height);
  /// The first of that id, or null.
  static GameActionCardBehaviour* SearchCard(int id, const CardViews& cards);

  void SwitchPhase(eMatchViewPhase phase);
  void PlayPhase() { SwitchPhase(eMatchViewPhase::PlayingPhase); }
  void QuestionPhase() { SwitchPhase(eMatchViewPhase::QuestionPhase); }
  void ScoreBoardPhase() { SwitchPhase(eMatchViewPhase::ScoreBoardPhase); }
  void ChoicePhase() { SwitchPhase(eMatchViewPhase::ChoicePhase); }
  void IdlePhase() { SwitchPhase(eMatchViewPhase::IdlePhase); }

  int MainPlayerId() const override { return _mainPlayerId; }
  PerPlayer<PlayerMatchData>& PlayersMatchData() override { return _playerMatchData; }
  void AddTask(Step step) override { _worldRefs->TaskQueue().AddTask(std::move(step)); }
  void AddPriorityTask(Step step) override { _worldRefs->TaskQueue().AddPriorityTask(std::move(step)); }
  void MatchConfigKeyAssignHandler(const std::string& matchConfigKey) override { _matchConfigKey = matchConfigKey; }
  void ViewAssignHandler(int mainPlayerId) override;
  void SetPlayersDataHandler() override;

  Task<> CreateDeckHandlerHandler(int playerId, std::vector<int> deck) override;
  Task<> DiscardFromHandHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) override;
  Task<> DiscardFromDeckHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) override;
  Task<> DiscardFromFieldHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds,
                                 std::vector<int> fields) override;
  Task<> DrawCardHandler(int playerId, AddCardsToHandRequest request) override;
  Task<> RecoverCardHandler(int playerId, std::vector<int> cardsToRecover) override;
  Task<> TakeCardHandler(int playerId, AddCardsToHandRequest request) override;
  Task<> CopyCardHandler(int playerId, AddCardsToHandRequest request) override;
  Task<> ReturnFromHandler(int playerId, std::vector<int> cardsToReturn) override;
  Task<> SummonCardHandler(int playerId, int cardId, bool faceUp, int field) override;
  Task<> MoveCardHandler(int playerId, MoveCardRequest request) override;
  Task<> ActivateCardHandler(int playerId, ActivateCardRequest request) override;
  Task<> RevealCardHandler(int playerId, int mainCardId, int cardProperField) override;
  Task<> NoCardPlayedHandler(int playerId) override;
  Task<> TossCoinHandler(bool head) override;
  Task<> ClearFieldHandler() override;

  Task<> ShowQuestionResultHandler(int winnerId, bool isVar) override;
  Task<> StartNewTurnHandler(int roundNumber) override;
  Task<> ShowAndUpdateScoreHandler(ShowAndUpdateScoreRequest request) override;
  Task<> ShowMatchResultsHandler(EndMatchResult result, std::vector<MatchTurnResult> turns) override;
  void ShowSettlementWait(bool isWaiting) override;

  // These wait for a player. Clearing the board ends them, and after that they do not begin.
  Task<int> ChooseCardFromHand(int playerId, ChooseCardFromHandRequest request) override;
  Task<int> ChooseCardFromChoices(int playerId, ChooseCardFromChoicesRequest request) override;
  Task<int> ChooseFromChoices(int playerId, eChoiceType choiceType, std::vector<int> choices) override;
  Task<InputResult> ShowQuestionAndGetAnswer(int playerId, ShowQuestionRequest request) override;
  Task<int> AwaitQuestionAnswer() override;
  Task<> AnswerQuestionHandler(int playerId, int answer, float answerTime) override;

  void HandlePlayerChoice(GameActionCardBehaviour& card);
  void EndingPlayingPhase();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void AllowTouches(bool pressing, bool playing);
  template <class T>
  Task<T> UntilCleared(Task<T> wait, T otherwise);

  // What the waits above show.
  Task<int> AskForCard(int playerId, ChooseCardFromHandRequest request);
  Task<int> AskForCardChoice(int playerId, ChooseCardFromChoicesRequest request);
  Task<int> AskForOption(int playerId, eChoiceType choiceType, std::vector<int> choices);
  Task<InputResult> AskQuestion(int playerId, ShowQuestionRequest request);
  Task<> ShowAnswer(int playerId, int answer, float answerTime);

  Task<int> WaitMainPlayerInput(ChooseCardFromHandRequest request);
  /// Hides the card-play countdowns that still run once the turn has moved on.
  void EndCardPlayCountdowns();
  Task<int> AskForPick(int playerId, ChoiceParameters offer, eMatchItems origin, eChooseCardReason reason);
  Task<> ShowScoring(ShowAndUpdateScoreRequest request);
  Task<> ScoringSequence(std::vector<ViewScoreEffect> effects);

  MatchAnimations& Animations() const { return _worldRefs->MatchAnimController(); }
  Task<> SortHand(int playerId);
  Task<> DiscardOneFromHand(int playerId, ClassCounts graveyard, int cardId);
  void ShowGraveyard(int playerId, ClassCounts graveyard);
  Task<> MoveBallTrail(int playerId, PlayerMatchItem playerMatchItem, Vec3 cardPosition);

  int _mainPlayerId = 0;
  PerPlayer<PlayerMatchData> _playerMatchData;
  std::string _matchConfigKey;
  /// The card that the local player last dropped on the field.
  Weak<GameActionCardBehaviour> _selectedCard;
  int _selectedCardId = kNone;
  /// The draws that the own board is showing. On the host they run beside the steps after them.
  int _ownDrawsRunning = 0;
  Completion<> _fieldCleared;
  /// The server is being asked again for the result.
  bool _isSettling = false;
};

}  // namespace marma
