#pragma once

#include <span>
#include <vector>

#include "matchview/endmatch/BigMomentsScore.h"
#include "platform/core/Event.h"
#include "rules/MatchMessages.h"

namespace marma {

/// For the sound cue. Its order is not that of `eBigMomentName`.
MARMA_ENUM(eBigMoment, Remontada, Boom, Plus90);

/// One half of a big moment's headline, and the shadow that it casts on its way down.
class BigMomentSyllable : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(BigMomentSyllableBase)
  PART(WorldNode, syllable)
  PART(WorldNode, shadow)
  Q_PROPERTY(QString sprite MEMBER _sprite NOTIFY halfChanged)
  Q_PROPERTY(QString text MEMBER _text NOTIFY halfChanged)

 public:
  WorldNode& Syllable() const { return *_syllable; }
  WorldNode& Shadow() const { return *_shadow; }
  /// An empty half is hidden.
  void Init(const BigMomentHalf& half);

 signals:
  void halfChanged();

 private:
  QString _sprite;
  QString _text;
};

/// Looks for the story in a won match (a comeback, a last-turn winner, a rout) and celebrates it.
class BigMoments : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(BigMomentsBase)
  PART(BigMomentSyllable, firstSyllable)
  PART(BigMomentSyllable, secondSyllable)
  PART(Sprite, upperFire)
  PART(Sprite, lowerFire)
  PART(Node, cracks)
  PART(Node, bigMomentPanelParent)
  PART(BigMomentsScore, scoreController)
  PART(Node, upperParticle)
  PART(Node, lowerParticle)
  PART(Animator, animator)
  /// The hold at the end, in seconds.
  SETTING(float, postBigMomentTime)
  Q_PROPERTY(bool mainPlayerWon MEMBER _mainPlayerWon NOTIFY winnerChanged)

 public:
  static inline Event<eBigMoment> BigMomentStarted;

  /// The winner came from two goals down, and has led ever since.
  static bool CheckRemontada(std::span<const MatchTurnResult> matchTurnResults, int winnerIndex);
  /// Given the turn before the last: the winner was not ahead yet.
  static bool CheckPlus90(int winnerId, const MatchTurnResult& turn);
  static bool CheckBoom(const MatchTurnResult& turn);

  /// Reports every moment of the match, and plays the first.
  Task<> CheckAndPlayBigMoments(std::vector<MatchTurnResult> results, int winnerId, bool isMainPlayer);

  // `isMainPlayer`: the winner is this device's player.
  Task<> PlayRemontada(bool isMainPlayer, const MatchTurnResult& finalTurn);
  Task<> PlayBoom(bool isMainPlayer, const MatchTurnResult& finalTurn);
  /// Reads the last two lines.
  Task<> PlayPlus90(bool isMainPlayer, std::span<const MatchTurnResult> finalTurns);

  // Previews.
  void DebugRemo() { Spawn(PlayRemontada(true, {.scores = {3, 7}})); }
  void DebugBoom() { Spawn(PlayBoom(true, {.scores = {4, 10}})); }
  void DebugPlus90();

 signals:
  void winnerChanged();

 private:
  Task<> PlayTwoHalves(eBigMomentName moment, eBigMoment cue, bool isMainPlayer, PerPlayer<int> finalScore);
  Sequence DropFirstHalf(eBigMomentName moment, eBigMoment cue, bool isMainPlayer, Vec3 place);
  void Impact(Vec3 firePlace);
  Task<> Finish(Sequence cinematic);

  bool _mainPlayerWon = true;
};

}  // namespace marma
