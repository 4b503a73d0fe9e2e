#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Wire.h"
#include "rules/CardTypes.h"
#include "rules/PerPlayer.h"

// The records that the host and the devices exchange. `Serialize` lists each one's fields in wire order.
namespace marma {

MARMA_ENUM(eMatchItems, Deck, Hand, Field, Choices, ScoreBoard, Idle);
MARMA_ENUM(eChooseCardReason, Discard, Take, Give, Copy, Draw, Idle);
/// `NotActivated` and `Activated` say whether a card's condition holds. Either can be played.
MARMA_ENUM(CardPlayState, NotPlayable, NotActivated, Playable, Activated);

/// A place on one player's side.
struct PlayerMatchItem {
  int playerId = 0;
  eMatchItems item = eMatchItems::Deck;

  bool operator==(const PlayerMatchItem&) const = default;
  void Serialize(Wire& wire) { wire(playerId, item); }
};

/// One distinct card of a hand.
struct CardInput {
  int cardId = 0;
  int count = 0;
  CardPlayState cardPlayState = CardPlayState::NotPlayable;

  bool IsPlayable() const { return cardPlayState != CardPlayState::NotPlayable; }

  bool operator==(const CardInput&) const = default;
  void Serialize(Wire& wire) { wire(cardId, count, cardPlayState); }
};

/// Asks a player to play a card.
struct ChooseCardFromHandRequest {
  std::vector<CardInput> cardsInput;
  bool isSkippable = false;

  bool HasPlayableCard() const;
  bool CanPlay(int cardId) const;

  bool operator==(const ChooseCardFromHandRequest&) const = default;
  void Serialize(Wire& wire) { wire(cardsInput, isSkippable); }
};

/// Asks a player to pick one of several cards.
struct ChooseCardFromChoicesRequest {
  std::vector<int> choices;
  PlayerMatchItem playerMatchItem;  ///< Where they come from.
  eChooseCardReason chooseCardReason = eChooseCardReason::Discard;

  bool operator==(const ChooseCardFromChoicesRequest&) const = default;
  void Serialize(Wire& wire) { wire(choices, playerMatchItem, chooseCardReason); }
};

/// Cards arriving in a hand: drawn, taken or copied.
struct AddCardsToHandRequest {
  int cardsToDiscardCount = 0;  ///< This many, the last ones, found the hand full and went to the graveyard.
  std::vector<int> cardsToAdd;
  ClassCounts graveyard{};  ///< Afterwards.

  /// Those that reached the hand.
  std::span<const int> CardsKept() const;

  bool operator==(const AddCardsToHandRequest&) const = default;
  void Serialize(Wire& wire) { wire(cardsToDiscardCount, cardsToAdd, graveyard); }
};

/// A card moves between field slots.
struct MoveCardRequest {
  int cardId = kNone;
  int currentField = kNone;
  int newField = kNone;

  bool operator==(const MoveCardRequest&) const = default;
  void Serialize(Wire& wire) { wire(cardId, currentField, newField); }
};

/// A card's effect resolves.
struct ActivateCardRequest {
  int cardId = 0;
  int field = 0;
  bool dissolve = false;
  bool containsBall = false;  ///< A ball then flies from the card to `playerMatchItem`.
  PlayerMatchItem playerMatchItem;

  bool operator==(const ActivateCardRequest&) const = default;
  void Serialize(Wire& wire) { wire(cardId, field, dissolve, containsBall, playerMatchItem); }
};

/// The turn's question as one player gets it. Times are in seconds.
struct ShowQuestionRequest {
  std::string question;  ///< A `DBQuestionSerialization` as JSON.
  int timer = 0;
  int tries = 0;
  std::vector<int> affectingCards;
  int numberOfAnswers = 0;
  int timePenalty = 0;  ///< The answers appear this much later.

  bool operator==(const ShowQuestionRequest&) const = default;
  void Serialize(Wire& wire) { wire(question, timer, tries, affectingCards, numberOfAnswers, timePenalty); }
};

/// One change of the score.
struct ViewScoreEffect {
  int cardOwner = 0;
  int field = 0;
  int cardId = 0;     ///< `kNone` for the goal of the question's winner.
  int executeId = 0;  ///< Whose score changes.
  int delta = 0;

  bool operator==(const ViewScoreEffect&) const = default;
  void Serialize(Wire& wire) { wire(cardOwner, field, cardId, executeId, delta); }
};

/// Closes a turn on the scoreboard.
struct ShowAndUpdateScoreRequest {
  PerPlayer<int> cumulativeScore{};  ///< Before this turn's changes.
  PerPlayer<int> answers{kNone, kNone};
  PerPlayer<float> answerTimes{kNoTime, kNoTime};
  std::vector<ViewScoreEffect> viewScoreEffects;
  int winnerId = kNone;

  bool operator==(const ShowAndUpdateScoreRequest&) const = default;
  void Serialize(Wire& wire) { wire(cumulativeScore, answers, answerTimes, viewScoreEffects, winnerId); }
};

/// One line of the table at the end of a match.
struct MatchTurnResult {
  PerPlayer<int> scores{};  ///< The match score after this turn.
  PerPlayer<int> answers{kNone, kNone};
  PerPlayer<float> answerTimes{kNoTime, kNoTime};

  /// Who leads; `kNone` when they are level.
  int GetWinnerIndex() const;

  bool operator==(const MatchTurnResult&) const = default;
  void Serialize(Wire& wire) { wire(scores, answers, answerTimes); }
};

/// A player's name and avatar, each in at most 61 bytes of UTF-8.
class PlayerMatchDetails {
 public:
  const std::string& PlayerName() const { return _playerName; }
  const std::string& AvatarId() const { return _avatarId; }
  // A longer text is cut between characters.
  void SetPlayerName(std::string_view name);
  void SetAvatarId(std::string_view id);

  bool operator==(const PlayerMatchDetails&) const = default;
  void Serialize(Wire& wire);

 private:
  std::string _playerName;
  std::string _avatarId;
};

}  // namespace marma
