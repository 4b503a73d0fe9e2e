// Tactical cards move cards between decks, hands and graveyards, always before the question.

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "rules/CardsSosList.h"
#include "rules/effects/EffectSet.h"
#include "rules/effects/EffectsHelper.h"

namespace marma {
namespace {

using namespace EffectsHelper;

/// Draw two cards.
struct EffectT1 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    DrawCards(match, match.owner, 2);
    co_return true;
  }
};

/// Swap a card of your choice for a random one of the opponent's, then play another card.
struct EffectT2 final : CardEffect<2> {
  Task<bool> DoEffect(EffectContext match) const override {
    const int gift = co_await PickCard(match, match.owner, {match.owner, eMatchItems::Hand}, eChooseCardReason::Give);
    TakeRandomCard(match);
    if (gift != kNone) TakeCardHelper(match, match.opponent, match.owner, gift);
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Copy a card of your deck into your hand, then play another card.
struct EffectT3 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    const int card = co_await PickCard(match, match.owner, {match.owner, eMatchItems::Deck}, eChooseCardReason::Draw);
    if (card != kNone) CopyCard(match, card);
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Pick a class, and get a random card of it from the whole catalogue.
struct EffectT4 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    // Match configurations list these options in the order of `CardClass`.
    const auto cardClass = static_cast<CardClass>(co_await PickOption(match, eChoiceType::CardsTypes));
    const std::vector<int> cards = MasterManagerSO::cardsSOsList().GetCardsOfClass(cardClass);
    if (!cards.empty()) CopyCard(match, ExtensionMethods::GetRandomItem(cards));
    co_return true;
  }
};

/// Discard a card, and send off the card that the opponent played this turn before it does anything.
struct EffectT5 final : CardEffect<1> {
  Task<bool> DoEffect(EffectContext match) const override {
    co_await DiscardCardsFromHand(match, match.owner, 1);
    SendOff(match);
    co_return true;
  }

  static void SendOff(const EffectContext& match) {
    const auto played = std::ranges::find_if(match.effectsQueue, [&](const EffectQueueItem& item) {
      return item.playerId == match.opponent && item.field == kPlayedSlot;
    });
    if (played == match.effectsQueue.end()) return;

    const EffectQueueItem sentOff = match.effectsQueue.RemoveEffect(played);
    MoveBallTrail(match, {match.opponent, eMatchItems::Field});
    match.DiscardPlayerField(match.opponent, sentOff.field);
    Log::Debug("Card Blocked {0}", sentOff.cardId);
  }
};

/// After two Tactical cards, pick a card out of the opponent's hand, then play another card.
struct EffectT6 final : ConditionalEffect<3> {
  bool CheckCondition(ConditionContext match) const override {
    return GetTotalPlayerCardFromClass(match, CardClass::Tactical) >= 2;
  }

  Task<bool> DoEffect(EffectContext match) const override {
    const int card =
        co_await PickCard(match, match.owner, {match.opponent, eMatchItems::Hand}, eChooseCardReason::Take);
    if (card != kNone) TakeCardHelper(match, match.owner, match.opponent, card);
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Put your hand under your deck and draw as many cards, then play another card.
struct EffectT7 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    const std::vector<int> hand = match.Cards(match.owner).hand.Cards();
    if (!hand.empty()) {
      MoveBallTrail(match, {match.owner, eMatchItems::Hand});
      match.Cards(match.owner).ReturnFromHandToDeck(hand);
      match.Participant(match.owner).ReturnFromHand(hand);
      DrawCards(match, match.owner, static_cast<int>(hand.size()));
    }
    co_await PlayAnotherCard(match);
    co_return true;
  }
};

/// Draw a card; if a Tactical card reaches the hand, take a random card of the opponent's.
struct EffectT8 final : CardEffect<3> {
  Task<bool> DoEffect(EffectContext match) const override {
    const AddCardsToHandRequest drawn = DrawCards(match, match.owner, 1);
    if (AnyOfClass(drawn.CardsKept(), CardClass::Tactical)) TakeRandomCard(match);
    co_return true;
  }
};

/// After two correct answers in a row, draw two cards instead of one next turn.
struct EffectT9 final : ConditionalEffect<3> {
  bool CheckCondition(ConditionContext match) const override { return IsOnAStreak(match); }

  Task<bool> DoEffect(EffectContext match) const override {
    match.state.GetTurnState(match.state.currentTurnIndex + 1).drawCount[match.owner] = 2;
    co_return true;
  }
};

/// Played from a hand of five or more: the opponent discards a random card for each Tactical card left in it.
struct EffectT10 final : ConditionalEffect<2> {
  bool CheckCondition(ConditionContext match) const override {
    return match.OwnCards().hand.CheckAllClassesCount(5, match.inHand);
  }

  Task<bool> DoEffect(EffectContext match) const override {
    const int tacticalCards = match.Cards(match.owner).hand.GetClassCount(CardClass::Tactical);
    for (int shot = 0; shot < tacticalCards; ++shot) DiscardCardsFromOpponent(match, 1);
    co_return true;
  }
};

}  // namespace

constinit const EffectSet kTacticalEffects = MakeEffectSet<EffectT1, EffectT2, EffectT3, EffectT4, EffectT5, EffectT6,
                                                           EffectT7, EffectT8, EffectT9, EffectT10>();

}  // namespace marma
