/*
 * Fades the play zones' outlines: a card's drag and release drive the own one while this node is
 * enabled, and GoalCelebration pulses both until its task ends.
 */
#include "matchview/endmatch/MatchFeedBacks.h"

#include "matchview/cards/GameCardInteractable.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr float kLit = 0.95f;

}  // namespace

void MatchFeedBacks::OnEnabled() {
  GameCardInteractable::OnCardDraged.Subscribe(WhileEnabled(), [this] { EnablePlayOutline(); });
  GameCardInteractable::OnCardReleased.Subscribe(WhileEnabled(), [this] { DisablePlayOutline(); });
}

void MatchFeedBacks::EnablePlayOutline() {
  // A goal may have left the outline blue, so the tint is set again at each drag.
  _playerOutline->SetTint(FromQt(_redColor));
  Tween::Fade(*_playerOutline, kLit).For(500ms);
}

void MatchFeedBacks::DisablePlayOutline() {
  Tween::Fade(*_playerOutline, 0).For(500ms);
}

Task<> MatchFeedBacks::GoalCelebration(bool isMainPlayer) {
  (isMainPlayer ? OnRedGoalCelebration : OnBlueGoalCelebration).Raise();
  const Sequence pulses(*this);
  for (PictureView* outline : {_playerOutline, _opponentOutline}) {
    outline->SetTint(FromQt(isMainPlayer ? _redColor : _blueColor));
    // Each fade starts at 0 and the count is even, so both outlines end dark.
    pulses.Join(Tween::Fade(*outline, kLit).From(0).For(700ms).Loops(4, Loop::BackAndForth));
  }
  return pulses.Wait();
}

}  // namespace marma
