/*
 * Plays a match by looking at the screen and making at most one move at a time. TryMove goes by
 * priority: an open question first, then passing, a hand card, an offered choice and last the end
 * of the turn. PlayUntil repeats it at a fixed pace until the condition holds or game time runs
 * out. Cards played so far are remembered and steer the next pick.
 */
#include "tests/support/match/MatchDriver.h"

#include "matchview/choices/ChoicesHandler.h"
#include "matchview/question/QuestionUI.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Stage.h"

namespace marma::testing {
namespace {

constexpr Seconds kLongestMatch = 15min;
constexpr Seconds kReactionTime = 250ms;

}  // namespace

void MatchDriver::PlayUntil(const std::function<bool()>& isOver) {
  for (const Seconds deadline = Clock::Now() + kLongestMatch; !isOver(); _player.Wait(kReactionTime)) {
    if (Clock::Now() > deadline) {
      _player.Snap("failure");
      throw std::runtime_error("The match never got there.");
    }
    TryMove();
  }
}

bool MatchDriver::TryMove() {
  auto* view = FindNode<MatchWorldView>({}, Node::Search::ActiveOnly);
  if (!view || view->IsFieldCleared()) return false;
  if (TryAnswer()) return true;
  const ITimer& countdown = view->WorldRefs().MainPlayerRefs().ActionTimer();
  if (!countdown.IsRunning()) return false;
  // Checked before the thinking time, so a pass does not wait for it. Until the button is seen,
  // the turn goes on as usual below.
  if (passIn.contains(view->WorldRefs().MatchUIManager().Round()) && _player.Sees("EndTurn")) {
    return TryTap("EndTurn", Move::EndTurn);
  }
  if (countdown.GetElapsedTime() < thinking) return false;
  if (GameActionCardBehaviour* card = PlayableCard()) {
    if (!_player.CanTap(&card->Interactable())) return false;
    beforeMove(Move::PlayCard);
    Play(*card);
    return true;
  }
  return TryPick() || TryTap("EndTurn", Move::EndTurn);
}

GameActionCardBehaviour* MatchDriver::PlayableCard() {
  GameActionCardBehaviour* best = nullptr;
  for (GameActionCardBehaviour* card : FindNode<WorldViewRefs>()->MainPlayerRefs().HandCards()) {
    // The first draggable card not yet played stays; a played one gives way to the next. With 4
    // and 5 played and 6 new, the result is 6; if all were played, it is the last draggable one.
    if (card->Interactable().EnableDrag && (!best || played.contains(best->CardID()))) best = card;
  }
  return best;
}

void MatchDriver::Play(GameActionCardBehaviour& card) {
  const Vec3 slot = FindNode<WorldViewRefs>()->MainPlayerRefs().GetFieldPosition(kPlayedSlot);
  played.insert(card.CardID());
  _player.Press(_player.Aim(&card.Interactable()));
  _player.MoveTo(Camera::Main()->WorldToScreen(slot + Vec3{0.9f, -0.8f, 0}).XY(), 700ms);
  // Called while the card is still held over the field, so a picture shows the drag before the
  // release drops it.
  beforeMove(Move::DropCard);
  _player.Release();
}

bool MatchDriver::TryAnswer() {
  QuestionUI& question = *FindNode<QuestionUI>();
  if (!question.Timer().IsRunning() || question.SelectedAnswer() != QuestionUI::kWaiting) return false;
  // A miss picks among all the buttons, the right one included, so correct answers exceed the set
  // share: with four buttons, 0.7 becomes 0.7 + 0.3 / 4 = 0.775.
  Button& answer = _random.Value() < knowledge
                       ? question.GetCorrectAnswerButton()
                       : ExtensionMethods::GetRandomItem(question.AnswerButtons(), _random)->MyButton();
  if (!StaysInReach(&answer)) return false;
  beforeMove(Move::Answer);
  // The opponent may win the question in any frame, so this tap does not wait for its button.
  _player.TapAt(answer.Position().XY());
  return true;
}

bool MatchDriver::TryPick() {
  const auto options = FindNode<ChoicesHandler>()->FindAll<ChoiceInteractable>(Node::Search::ActiveOnly);
  if (options.empty()) return false;
  ChoiceInteractable& option = *ExtensionMethods::GetRandomItem(options, _random);
  const bool isCard = option.FindInParents<CardChoicesController>() != nullptr;
  return TryTap(option.Find<Collider>("Touch"), isCard ? Move::PickCard : Move::PickCategory);
}

bool MatchDriver::StaysInReach(const Target& target) {
  if (!_player.CanTap(target)) return false;
  // What is still sliding in would not take the tap.
  _player.Wait(kReactionTime * 2);
  // Asked again after 500 ms, as the target may have moved or been covered in the meantime.
  return _player.CanTap(target);
}

bool MatchDriver::TryTap(const Target& target, Move move) {
  if (!StaysInReach(target)) return false;
  // Comes after the reach check, so the callback is not told of a tap that is given up.
  beforeMove(move);
  _player.Tap(target);
  return true;
}

}  // namespace marma::testing
