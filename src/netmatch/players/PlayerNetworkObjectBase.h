#pragma once

#include <optional>

#include "matchview/IMatchViewBehaviour.h"
#include "platform/net/Rpc.h"
#include "rules/IPlayerBehaviour.h"

namespace marma {

/// The host's wait for one kind of reply. It takes one reply for each request, and none in between.
class ReplySlot {
 public:
  /// Opens the slot, and completes in the first frame that finds a reply in it.
  Task<InputResult> Expect();
  void Offer(InputResult reply);

 private:
  bool _open = false;
  std::optional<InputResult> _reply;
};

/// One participant, present on every device. On the host the rules call it, and each command becomes a remote call;
/// wherever that call arrives it becomes a step in the view's queue, so all devices replay the match in one order.
class PlayerNetworkObjectBase : public IPlayerBehaviour, public Lifetime {
 public:
  void SetView(IMatchViewBehaviour& view) final { _view = &view; }

  void CreateDeck(const std::vector<int>& deck) final;
  void DiscardFromHand(const ClassCounts& graveyard, const std::vector<int>& cardIds) final;
  void DiscardFromDeck(const ClassCounts& graveyard, const std::vector<int>& cardIds) final;
  void DiscardFromField(const ClassCounts& graveyard, const std::vector<int>& cardIds, const std::vector<int>& fields,
                        bool ignoreQueue) final;
  void DrawCard(const AddCardsToHandRequest& request, bool ignoreQueue) final;
  void RecoverCard(const AddCardsToHandRequest& request) final;
  void TakeCard(const AddCardsToHandRequest& request) final;
  void CopyCard(const AddCardsToHandRequest& request) final;
  void ReturnFromHand(const std::vector<int>& cardsToReturn) final;
  void SummonCard(int cardId, bool faceUp, int field) final;
  void MoveCard(const MoveCardRequest& request) final;
  void ActivateCard(const ActivateCardRequest& request) final;
  void AnswerQuestion(int answerPlayerId, int answer, float answerDeltaTime) final;
  void TossCoin(bool head) final;

  void ShowQuestionResult(int winnerId, bool isVar) final;
  void StartNewTurn(int roundNumber) final;
  void ShowAndUpdateScore(const ShowAndUpdateScoreRequest& request) final;
  void ShowMatchResults(const EndMatchResult& endMatchResult, const std::vector<MatchTurnResult>& results) final;
  void RevealCard(const PerPlayer<int>& cardIds, const PerPlayer<int>& fields) final;

  Task<InputResult> ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) final;
  Task<InputResult> ChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) final;
  Task<InputResult> ChooseFromChoices(eChoiceType choiceType, std::vector<int> choices, bool ignoreQueue) final;
  Task<InputResult> ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) final;

  /// Whether this player's settlement has reached this device.
  bool HasMatchResults() const { return _hasMatchResults; }

 protected:
  /// The ids of the four requests, which the bot does not share with a human.
  struct RequestIds {
    CallId chooseCard, chooseCardFromChoices, chooseFromChoices, showQuestion;
  };

  PlayerNetworkObjectBase(const SpawnInfo& spawn, RequestIds requestIds);

  /// The device that is shown this player's whole-screen steps.
  virtual ClientId ScreenClientId() const { return _network.OwnerClientId(); }
  /// The number by which the log knows who is asked.
  virtual int AskedId() const { return _network.OwnerClientId(); }

  // The steps in which a device meets the requests. Each sends the reply, where the object is owned.
  virtual Task<> ChooseCardStep(ChooseCardFromHandRequest request) = 0;
  virtual Task<> ChooseCardFromChoicesStep(ChooseCardFromChoicesRequest request) = 0;
  virtual Task<> ChooseFromChoicesStep(eChoiceType choiceType, std::vector<int> choices) = 0;
  virtual Task<> QuestionStep(ShowQuestionRequest request) = 0;

  IMatchViewBehaviour& View() const;
  /// Logs "`what` `who` - the time".
  static void Note(std::string_view what, int who);

  NetworkObject _network;
  ReplySlot _selectedCard;

  ServerRpc<int> ChooseCardResultServerRpc{_network, 729386377, Caller::Owner, Fills(_selectedCard)};
  ServerRpc<int> ChooseCardFromChoicesResultServerRpc{_network, 2822633084, Caller::Owner,
                                                      Fills(_selectedCardFromChoice)};
  ServerRpc<int> ChooseFromChoicesResultServerRpc{_network, 3933475256, Caller::Owner, Fills(_selectedChoice)};
  ServerRpc<int, float> ShowQuestionAndGetAnswerServerRpc{_network, 4077244037, Caller::Owner,
                                                          std::bind_front(&PlayerNetworkObjectBase::OnAnswer, this)};

 private:
  using Self = PlayerNetworkObjectBase;
  using Cards = std::vector<int>;

  static std::function<void(ClientId, int)> Fills(ReplySlot& slot);
  template <class... Args>
  ClientRpc<Args...> Command(CallId id, void (Self::*body)(Args...)) {
    return {_network, id, std::bind_front(body, this)};
  }
  void Enqueue(IMatchViewBehaviour::Step step, bool ignoreQueue = false);

  void OnAnswer(ClientId sender, int answer, float time);
  void OnCreateDeck(Cards deck);
  void OnDiscardFromHand(ClassCounts graveyard, Cards cardIds);
  void OnDiscardFromField(ClassCounts graveyard, Cards cardIds, std::vector<int> fields, bool ignoreQueue);
  void OnDrawCard(AddCardsToHandRequest request, bool ignoreQueue);
  void OnTakeCard(AddCardsToHandRequest request);
  void OnCopyCard(AddCardsToHandRequest request);
  void OnReturnFromHand(Cards cardsToReturn);
  void OnSummonCard(int cardId, bool faceUp, int field);
  void OnMoveCard(MoveCardRequest request);
  void OnActivateCard(ActivateCardRequest request);
  void OnAnswerQuestion(int answerPlayerId, int answer, float answerTime);
  void OnTossCoin(bool head);
  void OnShowQuestionResult(int winnerId, bool isVar);
  void OnStartNewTurn(int roundNumber);
  void OnShowAndUpdateScore(ShowAndUpdateScoreRequest request);
  void OnShowMatchResults(std::string endMatchResultJson, std::vector<MatchTurnResult> results);
  void OnRevealCard(PerPlayer<int> cardIds, PerPlayer<int> fields);
  void OnChooseCard(ChooseCardFromHandRequest request, bool ignoreQueue);
  void OnNoCardPlayed();
  void OnChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue);
  void OnChooseFromChoices(eChoiceType choiceType, std::vector<int> choices, bool ignoreQueue);
  void OnShowQuestion(ShowQuestionRequest request, bool ignoreQueue);

  IMatchViewBehaviour* _view = nullptr;
  ReplySlot _selectedCardFromChoice;
  ReplySlot _selectedChoice;
  ReplySlot _selectedQuestionAnswer;
  int _stepCount = 0;
  bool _hasMatchResults = false;

  // To every device.
  ClientRpc<Cards> CreateDeckClientRpc = Command(3867057158, &Self::OnCreateDeck);
  ClientRpc<ClassCounts, Cards> DiscardFromHandClientRpc = Command(1318066994, &Self::OnDiscardFromHand);
  ClientRpc<ClassCounts, Cards, std::vector<int>, bool> DiscardFromFieldClientRpc =
      Command(3843727620, &Self::OnDiscardFromField);
  ClientRpc<AddCardsToHandRequest, bool> DrawCardClientRpc = Command(2076238942, &Self::OnDrawCard);
  ClientRpc<AddCardsToHandRequest> TakeCardClientRpc = Command(1505394052, &Self::OnTakeCard);
  ClientRpc<AddCardsToHandRequest> CopyCardClientRpc = Command(4138168030, &Self::OnCopyCard);
  ClientRpc<Cards> ReturnFromHandClientRpc = Command(1563998322, &Self::OnReturnFromHand);
  ClientRpc<int, bool, int> SummonCardClientRpc = Command(2914045545, &Self::OnSummonCard);
  ClientRpc<MoveCardRequest> MoveCardClientRpc = Command(2695529347, &Self::OnMoveCard);
  ClientRpc<ActivateCardRequest> ActivateCardClientRpc = Command(3787274060, &Self::OnActivateCard);
  ClientRpc<int, int, float> AnswerQuestionClientRpc = Command(3769250852, &Self::OnAnswerQuestion);
  ClientRpc<bool> TossCoinClientRpc = Command(904740798, &Self::OnTossCoin);
  /// The player has ended the turn without a card. A game that does not know the call drops it, and shows the end of
  /// that player's countdown with what comes next, as before.
  ClientRpc<> NoCardPlayedClientRpc = Command(1792344671, &Self::OnNoCardPlayed);

  // To this player's screen alone. The rules call both participants, so each device hears once.
  ClientRpc<int, bool> ShowQuestionResultClientRpc = Command(629695633, &Self::OnShowQuestionResult);
  ClientRpc<int> StartNewTurnClientRpc = Command(3487365583, &Self::OnStartNewTurn);
  ClientRpc<ShowAndUpdateScoreRequest> ShowAndUpdateScoreClientRpc = Command(3599315519, &Self::OnShowAndUpdateScore);
  ClientRpc<std::string, std::vector<MatchTurnResult>> ShowMatchResultsClientRpc =
      Command(2487042856, &Self::OnShowMatchResults);
  ClientRpc<PerPlayer<int>, PerPlayer<int>> RevealCardClientRpc = Command(4230340993, &Self::OnRevealCard);

  // The requests, to every device.
  ClientRpc<ChooseCardFromHandRequest, bool> ChooseCardClientRpc;
  ClientRpc<ChooseCardFromChoicesRequest, bool> ChooseCardFromChoicesClientRpc;
  ClientRpc<eChoiceType, std::vector<int>, bool> ChooseFromChoicesClientRpc;
  ClientRpc<ShowQuestionRequest, bool> ShowQuestionAndGetAnswerClientRpc;
};

}  // namespace marma
