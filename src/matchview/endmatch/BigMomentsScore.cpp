/*
 * Adds the score's part to a cinematic whose sequence the caller has already begun. ScoringSeq
 * writes the starting figures at once and passes on to one of three builders, whose tweens and
 * callbacks run later, when the sequence reaches them. The labels carry the numbers, while the
 * plates they lie on do the moving. Each builder shows this node from a callback, and ResetScore
 * hides it again afterwards.
 */
#include "matchview/endmatch/BigMomentsScore.h"

#include <algorithm>

namespace marma {
namespace {

Flat& PlateOf(const Label& score) {
  return *score.FindInParents<Flat>();
}

void Write(Label& score, int goals) {
  score.SetText(std::to_string(goals));
}

}  // namespace

void BigMomentsScore::ScoringSeq(const Sequence& sequence, eBigMomentName moment, bool isMainPlayer,
                                 PerPlayer<int> finalScore, PerPlayer<int> preFinalScore) {
  Label& winner = *(isMainPlayer ? _mainScore : _oppScore);
  Label& loser = *(isMainPlayer ? _oppScore : _mainScore);
  // The winner has the higher score by definition, so no player index is needed: {3, 7} gives the
  // loser 3 and the winner 7.
  const auto [low, high] = std::ranges::minmax(finalScore);
  Write(loser, low);

  switch (moment) {
    case eBigMomentName::Remontada: return CountUp(sequence, winner, high);
    case eBigMomentName::Boom:
      Write(winner, high);
      return Stamp(sequence, winner, loser, MasterManagerSO::BigMomentsDict().ColorOf(isMainPlayer));
    case eBigMomentName::Plus90:
      // Before the last turn the winner was not ahead, so the lower figure was theirs. With {4, 4}
      // and then {4, 5}, the plate starts at 4 and flips to 5.
      Write(winner, std::ranges::min(preFinalScore));
      return FlipAtTheWhistle(sequence, winner, high);
  }
  throw std::out_of_range("moment");
}

void BigMomentsScore::CountUp(const Sequence& sequence, Label& winner, int goals) {
  // The cast cuts off the fraction, so a number appears only once it is fully reached, and the
  // last one comes at the end of the count.
  const auto show = [&winner](float counted) { Write(winner, static_cast<int>(counted)); };
  const auto counter = Tween::Value<float>(
      *this, [] { return 0.f; }, show, static_cast<float>(goals));
  sequence.AppendCallback([this] { SetActive(true); }).Append(counter.From(0).For(1s).Eased(Ease::Linear));
}

void BigMomentsScore::Stamp(const Sequence& sequence, Label& winner, Label& loser, Color color) {
  // Only x and y are taken from the plate, as it comes down to depth 0 and the fire has to lie
  // there.
  const Vec3 place = PlateOf(winner).Position();
  _scoreFireImage->SetPosition({place.x, place.y, 0});
  _scoreFireImage->SetTint(color);

  // The two loops take the winner's figure from white to the colour and back, so it ends white.
  sequence.AppendCallback([this] { SetActive(true); })
      .Append(Tween::Fade(PlateOf(loser), 1).From(0).For(300ms))
      .Append(Tween::MoveZ(PlateOf(winner), 0).From(-30).For(700ms).Eased(Ease::InExpo))
      .AppendCallback([this] { _scoreAnimator->Play("Score_Fire_Animation"); })
      .Append(Tween::Tint(winner, color).From({1, 1, 1, 1}).For(500ms).Loops(2, Loop::BackAndForth));
}

void BigMomentsScore::FlipAtTheWhistle(const Sequence& sequence, Label& winner, int goals) {
  Flat& plate = PlateOf(winner);
  const Vec3 start{plate.LocalPosition().x, plate.LocalPosition().y, 0};
  // The watch comes out from behind the winner's plate and moves up and away to its side, right
  // for the main score and left for the other.
  const Vec3 outwards{&winner == _mainScore ? 1.f : -1.f, 2, 0};
  _watchTransform->SetActive(true);

  // At 90 degrees the plate stands edge-on, which hides the change of number; it then turns back
  // to show the new one. The goals are captured by value, since that callback runs after this
  // function has returned.
  sequence.AppendInterval(1s)
      .AppendCallback([this] { SetActive(true); })
      .Append(Tween::MoveZ(PlateOf(*_mainScore), 0).From(-15).For(300ms))
      .Append(Tween::MoveZ(PlateOf(*_oppScore), 0).From(-15).For(300ms))
      .Append(Tween::LocalMove(*_watchTransform, start + outwards).From(start).For(600ms).Eased(Ease::InExpo))
      .Join(Tween::Scale(*_watchTransform, 1).From(0).For(500ms).Eased(Ease::InExpo))
      .Append(Tween::ShakeRotation(*_watchTransform, {.strength = Vec3::All(30)}).For(1s))
      .Append(Tween::LocalRotate(plate, {90, 0, 0}).From(0).For(200ms))
      .AppendCallback([&winner, goals] { Write(winner, goals); })
      .Append(Tween::LocalRotate(plate, {}).For(200ms));
}

void BigMomentsScore::ResetScore() {
  _watchTransform->SetActive(false);
  SetActive(false);
}

}  // namespace marma
