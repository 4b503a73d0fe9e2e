#pragma once

#include "platform/core/Task.h"
#include "rules/MatchTable.h"

namespace marma {

/// What a card's condition may look at.
struct ConditionContext {
  int owner;
  const MatchState& state;
  const PlayersNetworkVariable& players;
  bool inHand;  ///< True while the card is being offered, false once it lies on the field.

  const NetworkPlayerData& OwnCards() const { return players.GetPlayer(owner); }
};

/// The match as a resolving card sees it. Small, and passed by value into coroutines.
struct EffectContext : MatchTable {
  EffectContext(MatchTable table, EffectQueueItem resolving)
      : MatchTable(table), item(resolving), owner(resolving.playerId), opponent(OtherPlayer(owner)) {}

  EffectQueueItem item;
  int owner;
  int opponent;

  /// Leaves a score change in this card's name, to be settled at the end of the turn.
  void AddScoreEffect(ScoreEffect effect) const {
    effect.cardOwner = owner;
    effect.cardId = item.cardId;
    effect.field = item.field;
    state.scoreEffects.push_back(effect);
  }

  /// Shows this card beside the question.
  void MarkQuestion() const { Turn().questionAffectingCards.push_back(item.cardId); }
};

/// What one card does. Effects hold no data, so one instance of each serves every match.
class IEffect {
 public:
  /// Lower resolves first: 1 to 5 before the question, 6 to 8 after it.
  virtual int Priority() const = 0;
  virtual Task<bool> DoEffect(EffectContext match) const = 0;
  /// A card may be played whatever this says, but is discarded without effect if it is false when the card resolves.
  virtual bool CheckCondition(ConditionContext) const { return true; }
  virtual bool HasCondition() const { return false; }

 protected:
  ~IEffect() = default;
};

/// The base of an effect that always resolves.
template <int kPriority>
struct CardEffect : IEffect {
  int Priority() const final { return kPriority; }
};

/// The base of an effect with a condition.
template <int kPriority>
struct ConditionalEffect : CardEffect<kPriority> {
  bool CheckCondition(ConditionContext match) const override = 0;
  bool HasCondition() const final { return true; }
};

}  // namespace marma
