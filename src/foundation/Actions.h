/*
 * Holds the program-wide events through which game logic and views reach each other. Each
 * AwaitableEvent has a Trigger function that returns the event's Task, so a sender can wait for
 * the reaction before it goes on. The two reveal triggers also filter out calls that have nothing
 * to reveal. The plain Events at the end have no such function and hand back nothing to wait for.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/AwaitableEvent.h"

namespace marma {

// Declarations are enough here, because the events carry these types by pointer or reference. A
// listener that looks inside one must include its definition.
class GameActionCardBehaviour;
struct DBQuestionSerialization;
struct Player;
struct RegisterDataClass;

/// Lets views talk without knowing each other. A card view that is gone is passed as null.
namespace Actions {

using CardView = GameActionCardBehaviour*;

/// A card that is never turned face up.
inline constexpr int kUnrevealedCardId = 440;

// Being inline, each event is a single object shared by all the files that include this header,
// which is what lets a sender in one file reach a listener in another.
inline AwaitableEvent<CardView> OnOpponentCardPlayedView;
inline AwaitableEvent<CardView> OnPlayerRevealCardPhase;
// Carries the card's id as well as its view, so a listener can still tell which card it was when
// the view is null.
inline AwaitableEvent<int, CardView> OnOpponentRevealCardPhase;
inline AwaitableEvent<const DBQuestionSerialization&> OnQuestionReceived;
inline AwaitableEvent<int> OnQuestionAnswered;
inline AwaitableEvent<> OnRemoveUIAnimation;
inline AwaitableEvent<> OnRestoreUIAnimation;
inline AwaitableEvent<> OnCameraAnimation;
inline AwaitableEvent<int> OnUpdatingGoals;
inline AwaitableEvent<int> OnUpdatingOpponentGoals;
inline AwaitableEvent<int> OnUpdatingRound;
inline AwaitableEvent<std::vector<std::string>> OnChoosingEffecPanel;
inline AwaitableEvent<std::uint64_t> OnExchangeCardEffect;
inline AwaitableEvent<CardView> OnChoosingCardToExchange;
inline AwaitableEvent<std::vector<CardView>> OnDiscoverCardsPanel;
inline AwaitableEvent<int, int> OnUpdatingGoalsEffect;

// clang-format off
inline Task<> TriggerOpponentCardPlayedEvent(CardView card) { return OnOpponentCardPlayedView.Trigger(card); }
// A null card ends here with an empty Task, so listeners called through this function can rely on
// a view. TriggerOpponentCardPlayedEvent passes null on.
inline Task<> TriggerPlayerRevealCard(CardView card) { return card ? OnPlayerRevealCardPhase.Trigger(card) : Task<>(); }
// Id 440 yields an empty Task and no listener runs. For other ids the view is passed on even when
// it is null, so listeners have to check it.
inline Task<> TriggerOpponentRevealCard(int cardId, CardView card) {
  return cardId == kUnrevealedCardId ? Task<>() : OnOpponentRevealCardPhase.Trigger(cardId, card);
}
// The question travels by reference, so the sender must keep it alive until the returned Task has
// finished.
inline Task<> TriggerOnQuestionReceived(const DBQuestionSerialization& question) {
  return OnQuestionReceived.Trigger(question);
}
inline Task<> TriggerOnQuestionAnswered(int answerIndex) { return OnQuestionAnswered.Trigger(answerIndex); }
inline Task<> TriggerRemoveUIAnimation() { return OnRemoveUIAnimation.Trigger(); }
inline Task<> TriggerRestoreUIAnimation() { return OnRestoreUIAnimation.Trigger(); }
inline Task<> TriggerCameraAnimation() { return OnCameraAnimation.Trigger(); }
inline Task<> TriggerOnUpdatingGoals(int goals) { return OnUpdatingGoals.Trigger(goals); }
inline Task<> TriggerOnUpdatingOpponentGoals(int goals) { return OnUpdatingOpponentGoals.Trigger(goals); }
inline Task<> TriggerUpdateRound(int round) { return OnUpdatingRound.Trigger(round); }
inline Task<> TriggerOnChoosingEffecPanel(const std::vector<std::string>& options) {
  return OnChoosingEffecPanel.Trigger(options);
}
inline Task<> TriggerExchangeCardEffect(std::uint64_t clientId) { return OnExchangeCardEffect.Trigger(clientId); }
inline Task<> TriggerChoosingCardToExchange(CardView card) { return OnChoosingCardToExchange.Trigger(card); }
// The list holds plain pointers that own nothing, so the cards must stay alive while the panel
// uses them.
inline Task<> TriggerOnDiscoverCardsPanel(const std::vector<CardView>& cards) {
  return OnDiscoverCardsPanel.Trigger(cards);
}
// Both values are plain ints, so the compiler will not notice if they are swapped: the player's
// own goals come first.
inline Task<> TriggerUpdatingGoalsEffect(int own, int opponent) { return OnUpdatingGoalsEffect.Trigger(own, opponent); }
// clang-format on

// The steps of registering an account, in order.
inline Event<const RegisterDataClass&> onRegisterBtnClicked;
inline Event<const std::string&> onPostRegisterData;
inline Event<const std::string&> onRegisterSuccessfully;
inline Event<const Player&> onPlayerCreated;

// The string is a reference, so a listener that needs it after returning has to keep a copy.
inline Event<const std::string&> OnSceneChanged;
inline Event<const std::string&> OnDiscoverOptionClick;

}  // namespace Actions

}  // namespace marma
