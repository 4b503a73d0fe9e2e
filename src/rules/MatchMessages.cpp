/*
 * Holds the logic of the match messages that goes beyond listing fields: which cards may be
 * played, which reached the hand, who leads, and how names are cut to the wire's limit.
 */
#include "rules/MatchMessages.h"

#include <algorithm>

namespace marma {
namespace {

constexpr std::size_t kMaxDetailBytes = 61;

std::string_view CutToFit(std::string_view text) {
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  // If the first byte left out continues a character, the cut moves back to where that character
  // starts. A two-byte character at bytes 60 and 61 is dropped whole, leaving 60 bytes.
  std::size_t size = std::min(text.size(), kMaxDetailBytes);
  while (size > 0 && size < text.size() && continuesCharacter(text[size])) --size;
  return text.substr(0, size);
}

}  // namespace

bool ChooseCardFromHandRequest::HasPlayableCard() const {
  return std::ranges::any_of(cardsInput, &CardInput::IsPlayable);
}

bool ChooseCardFromHandRequest::CanPlay(int cardId) const {
  const auto card = std::ranges::find(cardsInput, cardId, &CardInput::cardId);
  return card != cardsInput.end() && card->IsPlayable();
}

std::span<const int> AddCardsToHandRequest::CardsKept() const {
  const int count = static_cast<int>(cardsToAdd.size());
  // Of 5 cards with 2 discarded, the first 3 are kept. The clamp keeps a count from the wire
  // within the list.
  return std::span(cardsToAdd).first(count - std::clamp(cardsToDiscardCount, 0, count));
}

int MatchTurnResult::GetWinnerIndex() const {
  if (scores[0] == scores[1]) return kNone;
  return scores[0] > scores[1] ? 0 : 1;
}

void PlayerMatchDetails::SetPlayerName(std::string_view name) {
  _playerName = CutToFit(name);
}

void PlayerMatchDetails::SetAvatarId(std::string_view id) {
  _avatarId = CutToFit(id);
}

void PlayerMatchDetails::Serialize(Wire& wire) {
  wire.Utf8(_playerName, kMaxDetailBytes);
  wire.Utf8(_avatarId, kMaxDetailBytes);
}

}  // namespace marma
