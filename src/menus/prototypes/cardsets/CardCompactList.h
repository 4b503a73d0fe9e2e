#pragma once

#include "platform/core/SerializableDictionary.h"

namespace marma {

/// Items with their numbers of copies, in the order they were first added.
template <class Item>
class CardCompactList {
 public:
  static constexpr int kNoLimit = -1;

  explicit CardCompactList(int maxSize = kNoLimit) : _maxSize(maxSize) {}

  // Both count copies.
  int MaxSize() const { return _maxSize; }
  int Count() const {
    int copies = 0;
    for (const auto& [item, count] : _counts) copies += count;
    return copies;
  }
  bool Contains(const Item& item) const { return _counts.ContainsKey(item); }

  /// Adds all of the copies, or none if they do not fit.
  bool Add(const Item& item, int count) {
    if (_maxSize >= 0 && count > _maxSize - Count()) return false;
    _counts.Set(item, _counts[item] + count);
    return true;
  }

  bool Remove(const Item& item, int count) {
    int* held = _counts.Find(item);
    if (!held) return false;
    *held -= count;
    if (*held <= 0) _counts.erase(item);
    return true;
  }

  void Clear() { _counts.clear(); }

  auto begin() const { return _counts.begin(); }
  auto end() const { return _counts.end(); }

 private:
  SerializableDictionary<Item, int> _counts;
  int _maxSize;
};

}  // namespace marma
