#include "foundation/GameServicesManager.h"
#include "foundation/MasterManagerSO.h"
#include "matchview/MatchWorldView.h"

// The view's request for the card that a player plays this turn.
namespace marma {
namespace {

constexpr Seconds kCardPlayTime = 30s;
constexpr int kCardPlayTimerId = 0;
constexpr int kUndecided = -2;

void ReportCardPlayed(int cardId, int turn) {
  const std::string name = cardId == kNone ? "" : MasterManagerSO::GetActionCardSo(cardId).name;
  GameServicesManager::SendAnalyticsEvent("Card_Played",
                                          {{"Card_Name", name}, {"Card_Id", cardId}, {"Turn_Number", turn}});
}

}  // namespace

Task<int> MatchWorldView::AskForCard(int playerId, ChooseCardFromHandRequest request) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  ITimer& timer = board.ActionTimer();
  // The host's own draw is shown beside this request, and a card that it burns is in the hand until it leaves.
  if (IsMainPlayer(playerId)) co_await WaitUntil([this] { return _ownDrawsRunning == 0; });
  timer.SetTimer(kCardPlayTime, kCardPlayTimerId);

  int cardId = kNone;
  if (IsMainPlayer(playerId)) {
    cardId = co_await WaitMainPlayerInput(std::move(request));
  } else {
    while (timer.IsRunning() && !board.FieldController().IsFieldOccupied(kPlayedSlot)) co_await NextFrame();
  }
  timer.DisableTimer(kCardPlayTimerId);
  co_return cardId;
}

Task<int> MatchWorldView::WaitMainPlayerInput(ChooseCardFromHandRequest request) {
  PlayerWorldViewRefs& board = WorldRefs().MainPlayerRefs();
  MatchUIManager& hud = WorldRefs().MatchUIManager();
  _selectedCard = nullptr;
  _selectedCardId = kUndecided;
  hud.GetEndTurnButton().SetEnabled(request.isSkippable);
  PlayPhase();
  board.LightenCards(request.cardsInput);

  while (board.ActionTimer().IsRunning() && _selectedCardId == kUndecided) co_await NextFrame();
  IdlePhase();
  if (_selectedCardId == kUndecided) _selectedCardId = kNone;
  const int cardId = _selectedCardId;

  if (cardId == kNone) co_await WorldRefs().MatchAnimController().SortHandAnimation(board, true);
  ReportCardPlayed(cardId, hud.Round());
  board.SwitchOfCards();
  co_return cardId;
}

void MatchWorldView::EndCardPlayCountdowns() {
  // The wait for the other player's card ends when the card comes, or when the host says that none will; a host
  // that does not say so would leave that countdown running beside what the turn shows next.
  for (const int playerId : {0, 1}) GetPlayerRefs(playerId).ActionTimer().DisableTimer(kCardPlayTimerId);
}

Task<> MatchWorldView::NoCardPlayedHandler(int playerId) {
  // The other player's request waits on this countdown; on the own board the request is over already.
  GetPlayerRefs(playerId).ActionTimer().DisableTimer(kCardPlayTimerId);
  co_return;
}

void MatchWorldView::HandlePlayerChoice(GameActionCardBehaviour& card) {
  // A card on its way out of the hand may still be under the finger.
  if (std::ranges::count(WorldRefs().MainPlayerRefs().HandCards(), &card) == 0) return;
  _selectedCard = &card;
  _selectedCardId = card.CardID();
}

void MatchWorldView::EndingPlayingPhase() {
  _selectedCardId = kNone;
}

}  // namespace marma
