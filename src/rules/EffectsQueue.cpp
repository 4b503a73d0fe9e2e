/*
 * Serves queued effects by scanning for the lowest priority, leaving the list in order of arrival.
 */
#include "rules/EffectsQueue.h"

#include <algorithm>

namespace marma {

void EffectQueueItem::Fields(JsonFields& member) {
  member("Effect", effect);
  member("PlayerId", playerId);
  member("CardId", cardId);
  member("Field", field);
}

EffectsQueue::Position EffectsQueue::GetMin() const {
  // `min_element` returns the first of equal minima: priorities 2, 1, 1 give index 1.
  return std::ranges::min_element(items, {}, [](const EffectQueueItem& item) { return item.effect.priority; });
}

std::optional<EffectQueueItem> EffectsQueue::Peak() const {
  return items.empty() ? std::nullopt : std::optional(*GetMin());
}

std::optional<EffectQueueItem> EffectsQueue::Dequeue() {
  return items.empty() ? std::nullopt : std::optional(RemoveEffect(GetMin()));
}

EffectQueueItem EffectsQueue::RemoveEffect(Position position) {
  // Copied first, because erasing invalidates `position`, which must not be `end()`.
  const EffectQueueItem item = *position;
  items.erase(position);
  return item;
}

}  // namespace marma
