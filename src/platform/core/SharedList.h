#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

/// A list that several records hold at once: what is added through one of them, all of them see, and a copy is the
/// same list. Two are equal when they hold equal items. In JSON it is an ordinary array; reading one gives a list of
/// its own.
template <class T>
class SharedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  SharedList() = default;
  SharedList(std::initializer_list<T> items) : _items(std::make_shared<std::vector<T>>(items)) {}
  explicit SharedList(std::vector<T> items) : _items(std::make_shared<std::vector<T>>(std::move(items))) {}
  // Declared so that a move copies: a list that was moved from is still one that can be read.
  SharedList(const SharedList&) = default;
  SharedList& operator=(const SharedList&) = default;

  void push_back(T item) { _items->push_back(std::move(item)); }

  [[nodiscard]] const std::vector<T>& Items() const { return *_items; }
  [[nodiscard]] bool empty() const { return _items->empty(); }
  [[nodiscard]] std::size_t size() const { return _items->size(); }
  const T& back() const { return _items->back(); }
  const_iterator begin() const { return _items->begin(); }
  const_iterator end() const { return _items->end(); }

  bool operator==(const SharedList& other) const { return *_items == *other._items; }

 private:
  std::shared_ptr<std::vector<T>> _items = std::make_shared<std::vector<T>>();
};

template <class T>
struct JsonCodec<SharedList<T>> {
  static Json Write(const SharedList<T>& list) { return JsonCodec<std::vector<T>>::Write(list.Items()); }
  static void Read(const Json& json, SharedList<T>& list, JsonMode mode) {
    if (json.IsNull()) return;
    std::vector<T> items;
    JsonCodec<std::vector<T>>::Read(json, items, mode);
    list = SharedList<T>(std::move(items));
  }
};

}  // namespace marma
