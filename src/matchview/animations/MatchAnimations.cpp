/*
 * Plays the card movements of a match as tween sequences that the caller awaits. Methods that
 * change a hand finish by having SortingHand lay it out again, while the field methods take their
 * targets from the player's board. Most durations pass through AtMatchSpeed, but those written
 * without it keep their length at every match speed. Which cards belong to a hand or slot is not
 * changed here, so callers must update that themselves.
 */
#include "matchview/animations/MatchAnimations.h"

#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr Vec3 kFaceUp{};
constexpr Vec3 kFaceDown{0, -180, 0};

constexpr float kRestScale = 1;
constexpr float kSummonedScale = 1.15f;
constexpr float kActiveScale = 1.25f;
constexpr float kShownScale = 1.4f;

constexpr float kRevealLift = 10;
constexpr float kScoringLift = 5;

// Starts from 1 whatever the layer shows now, so a layer already burned would reappear first.
Tweener<float> BurnAway(Dissolve& layer) {
  return Tween::Property(layer, &Dissolve::DissolveAmount, &Dissolve::SetDissolveAmount, 0.f).From(1);
}

}  // namespace

void MatchAnimations::OnCreated() {
  // The reciprocal is a factor on durations: at 0.5, AtMatchSpeed(800ms) lasts 400 ms.
  _animationSpeed = 1 / MasterManagerSO::matchAnimationSettingsSO().matchSpeed;
}

Task<> MatchAnimations::AnimateDeckGraveYard(Board& playerRefs) {
  co_await Sequence(*this)
      .Append(Tween::MoveX(*playerRefs.Deck().Parent(), -kOffStage).Relative().For(AtMatchSpeed(800ms)))
      .Join(Tween::MoveX(playerRefs.GraveYardTransform(), kOffStage).Relative().For(AtMatchSpeed(800ms)));
}

Task<> MatchAnimations::SortHandAnimation(Board& playerView, bool isMainPlayer) {
  return _handSorter->SortHand(playerView.HandCards(), playerView.HandControlPoints(), isMainPlayer);
}

// Leaves the card enlarged at the pause position. Unlike RecoverCard, it does not sort the hand.
Task<> MatchAnimations::DrawCard(Card& card, Board& playerView, bool isMainPlayer) {
  const Seconds flight = AtMatchSpeed(1.2s);
  CardDraw.Raise();
  co_await Sequence(*this)
      .Append(Tween::MoveZ(card, -1).Relative().For(100ms))
      .Append(Tween::Move(card, playerView.PauseDrawPos()).For(flight))
      .Join(Tween::Rotate(card, isMainPlayer ? kFaceUp : kFaceDown).For(flight))
      .Join(Tween::Scale(card, kShownScale).For(flight));
}

Task<> MatchAnimations::RecoverCard(Card& card, Board& playerView, bool isMainPlayer) {
  // The turn outlasts the move it is joined to, 1.8 s against 1.2 s before scaling, so the hand is
  // sorted only when the turn is done.
  co_await Sequence(*this)
      .Append(Tween::MoveZ(card, -2).Relative().For(150ms))
      .Append(Tween::Move(card, playerView.PauseDrawPos()).For(AtMatchSpeed(1.2s)))
      .Join(Tween::Rotate(card, kFaceUp).For(AtMatchSpeed(1.8s)));
  co_await SortHandAnimation(playerView, isMainPlayer);
}

Task<> MatchAnimations::ReturnFromHandToDeck(Card& card, Board& playerView, bool isMainPlayer) {
  co_await Sequence(*this)
      .Append(Tween::Move(card, playerView.DeckPosition()).For(AtMatchSpeed(1.6s)))
      .Join(Tween::Rotate(card, kInDeck).For(AtMatchSpeed(1.4s)))
      .Join(Tween::Scale(card, kRestScale).For(AtMatchSpeed(1.4s)));
  // The hand is read after the flight, so a card still listed in it would be laid back into the
  // fan.
  co_await SortHandAnimation(playerView, isMainPlayer);
}

Task<> MatchAnimations::SwitchCardFromTo(Card& card, Board& toPlayer) {
  co_await Sequence(*this)
      .Join(Tween::Move(card, toPlayer.PauseDrawPos()).For(1s))
      .Join(Tween::Rotate(card, kFaceUp).For(300ms))
      .Join(Tween::Scale(card, kShownScale).For(300ms));
}

Task<> MatchAnimations::TakeCardAnimation(Card& card, Board& playerView, Board& stolenPlayerView, bool isMainPlayer) {
  co_await Tween::Move(card, playerView.PauseDrawPos()).For(1.5s);
  // Spawned rather than awaited, so that both hands rearrange at the same time.
  Spawn(SortHandAnimation(playerView, isMainPlayer));
  // The robbed hand is on the other side, hence the negated flag.
  co_await SortHandAnimation(stolenPlayerView, !isMainPlayer);
}

// Takes 500 ms at any match speed, whereas the 500 ms of MoveCard is scaled.
Task<> MatchAnimations::SummonCardAnimation(Card& card, Board& playerView, bool faceUp, int fieldIndex) {
  card.ClearShaderAndStopDragging();
  co_await Sequence(*this)
      .Join(Tween::Move(card, playerView.GetFieldPosition(fieldIndex)).For(500ms))
      .Join(Tween::Rotate(card, faceUp ? kFaceUp : kFaceDown).For(500ms))
      .Join(Tween::Scale(card, kSummonedScale).For(500ms));
}

Task<> MatchAnimations::MoveCard(Card& card, Board& playerView, int fieldIndex) {
  co_await Tween::Move(card, playerView.GetFieldPosition(fieldIndex)).For(AtMatchSpeed(500ms));
}

// Tilts and lifts the card, turns it face up in the air, then drops and shakes it. The lift of -10
// and the drop of +10 are both relative, so the card returns to the depth it started from. The two
// events are raised at the top of the lift and on landing.
Task<> MatchAnimations::Reveal(Card& card) {
  const Vec3 tilt{-15, 0, 0};
  // Only the strength follows the match speed: a factor of 0.5 gives 0.25, while the shake still
  // lasts 500 ms.
  const Shake landing{.strength = Vec3::All(0.5f * _animationSpeed)};
  co_await Sequence(*this)
      .Append(Tween::Rotate(card, tilt).Relative().For(AtMatchSpeed(1.2s)))
      .Join(Tween::MoveZ(card, -kRevealLift).Relative().For(AtMatchSpeed(1.2s)).Eased(Ease::InExpo))
      .AppendCallback([] { CardReveal.Raise(); })
      .Append(Tween::Rotate(card, kFaceUp).For(AtMatchSpeed(1.2s)).Eased(Ease::InOutQuint))
      .Append(Tween::MoveZ(card, kRevealLift).Relative().For(AtMatchSpeed(1s)).Eased(Ease::InExpo).After(150ms))
      .AppendCallback([] { CardRelease.Raise(); })
      .Append(Tween::ShakePosition(card, landing).For(500ms));
}

// The move takes half as long as the turn and the growth, so the card is in place before the task
// completes.
Task<> MatchAnimations::ActivateCard(Card& card, Board& playerView, int fieldIndex) {
  co_await Sequence(*this)
      .Append(Tween::Move(card, playerView.GetFieldPosition(fieldIndex)).For(AtMatchSpeed(500ms)))
      .Join(Tween::Rotate(card, kFaceUp).For(AtMatchSpeed(1s)))
      .Join(Tween::Scale(card, kActiveScale).For(AtMatchSpeed(1s)));
}

Task<> MatchAnimations::DeactivateCard(Card& card) {
  co_await Tween::Scale(card, kRestScale).For(AtMatchSpeed(1s));
}

Task<> MatchAnimations::DissolveCard(Card& card) {
  // An already burned pattern is skipped, since BurnAway would restore it to 1 and burn it again.
  if (card.Pattern().DissolveAmount() == 0) co_return;
  CardDissolve.Raise();
  card.HideDescriptionAndBack();
  co_await BurnAway(card.Pattern()).For(AtMatchSpeed(2s));
}

Task<> MatchAnimations::AnimateEffictiveCard(Card& card) {
  // A relative lift, so each call needs one EndAnimateEffictiveCard. Two lifts in a row would
  // leave the card 10 units from its place instead of 5.
  co_await Tween::MoveZ(card, -kScoringLift).Relative().For(300ms);
}

Task<> MatchAnimations::EndAnimateEffictiveCard(Card& card) {
  co_await Tween::MoveZ(card, kScoringLift).Relative().For(300ms);
}

Task<> MatchAnimations::Burn(Card& card) {
  card.PlayAnimation(Card::kDiscardAnimation);
  CardBurned.Raise();
  card.HideDescriptionAndBack();
  // The dissolve takes its length from the discard animation, not from the match speed, so that
  // the two run side by side.
  co_await BurnAway(card.Front()).For(card.GetAnimationLength(Card::kDiscardAnimation));
}

Task<> MatchAnimations::DiscardFromHand(Card& card, Board& playerView, bool isMainPlayer) {
  co_await Sequence(*this)
      .Append(Tween::Move(card, playerView.PreDiscardPosition()).For(AtMatchSpeed(1.6s)))
      .Join(Tween::Rotate(card, kFaceUp).For(AtMatchSpeed(800ms)))
      .Join(Tween::Scale(card, kShownScale).For(AtMatchSpeed(800ms)));
  // The card has to stay active until it has burned. Only then does the hand close up, and the
  // card is deactivated last.
  co_await Burn(card);
  co_await SortHandAnimation(playerView, isMainPlayer);
  ReturnCardToPool(card);
}

Task<> MatchAnimations::DiscardFromDeck(Card& card, Board& playerView) {
  co_await Tween::Move(card, playerView.PreDiscardPosition()).For(AtMatchSpeed(1.8s));
  Log::Debug("FromDeck");
  co_await Burn(card);
  ReturnCardToPool(card);
}

// Does not burn the card: it follows the board's discard path while shrinking and turning on its
// side. CardTrashed is raised on arrival, just before the card is deactivated.
Task<> MatchAnimations::DiscardFromField(Card& card, Board& playerView) {
  const Vec3 onItsSide{0, 0, 90};
  const Sequence flight =
      Sequence(*this)
          .Append(Tween::Path(card, playerView.DiscardPathPoints()).For(AtMatchSpeed(1.6s)).Eased(Ease::InOutExpo))
          .Join(Tween::Scale(card, kRestScale).For(AtMatchSpeed(1s)))
          .Join(Tween::Rotate(card, onItsSide).For(AtMatchSpeed(1s)));
  co_await flight;
  CardTrashed.Raise();
  ReturnCardToPool(card);
}

// Leaves the card active at the graveyard, unlike the discard methods.
Task<> MatchAnimations::KillCard(Card& card, Board& playerView) {
  co_await Tween::Move(card, playerView.GraveYardPosition()).For(1s);
}

// Returns at once without waiting. The sequence is bound to the node being moved, so no
// MatchAnimations instance is needed.
void MatchAnimations::AnimateToPosAndRot(Node& node, Vec3 position, Vec3 rotation) {
  Sequence(node).Append(Tween::Move(node, position).For(500ms)).Join(Tween::Rotate(node, rotation).For(500ms));
}

}  // namespace marma
