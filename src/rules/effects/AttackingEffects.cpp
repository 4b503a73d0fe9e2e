// Attacking cards change the score. A reward for winning the question takes the place of the winner's plain goal.

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "rules/effects/EffectSet.h"
#include "rules/effects/EffectsHelper.h"

namespace marma {
namespace {

using namespace EffectsHelper;

/// Two goals for winning the question; a wrong answer costs one.
struct EffectA1 final : CardEffect<8> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.owner, .correctDelta = 2, .wrongDelta = -1});
    Log::Debug("{0} - {1} - {2}", "EffectA1", match.owner, Clock::Now().count());
    co_return true;
  }
};

/// Discard a card, then score two goals by winning the question.
struct EffectA2 final : CardEffect<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await DiscardCardsFromHand(match, match.owner, 1);
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.owner, .correctDelta = 2});
    co_return true;
  }
};

/// After two correct answers in a row, the opponent loses a goal.
struct EffectA3 final : ConditionalEffect<6> {
  bool CheckCondition(ConditionContext match) const override { return IsOnAStreak(match); }

  Task<bool> DoEffect(EffectContext match) const override {
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.opponent, .delta = -1});
    co_return true;
  }
};

/// Discard two cards; the opponent loses a goal.
struct EffectA4 final : CardEffect<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await DiscardCardsFromHand(match, match.owner, 2);
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.opponent, .delta = -1});
    co_return true;
  }
};

/// Draw a card; if an Attacking card reaches the hand, play another card.
struct EffectA5 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    const AddCardsToHandRequest drawn = DrawCards(match, match.owner, 1);
    if (AnyOfClass(drawn.CardsKept(), CardClass::Attacking)) co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Discard two cards, then score three goals by winning the question.
struct EffectA6 final : CardEffect<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await DiscardCardsFromHand(match, match.owner, 2);
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.owner, .correctDelta = 3});
    co_return true;
  }
};

/// If the opponent won the question, toss a coin: on heads their answer does not count.
struct EffectA7 final : CardEffect<8> {
  static constexpr int kHeadsInAHundred = 51;

  Task<bool> DoEffect(EffectContext match) const override {
    if (match.Turn().GetQuestionWinner() != match.opponent) co_return true;
    const bool heads = Random::Shared().Range(0, 100) < kHeadsInAHundred;
    match.Participant(match.owner).TossCoin(heads);
    if (heads) match.Turn().questionAnswerModes[match.opponent] = QuestionAnswerMode::Blocked;
    co_return true;
  }
};

/// The opponent draws two cards; score two goals by winning the question.
struct EffectA8 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    DrawCards(match, match.opponent, 2);
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.owner, .correctDelta = 2});
    co_return true;
  }
};

/// After four Attacking cards, a wrong answer costs the opponent a goal.
struct EffectA9 final : ConditionalEffect<7> {
  bool CheckCondition(ConditionContext match) const override {
    return GetTotalPlayerCardFromClass(match, CardClass::Attacking) >= 4;
  }

  Task<bool> DoEffect(EffectContext match) const override {
    match.AddScoreEffect({.checkId = match.opponent, .executeId = match.opponent, .wrongDelta = -1});
    co_return true;
  }
};

/// Three seconds to answer. Winning scores two goals and takes one off the opponent; a wrong answer costs one.
struct EffectA10 final : CardEffect<5> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().questionTimers[match.owner] = 3;
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.owner, .correctDelta = 2, .wrongDelta = -1});
    match.AddScoreEffect({.checkId = match.owner, .executeId = match.opponent, .correctDelta = -1});
    co_return true;
  }
};

}  // namespace

constinit const EffectSet kAttackingEffects = MakeEffectSet<EffectA1, EffectA2, EffectA3, EffectA4, EffectA5, EffectA6,
                                                            EffectA7, EffectA8, EffectA9, EffectA10>();

}  // namespace marma
