/*
 * Finds the stories in a finished match's turn-by-turn scores and builds a cinematic for the first
 * one that applies. The checks run in the order Remontada, Plus90, Boom; each hit goes to
 * analytics, but once one has played, the later ones are only reported. The cinematics share one
 * frame: DropFirstHalf fills the panel and starts the sequence, the score controller appends its
 * part, and Finish waits for the end, holds the picture and clears up.
 */
#include "matchview/endmatch/BigMoments.h"

#include "foundation/GameServicesManager.h"
#include "platform/scene/Camera.h"

namespace marma {
namespace {

constexpr int kComebackDeficit = 2;
constexpr int kRoutMargin = 5;
constexpr Vec3 kUpperHalf{0, 2.5f, 0};
constexpr Vec3 kLowerHalf{0, -2.5f, 0};
// Both falls start together, so the two halves land at 0.7 s and 1.2 s.
constexpr Seconds kFirstFall = 700ms;
constexpr Seconds kSecondFall = 1200ms;

enum class RemontadaState { Start, RemontadaCheck, InRemontada };

// Steps through the match from the winner's side. A deficit of two or more arms the check, a level
// score or a deficit of one keeps it armed, and the first lead after that completes the comeback.
// Losing that lead starts over: leads of -2, 0, 1, 2 end in InRemontada, while -2, 1, 0, 1 fall
// back to Start at the 0 and stay there, as a lead taken from Start is no comeback.
RemontadaState AfterTurn(RemontadaState state, int lead) {
  using enum RemontadaState;
  if (lead <= -kComebackDeficit) return RemontadaCheck;
  if (lead > 0) return state == Start ? Start : InRemontada;
  return state == RemontadaCheck ? RemontadaCheck : Start;
}

int LeadOf(int player, const MatchTurnResult& turn) {
  return turn.scores[player] - turn.scores[OtherPlayer(player)];
}

void Report(eBigMomentName moment) {
  GameServicesManager::SendAnalyticsEvent("Big_Moments", {{"BigMomentId", ToInt(moment)}});
}

void ShakeCamera() {
  Tween::ShakePosition(*Camera::Main(), {.strength = Vec3::All(0.5f)}).For(100ms);
}

}  // namespace

void BigMomentSyllable::Init(const BigMomentHalf& half) {
  _sprite = ToQt(half.sprite);
  _text = ToQt(half.text);
  emit halfChanged();
  SetActive(!half.sprite.empty() || !half.text.empty());
}

bool BigMoments::CheckRemontada(std::span<const MatchTurnResult> matchTurnResults, int winnerIndex) {
  auto state = RemontadaState::Start;
  for (const MatchTurnResult& turn : matchTurnResults) state = AfterTurn(state, LeadOf(winnerIndex, turn));
  return state == RemontadaState::InRemontada;
}

bool BigMoments::CheckPlus90(int winnerId, const MatchTurnResult& turn) {
  // A level score counts too: 4-4 before a final 5-4 is a hit.
  return LeadOf(winnerId, turn) <= 0;
}

bool BigMoments::CheckBoom(const MatchTurnResult& turn) {
  // The absolute value makes it irrelevant whose lead is taken: 4-10 gives 6 and passes, 3-7 gives
  // 4 and does not.
  return std::abs(LeadOf(0, turn)) >= kRoutMargin;
}

// Takes the results by value, because the coroutine reads them again after it has been suspended,
// when the caller's list may be gone. The list must hold at least one turn, since the last one is
// read without a check.
Task<> BigMoments::CheckAndPlayBigMoments(std::vector<MatchTurnResult> results, int winnerId, bool isMainPlayer) {
  bool played = false;
  if (CheckRemontada(results, winnerId)) {
    Report(eBigMomentName::Remontada);
    co_await PlayRemontada(isMainPlayer, results.back());
    played = true;
  }
  // A match of a single turn has no turn before the last to look at.
  if (results.size() >= 2 && CheckPlus90(winnerId, results[results.size() - 2])) {
    Report(eBigMomentName::Plus90);
    if (!played) co_await PlayPlus90(isMainPlayer, results);
    played = true;
  }
  if (CheckBoom(results.back())) {
    Report(eBigMomentName::Boom);
    if (!played) co_await PlayBoom(isMainPlayer, results.back());
  }
}

Task<> BigMoments::PlayRemontada(bool isMainPlayer, const MatchTurnResult& finalTurn) {
  return PlayTwoHalves(eBigMomentName::Remontada, eBigMoment::Remontada, isMainPlayer, finalTurn.scores);
}

Task<> BigMoments::PlayBoom(bool isMainPlayer, const MatchTurnResult& finalTurn) {
  return PlayTwoHalves(eBigMomentName::Boom, eBigMoment::Boom, isMainPlayer, finalTurn.scores);
}

Task<> BigMoments::PlayPlus90(bool isMainPlayer, std::span<const MatchTurnResult> finalTurns) {
  // The span must hold at least two turns. Of the pair, turns[0] is the score before the last turn
  // and turns[1] the final one.
  const auto turns = finalTurns.last(2);
  const Sequence cinematic = DropFirstHalf(eBigMomentName::Plus90, eBigMoment::Plus90, isMainPlayer, {});
  cinematic.AppendCallback([this] { Impact({}); });
  _scoreController->ScoringSeq(cinematic, eBigMomentName::Plus90, isMainPlayer, turns[1].scores, turns[0].scores);
  return Finish(cinematic);
}

Task<> BigMoments::PlayTwoHalves(eBigMomentName moment, eBigMoment cue, bool isMainPlayer, PerPlayer<int> finalScore) {
  const Sequence cinematic = DropFirstHalf(moment, cue, isMainPlayer, kUpperHalf);
  _secondSyllable->SetPosition(kLowerHalf);
  WorldNode& shadow = _secondSyllable->Shadow();
  // Joined to the first half's fall, not appended after it; the longer duration is what makes this
  // half land second.
  cinematic.Join(Tween::LocalMoveZ(_secondSyllable->Syllable(), 0).From(-60).For(kSecondFall).Eased(Ease::InExpo))
      .Join(Tween::Scale(shadow, 1).From(10).For(1s).Eased(Ease::InExpo))
      .Join(Tween::MoveZ(shadow, 0).From(-40).For(kSecondFall).Eased(Ease::InExpo))
      .InsertCallback(kFirstFall,
                      [this] {
                        _upperFire->SetActive(true);
                        Impact(kLowerHalf);
                      })
      .AppendCallback([this] {
        ShakeCamera();
        _lowerParticle->SetActive(true);
      });
  // Appended last, so the score begins once the second half has hit the ground.
  _scoreController->ScoringSeq(cinematic, moment, isMainPlayer, finalScore, {});
  return Finish(cinematic);
}

Sequence BigMoments::DropFirstHalf(eBigMomentName moment, eBigMoment cue, bool isMainPlayer, Vec3 place) {
  const BigMomentsListSO& settings = MasterManagerSO::BigMomentsDict();
  const BigMomentItem& item = settings.bigMomentsDict.at(moment);
  _firstSyllable->Init(item.firstSyllable);
  _firstSyllable->SetPosition(place);
  _secondSyllable->Init(item.secondSyllable);
  _upperFire->SetTint(settings.ColorOf(isMainPlayer));
  _lowerFire->SetTint(settings.ColorOf(isMainPlayer));
  _mainPlayerWon = isMainPlayer;
  emit winnerChanged();
  _bigMomentPanelParent->SetActive(true);
  // Goes out while the sequence is still being built, so listeners hear of the moment before the
  // first impact.
  BigMomentStarted.Raise(cue);

  return Sequence(*this)
      .Append(Tween::LocalMoveZ(_firstSyllable->Syllable(), 0).From(-40).For(kFirstFall).Eased(Ease::InExpo))
      .Join(Tween::Scale(_firstSyllable->Shadow(), 1).From(5).For(kFirstFall))
      .Join(Tween::MoveZ(_firstSyllable->Shadow(), 0).From(-20).For(kFirstFall));
}

void BigMoments::Impact(Vec3 firePlace) {
  _lowerFire->SetPosition(firePlace);
  for (Node* effect : std::initializer_list<Node*>{_lowerFire, _cracks, _upperParticle}) effect->SetActive(true);
  _animator->Play("Words_Animation");
  ShakeCamera();
}

Task<> BigMoments::Finish(Sequence cinematic) {
  co_await cinematic.AppendInterval(Seconds(_postBigMomentTime));
  // Covers the effects of both kinds of cinematic, including the upper fire and lower particles
  // that Plus90 does not light.
  for (Node* effect : std::initializer_list<Node*>{_upperFire, _lowerFire, _cracks, _upperParticle, _lowerParticle}) {
    effect->SetActive(false);
  }
  _scoreController->ResetScore();
  _bigMomentPanelParent->SetActive(false);
}

// The local array may die before the cinematic ends: PlayPlus90 is no coroutine itself and passes
// the scores on by value before it returns.
void BigMoments::DebugPlus90() {
  const std::array turns{MatchTurnResult{.scores = {4, 4}}, MatchTurnResult{.scores = {4, 5}}};
  Spawn(PlayPlus90(false, turns));
}

}  // namespace marma
