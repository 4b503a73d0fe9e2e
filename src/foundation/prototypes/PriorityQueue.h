#pragma once

#include "foundation/prototypes/FibonacciHeap.h"

namespace marma {

/// The lowest priority comes out first. `Top` and `Pop` of an empty queue are a `std::out_of_range`.
template <class TElement, class TPriority>
class IPriorityQueue {
 public:
  virtual ~IPriorityQueue() = default;

  virtual void Insert(TElement item, TPriority priority) = 0;
  virtual const TElement& Top() const = 0;
  virtual TElement Pop() = 0;
};

template <class TElement, class TPriority>
class PriorityQueue final : public IPriorityQueue<TElement, TPriority> {
 public:
  /// `minPriority` is lower than every priority that will be inserted.
  explicit PriorityQueue(TPriority minPriority) : _heap(std::move(minPriority)) {}

  void Insert(TElement item, TPriority priority) override { _heap.Insert(std::move(item), std::move(priority)); }

  const TElement& Top() const override {
    RequireElement();
    return _heap.Min()->Data();
  }

  TElement Pop() override {
    RequireElement();
    return *_heap.RemoveMin();
  }

  bool IsEmpty() const { return _heap.IsEmpty(); }
  std::size_t Count() const { return _heap.Size(); }

 private:
  void RequireElement() const {
    if (IsEmpty()) throw std::out_of_range("The queue is empty.");
  }

  FibonacciHeap<TElement, TPriority> _heap;
};

}  // namespace marma
