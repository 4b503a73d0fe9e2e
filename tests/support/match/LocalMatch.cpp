/*
 * Runs the match rules in this process against one match view. The rules speak to two seats, which
 * turn the calls into steps on the view's queue and answer requests through completions: the seat
 * at the screen with what the view returns, the other with a random choice after a delay. Run
 * drives the phases turn by turn and queues a step of its own after each turn, so progress is
 * counted when the screen gets there, not when the rules do.
 */
#include "tests/support/match/LocalMatch.h"

#include <sstream>

#include "platform/core/ExtensionMethods.h"
#include "platform/scene/Templates.h"
#include "rules/BackupQuestionsSo.h"

namespace marma::testing {
namespace {

using ExtensionMethods::GetRandomItem;
using Cards = std::vector<int>;
using View = MatchWorldView;

class Seat final : public IPlayerBehaviour, public Lifetime {
 public:
  Seat(int playerId, View& view) : _id(playerId), _view(view) {}

  int PlayerId() const override { return _id; }
  void SetView(IMatchViewBehaviour&) override {}

  // clang-format off
  void CreateDeck(const Cards& deck) override { Show(&View::CreateDeckHandlerHandler, _id, deck); }
  void DiscardFromHand(const ClassCounts& left, const Cards& ids) override { Show(&View::DiscardFromHandHandler, _id, left, ids); }
  void DiscardFromDeck(const ClassCounts& left, const Cards& ids) override { Show(&View::DiscardFromDeckHandler, _id, left, ids); }
  void RecoverCard(const AddCardsToHandRequest& cards) override { Show(&View::RecoverCardHandler, _id, cards.cardsToAdd); }
  void TakeCard(const AddCardsToHandRequest& cards) override { Show(&View::TakeCardHandler, _id, cards); }
  void CopyCard(const AddCardsToHandRequest& cards) override { Show(&View::CopyCardHandler, _id, cards); }
  void ReturnFromHand(const Cards& ids) override { Show(&View::ReturnFromHandler, _id, ids); }
  void SummonCard(int id, bool faceUp, int field) override { Show(&View::SummonCardHandler, _id, id, faceUp, field); }
  void MoveCard(const MoveCardRequest& move) override { Show(&View::MoveCardHandler, _id, move); }
  void ActivateCard(const ActivateCardRequest& card) override { Show(&View::ActivateCardHandler, _id, card); }
  // The answering player comes from the call, not from this seat, so a seat can show the other's
  // answer.
  void AnswerQuestion(int who, int answer, float time) override { Show(&View::AnswerQuestionHandler, who, answer, time); }
  void TossCoin(bool head) override { Show(&View::TossCoinHandler, head); }
  void ShowQuestionResult(int winner, bool isVar) override { ShowHere(&View::ShowQuestionResultHandler, winner, isVar); }
  void StartNewTurn(int round) override { ShowHere(&View::StartNewTurnHandler, round); }
  void ShowAndUpdateScore(const ShowAndUpdateScoreRequest& score) override { ShowHere(&View::ShowAndUpdateScoreHandler, score); }
  // clang-format on

  void ShowMatchResults(const EndMatchResult& result, const std::vector<MatchTurnResult>& turns) override {
    ShowHere(&View::ShowMatchResultsHandler, result, turns);
  }
  void DiscardFromField(const ClassCounts& left, const Cards& ids, const Cards& fields, bool ignoreQueue) override {
    Queue(std::bind(&View::DiscardFromFieldHandler, &_view, _id, left, ids, fields), ignoreQueue);
  }
  void DrawCard(const AddCardsToHandRequest& cards, bool ignoreQueue) override {
    Queue(std::bind(&View::DrawCardHandler, &_view, _id, cards), ignoreQueue);
  }
  void RevealCard(const PerPlayer<int>& ids, const PerPlayer<int>& fields) override {
    if (!IsHere()) return;
    // Copies the ids and fields, because the step runs after this call and its reference arguments
    // may be gone. With ids {5, kNone}, player 0 reveals card 5 and player 1 gets an empty task.
    const auto reveal = [=, this](int player) {
      return ids[player] == kNone ? Task<>() : _view.RevealCardHandler(player, ids[player], fields[player]);
    };
    _view.AddTask([reveal] { return WhenAll(reveal(0), reveal(1)); });
  }

  Task<InputResult> ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) override {
    // These options serve the random choice; the view gets the whole request. If cards 3 and 9 are
    // playable and 8 is not, the opponent draws from 3 and 9.
    Cards playable;
    for (const CardInput& card : request.cardsInput) {
      if (card.IsPlayable()) playable.push_back(card.cardId);
    }
    return Ask(std::bind(&View::ChooseCardFromHand, &_view, _id, request), playable, ignoreQueue);
  }
  Task<InputResult> ChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) override {
    return Ask(std::bind(&View::ChooseCardFromChoices, &_view, _id, request), request.choices, ignoreQueue);
  }
  Task<InputResult> ChooseFromChoices(eChoiceType type, Cards choices, bool ignoreQueue) override {
    return Ask(std::bind(&View::ChooseFromChoices, &_view, _id, type, choices), choices, ignoreQueue);
  }
  Task<InputResult> ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) override {
    // The queued step resolves its copy of this completion while the rules wait here, so the
    // answer cannot come before the queue reaches the step.
    const Reply reply;
    Queue(std::bind(&Seat::Answer, this, request, reply), ignoreQueue);
    return reply.Wait();
  }

 private:
  using Reply = Completion<InputResult>;
  using Request = std::function<Task<int>()>;

  bool IsHere() const { return _view.IsMainPlayer(_id); }
  void Queue(View::Step step, bool ignoreQueue) { ignoreQueue ? _view.AddPriorityTask(step) : _view.AddTask(step); }
  // Arguments are taken by value and bound as copies, since the step may run long after the
  // caller's own are gone.
  void Show(auto handler, auto... arguments) { _view.AddTask(std::bind(handler, &_view, arguments...)); }
  void ShowHere(auto handler, auto... arguments) {
    if (IsHere()) Show(handler, arguments...);
  }

  Task<InputResult> Ask(Request request, Cards options, bool ignoreQueue) {
    const Reply reply;
    Queue(std::bind(&Seat::Decide, this, request, options, reply), ignoreQueue);
    return reply.Wait();
  }
  Task<> Decide(Request request, Cards options, Reply reply) {
    // Must be spawned before the wait below: the opponent's reply comes from here, two seconds on,
    // however long the view's request takes. Without options it replies kNone. What the view
    // returns for that seat is dropped.
    if (!IsHere()) Spawn(ReplyAfter(2s, {options.empty() ? kNone : GetRandomItem(options)}, reply));
    const int choice = co_await request();
    if (IsHere()) reply.Resolve(InputResult{choice});
  }
  Task<> Answer(ShowQuestionRequest request, Reply reply) {
    const InputResult given = co_await _view.ShowQuestionAndGetAnswer(_id, request);
    if (IsHere()) co_return reply.Resolve(given);
    const InputResult guess{Random::Shared().Range(0, 2), Random::Shared().Range(0.5f, 2.9f)};
    // The delay equals the reported time: a guess of 1.5 s resolves 1.5 s after the view's call
    // has returned, and the view's own result goes unused for this seat.
    co_await ReplyAfter(Seconds(guess.resultTime), guess, reply);
  }
  Task<> ReplyAfter(Seconds thought, InputResult result, Reply reply) {
    co_await Delay(thought);
    reply.Resolve(result);
  }

  int _id;
  View& _view;
};

const MatchConfig& DefaultConfig() {
  const std::string key = MatchConfig::DefaultMatchConfigKey;
  // Loaded anew for each match and stored under the key that the view is given too, so rules and
  // view share one entry.
  return MasterManagerSO::MatchConfigs()[key] =
             LoadJson<MatchConfig>(ContentPath("server/remote-config/" + key + ".json"));
}

}  // namespace

// Members are built in the order of their declaration: the seats need the view, and the rules take
// pointers to the seats along with the cards and the state, so the rules must stay declared after
// them.
LocalMatch::LocalMatch(int seat, PerPlayer<std::vector<int>> decks)
    : _view(*Instantiate<MatchWorldView>("MatchView")),
      _seats{std::make_unique<Seat>(0, _view), std::make_unique<Seat>(1, _view)},
      _cards{{{.playerId = 0, .deck = decks[0]}, {.playerId = 1, .deck = decks[1]}}},
      _rules({_seats[0].get(), _seats[1].get()}, _cards, _state, {&MasterManagerSO::BackupQuestionsSo()},
             DefaultConfig()) {
  _view.PlayersMatchData()[seat].playerName = "صقر_النيل";
  _view.PlayersMatchData()[OtherPlayer(seat)].playerName = "أبو_كريم";
  _view.MatchConfigKeyAssignHandler(MatchConfig::DefaultMatchConfigKey);
  _view.ViewAssignHandler(seat);
  _view.SetPlayersDataHandler();
  // Comes last, so that the view knows its seat, names and config before the rules queue their
  // first step.
  Spawn(Run());
}

Task<> LocalMatch::Run() {
  co_await _rules.StartMatch();
  for (int turn = 0; turn < kTurns; ++turn) {
    co_await _rules.StartTurn();
    co_await _rules.PreQuestionEffectPhase();
    co_await _rules.QuestionPhase();
    co_await _rules.PostQuestionEffectPhase();
    co_await _rules.EndTurn();
    // The cards and score are copied now, because the rules may have moved on when the queue
    // reaches this step. The count goes up before the event, so a subscriber to the seventh turn
    // already finds IsOver true.
    _view.AddTask([this, cards = _cards, score = _state.cumulativeScore] {
      ++_turnsShown;
      TurnShown.Raise(cards, score);
      return Task<>();
    });
  }
}

// Splits at whitespace and keeps order and duplicates: "A1 K10 A1" gives three ids, the first and
// last equal. Empty text gives an empty deck.
std::vector<int> DeckOf(std::string_view names) {
  std::vector<int> deck;
  std::istringstream words{std::string(names)};
  for (std::string name; words >> name;) deck.push_back(CardId(ParseEnum<Effect>(name).value()));
  return deck;
}

}  // namespace marma::testing
