// Knowledge cards shape the turn's question. They all resolve at the same priority, so in the order they were played.

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "rules/effects/EffectSet.h"
#include "rules/effects/EffectsHelper.h"

namespace marma {
namespace {

using namespace EffectsHelper;

constexpr int kKnowledgePriority = 4;

using KnowledgeEffect = CardEffect<kKnowledgePriority>;

/// A Knowledge card that works once its owner has used this many others.
template <int kCardsUsed>
struct AfterKnowledgeCards : ConditionalEffect<kKnowledgePriority> {
  bool CheckCondition(ConditionContext match) const final {
    return GetTotalPlayerCardFromClass(match, CardClass::Knowledge) >= kCardsUsed;
  }
};

/// The owner picks what the question is about. A later pick of the same type replaces this one.
Task<> PickCategory(EffectContext match, eChoiceType type) {
  const int option = co_await PickOption(match, type);
  const ChoiceDetails& picked = match.config.questionConfig.choices.at(type).choiceDetailsList.at(option);
  match.Turn().questionRequest.SetTags(picked.tags, match.state.lastQuestionsIds, type);
  match.MarkQuestion();
}

void LogQuestionRequest(const EffectContext& match) {
  Log::Debug("{0}", ToJson(match.Turn().questionRequest));
}

/// Pick the question's difficulty, then play another card.
struct EffectK1 final : KnowledgeEffect {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await PickCategory(match, eChoiceType::Difficulty);
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Pick the question's tournament, then play another card.
struct EffectK2 final : KnowledgeEffect {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await PickCategory(match, eChoiceType::CupsAndTournaments);
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Draw a card; if it is a Knowledge card, even one that a full hand loses, pick the question's teams.
struct EffectK3 final : KnowledgeEffect {
  Task<bool> DoEffect(EffectContext match) const override {
    const AddCardsToHandRequest drawn = DrawCards(match, match.owner, 1);
    if (AnyOfClass(drawn.cardsToAdd, CardClass::Knowledge)) {
      co_await PickCategory(match, eChoiceType::Teams);
      LogQuestionRequest(match);
    }
    co_return true;
  }
};

/// Only two answers to choose from.
struct EffectK4 final : AfterKnowledgeCards<1> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().numberOfAnswers[match.owner] = 2;
    match.MarkQuestion();
    co_return true;
  }
};

/// Two tries at the question.
struct EffectK5 final : KnowledgeEffect {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().questionTries[match.owner] = 2;
    match.MarkQuestion();
    co_return true;
  }
};

/// Pick the question's players, then play another card.
struct EffectK6 final : KnowledgeEffect {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await PickCategory(match, eChoiceType::Players);
    co_await PlayAnotherCard(match);
    LogQuestionRequest(match);
    co_return true;
  }
};

/// The opponent has two seconds to answer.
struct EffectK7 final : AfterKnowledgeCards<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().questionTimers[match.opponent] = 2;
    match.MarkQuestion();
    co_return true;
  }
};

/// When both are right, win even if the opponent was faster.
struct EffectK8 final : AfterKnowledgeCards<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().questionAnswerModes[match.opponent] = QuestionAnswerMode::NotPreferred;
    co_return true;
  }
};

/// The opponent sees the answers two seconds late.
struct EffectK9 final : AfterKnowledgeCards<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    match.Turn().questionTimePenalties[match.opponent] = 2;
    co_return true;
  }
};

/// Continuous. From the next turn on, the opponent sees the answers a second late for every turn that has begun, and
/// every Knowledge card that the owner has played, since this card.
struct EffectK10 final : AfterKnowledgeCards<5> {
  Task<bool> DoEffect(EffectContext match) const override {
    if (match.item.field != kPlayedSlot) match.Turn().questionTimePenalties[match.opponent] += KnowledgeSince(match);
    co_return true;
  }

  // The card is itself queued again each turn, which is what counts the turns. The count runs from the copy that lies
  // in the continuous slot: another K10 played later, whether it was sent off or is only now taking its place, is one
  // more Knowledge card.
  static int KnowledgeSince(const EffectContext& match) {
    const auto& turns = match.state.turnStates;
    const auto played = static_cast<std::size_t>(std::max(match.Cards(match.owner).continuousSince, 0));
    int count = 0;
    for (std::size_t turn = played; turn < turns.size(); ++turn) {
      for (const EffectQueueItem& item : turns[turn].effectsQueue) {
        if (item.playerId != match.owner) continue;
        if (turn == played && item.cardId == match.item.cardId && item.field == kPlayedSlot) {
          count = 0;
        } else if (MasterManagerSO::GetCardClass(item.cardId) == CardClass::Knowledge) {
          ++count;
        }
      }
    }
    return count;
  }
};

}  // namespace

constinit const EffectSet kKnowledgeEffects = MakeEffectSet<EffectK1, EffectK2, EffectK3, EffectK4, EffectK5, EffectK6,
                                                            EffectK7, EffectK8, EffectK9, EffectK10>();

}  // namespace marma
