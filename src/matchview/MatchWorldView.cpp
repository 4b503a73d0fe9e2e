/*
 * Connects the commands of a match to the two boards and to the touches of the local player. When
 * enabled, the view listens to the cards and the end-turn button. Set-up then stores which player
 * is local, and the cosmetics depend on that. A phase comes down to two switches, pressing and
 * playing. The waits for a player race `_fieldCleared`, so clearing the board ends them with a
 * neutral result.
 */
#include "matchview/MatchWorldView.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/NetworkManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

// Kept outside the view because `CheckIsInField` is static and has no view to ask.
struct OwnField {
  Weak<WorldNode> centre;
};

}  // namespace

void MatchWorldView::OnCreated() {
  PerRun<OwnField>().centre = &_worldRefs->MainPlayerRefs().FieldController();
  // Bound to the view itself and not to `WhileEnabled()`, so enabling the view again does not add
  // a second popup.
  _worldRefs->TaskQueue().Failed.Subscribe(*this,
                                           [] { PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup(); });
}

void MatchWorldView::OnEnabled() {
  _worldRefs->TaskQueue().SetQueueChecking(true);
  GameCardInteractable::PlayerCardChoice.Subscribe(WhileEnabled(),
                                                   [this](GameActionCardBehaviour& card) { HandlePlayerChoice(card); });
  _worldRefs->MatchUIManager().GetEndTurnButton().EndingPlayingPhase.Subscribe(WhileEnabled(),
                                                                               [this] { EndingPlayingPhase(); });
  Log::Debug("{0}", GetMainPlayerIndex());
}

void MatchWorldView::OnDisabled() {
  _worldRefs->TaskQueue().SetQueueChecking(false);
}

int MatchWorldView::GetMainPlayerIndex() {
  return NetworkManager::Get().LocalClientId() == 0 ? 0 : 1;
}

// Compares x and y only, edges included: with a width of 3, an offset of -3 is inside and 3.1 is
// not. Once the centre is gone, nothing is inside.
bool MatchWorldView::CheckIsInField(Vec3 position, float width, float height) {
  const WorldNode* centre = PerRun<OwnField>().centre.Get();
  if (!centre) return false;
  const Vec3 offset = position - centre->Position();
  return std::abs(offset.x) <= width && std::abs(offset.y) <= height;
}

GameActionCardBehaviour* MatchWorldView::SearchCard(int id, const CardViews& cards) {
  const auto found = std::ranges::find_if(cards, [id](const auto* card) { return card->Is(id); });
  return found == cards.end() ? nullptr : *found;
}

void MatchWorldView::ViewAssignHandler(int mainPlayerId) {
  // Folded to 0 or 1 because it indexes `_playerMatchData`: client id 4 becomes 1.
  _mainPlayerId = mainPlayerId == 0 ? 0 : 1;
  _worldRefs->AssignPlayers(mainPlayerId);
}

// Needs `ViewAssignHandler` first, because `_mainPlayerId` picks the emotes and the own side. It
// also belongs before the deck is made: a board only stores its card back, and deck cards created
// earlier keep the old one until they are identified or enter a hand.
void MatchWorldView::SetPlayersDataHandler() {
  MatchUIManager& hud = _worldRefs->MatchUIManager();
  hud.SetAvatars(_playerMatchData);
  _worldRefs->MatchResultScreen().SetAvatars(_playerMatchData, _mainPlayerId);
  hud.GetAvatarsUI().Controller().InitializeEmotes(_playerMatchData[_mainPlayerId]);

  PerPlayer<Picture> balls;
  for (const int player : kPlayers) {
    const PlayerMatchDataSprites pictures = _playerMatchData[player].GenerateCosmeticsSpriteData(IsMainPlayer(player));
    PlayerWorldViewRefs& board = GetPlayerRefs(player);
    board.SetStadiumSprites(pictures.stadiumPlayground.sprite, pictures.stadiumDeck.sprite,
                            pictures.stadiumGraveyard.sprite);
    board.SetCardBackSprite(pictures.cardBack.sprite);
    balls[player] = pictures.ball.sprite;
  }
  _worldRefs->BallTrailController().SetSprites(balls);
}

void MatchWorldView::SwitchPhase(eMatchViewPhase phase) {
  switch (phase) {
    case eMatchViewPhase::PlayingPhase: return AllowTouches(true, true);
    case eMatchViewPhase::IdlePhase: return AllowTouches(true, false);
    case eMatchViewPhase::QuestionPhase:
    case eMatchViewPhase::ScoreBoardPhase:
    case eMatchViewPhase::ChoicePhase: return AllowTouches(false, false);
  }
  // Reached only by a value outside the enum, since each phase returns above.
  throw std::out_of_range(fmt::format("phase {0}", ToInt(phase)));
}

// Dragging is switched on the own side alone; the opponent's cards can at most be pressed. The
// panel is closed with pressing, so that it does not stay open over a question, the score or a
// choice.
void MatchWorldView::AllowTouches(bool pressing, bool playing) {
  _worldRefs->MainPlayerRefs().EnablePressing(pressing);
  _worldRefs->MainPlayerRefs().EnableDragging(playing);
  _worldRefs->OppPlayerRefs().EnablePressing(pressing);
  _worldRefs->MatchUIManager().SetButtonActive(playing);
  if (!pressing && _worldRefs->CardPanel().IsOpen()) _worldRefs->CardPanel().CloseCardPanel();
}

Task<> MatchWorldView::UntilCleared(Task<> step) {
  const Task<> cleared = _fieldCleared.Wait();
  co_await WhenAny(step, cleared);
}

// If both end together, the wait's own result counts. An unfinished wait has no result to read,
// hence `otherwise`.
template <class T>
Task<T> MatchWorldView::UntilCleared(Task<T> wait, T otherwise) {
  const Task<> cleared = _fieldCleared.Wait();
  co_await WhenAny(wait, cleared);
  co_return wait.IsDone() ? wait.Result() : otherwise;
}

Task<int> MatchWorldView::ChooseCardFromHand(int playerId, ChooseCardFromHandRequest request) {
  // Tested before `AskForCard` is called, because `UntilCleared` could only end a request that
  // already exists.
  if (IsFieldCleared()) co_return kNone;
  co_return co_await UntilCleared(AskForCard(playerId, request), kNone);
}

Task<int> MatchWorldView::ChooseCardFromChoices(int playerId, ChooseCardFromChoicesRequest request) {
  if (IsFieldCleared()) co_return kNone;
  co_return co_await UntilCleared(AskForCardChoice(playerId, request), kNone);
}

Task<int> MatchWorldView::ChooseFromChoices(int playerId, eChoiceType choiceType, std::vector<int> choices) {
  if (IsFieldCleared()) co_return kNone;
  co_return co_await UntilCleared(AskForOption(playerId, choiceType, choices), kNone);
}

Task<InputResult> MatchWorldView::ShowQuestionAndGetAnswer(int playerId, ShowQuestionRequest request) {
  const InputResult noAnswer;
  if (IsFieldCleared()) co_return noAnswer;
  co_return co_await UntilCleared(AskQuestion(playerId, request), noAnswer);
}

Task<int> MatchWorldView::AwaitQuestionAnswer() {
  // On a board already cleared the race is over at once, and gives `kNone` unless the answer is
  // in.
  return UntilCleared(_worldRefs->QuestionUI().AwaitQuestionAnswer(), kNone);
}

Task<> MatchWorldView::AnswerQuestionHandler(int playerId, int answer, float answerTime) {
  if (IsFieldCleared()) co_return;
  co_await UntilCleared(ShowAnswer(playerId, answer, answerTime));
}

}  // namespace marma
