/*
 * Keeps card ids in a plain vector and counts them by scanning it. Removal closes the gap, so the
 * order of arrival holds but later indices drop by one. Counts by class look each id up in the
 * card catalogue.
 */
#include "rules/CardClassList.h"

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "rules/PerPlayer.h"

namespace marma {
namespace {

// The floor covers a card that is not in the list counted: 0 copies with `inHand` gives 0, not -1.
int WithoutAskingCard(std::ptrdiff_t count, bool inHand) {
  return std::max(static_cast<int>(count) - (inHand ? 1 : 0), 0);
}

}  // namespace

bool CardClassList::Remove(int cardId) {
  const int index = IndexOf(cardId);
  if (index == kNone) return false;
  RemoveAt(index);
  return true;
}

void CardClassList::RemoveAt(int index) {
  _cards.erase(_cards.begin() + index);
}

int CardClassList::IndexOf(int cardId) const {
  const auto found = std::ranges::find(_cards, cardId);
  return found == _cards.end() ? kNone : static_cast<int>(found - _cards.begin());
}

std::vector<std::pair<int, int>> CardClassList::CardCountDict() const {
  std::vector<std::pair<int, int>> copies;
  for (int index = 0; index < Count(); ++index) {
    const int card = _cards[index];
    // Only a card's first copy adds an entry: 7, 3, 7 gives (7, 2) and (3, 1), as index 2 finds 7
    // at 0.
    if (IndexOf(card) == index) copies.emplace_back(card, GetCardCount(card));
  }
  return copies;
}

ClassCounts CardClassList::GetCardsCountArray() const {
  ClassCounts counts{};
  for (const int card : _cards) ++counts.at(static_cast<int>(MasterManagerSO::GetCardClass(card)));
  return counts;
}

int CardClassList::GetClassCount(CardClass cardClass, bool inHand) const {
  return WithoutAskingCard(std::ranges::count(_cards, cardClass, MasterManagerSO::GetCardClass), inHand);
}

int CardClassList::GetCardCount(int cardId, bool inHand) const {
  return WithoutAskingCard(std::ranges::count(_cards, cardId), inHand);
}

}  // namespace marma
