#pragma once

#include "matchview/endmatch/BigMomentsListSO.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "rules/PerPlayer.h"

namespace marma {

/// The final score under a big moment, which counts up, is stamped down or flips over.
class BigMomentsScore : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(BigMomentsScoreBase)
  /// Each lies on a Flat of its own, which is what moves.
  PART(Label, mainScore)
  PART(Label, oppScore)
  PART(WorldNode, watchTransform)
  PART(Sprite, scoreFireImage)
  PART(Animator, scoreAnimator)

 public:
  /// Appends the score's part to a cinematic. Only `Plus90` reads the score before the last turn.
  void ScoringSeq(const Sequence& sequence, eBigMomentName moment, bool isMainPlayer, PerPlayer<int> finalScore,
                  PerPlayer<int> preFinalScore);
  void ResetScore();

 private:
  void CountUp(const Sequence& sequence, Label& winner, int goals);
  void Stamp(const Sequence& sequence, Label& winner, Label& loser, Color color);
  void FlipAtTheWhistle(const Sequence& sequence, Label& winner, int goals);
};

}  // namespace marma
