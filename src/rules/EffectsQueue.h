#pragma once

#include <optional>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

/// One card's effect, waiting to resolve or remembered in a turn's history.
struct EffectQueueItem {
  /// All that a record of the match needs of the effect; the card leads to the rest.
  struct QueuedEffect {
    int priority = 0;

    bool operator==(const QueuedEffect&) const = default;
    void Fields(JsonFields& field) { field("Priority", priority); }
  };

  QueuedEffect effect;
  int playerId = 0;
  int cardId = 0;
  int field = 0;  ///< The slot that the card was in when it was queued.

  bool operator==(const EffectQueueItem&) const = default;
  void Fields(JsonFields& member);
};

/// Effects in the order they were added. They come out lowest priority first, and the earliest among equals.
struct EffectsQueue {
  using Position = std::vector<EffectQueueItem>::const_iterator;

  std::vector<EffectQueueItem> items;

  void Enqueue(EffectQueueItem item) { items.push_back(item); }
  /// The item that would come out next; `end()` when there is none.
  Position GetMin() const;
  std::optional<EffectQueueItem> Peak() const;
  std::optional<EffectQueueItem> Dequeue();
  EffectQueueItem RemoveEffect(Position position);

  Position begin() const { return items.begin(); }
  Position end() const { return items.end(); }
  bool operator==(const EffectsQueue&) const = default;
};

}  // namespace marma
