#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace marma {

/// A small map that keeps the order it was written in, searched linearly. In JSON it is an ordinary object.
template <class Key, class Value>
class SerializableDictionary {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  SerializableDictionary() = default;
  SerializableDictionary(std::initializer_list<value_type> entries) : _entries(entries) {}

  /// A missing key reads as an empty value and is not added.
  Value operator[](const Key& key) const {
    const auto* value = Find(key);
    return value ? *value : Value{};
  }

  [[nodiscard]] const Value* Find(const Key& key) const {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  [[nodiscard]] Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  [[nodiscard]] bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

  /// Replaces the key's value, or appends the pair.
  void Set(const Key& key, Value value) {
    if (auto* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }

  /// Appends without looking for the key; of two equal keys the first is the one read and written.
  void Add(Key key, Value value) { _entries.emplace_back(std::move(key), std::move(value)); }

  bool operator==(const SerializableDictionary&) const = default;

  // As a standard container.
  const Value& at(const Key& key) const {
    const auto* value = Find(key);
    if (!value) throw std::out_of_range("The key is not in the dictionary.");
    return *value;
  }
  void insert_or_assign(const Key& key, Value value) { Set(key, std::move(value)); }
  void erase(const Key& key) {
    std::erase_if(_entries, [key](const auto& entry) { return entry.first == key; });
  }
  void clear() { _entries.clear(); }
  [[nodiscard]] bool empty() const { return _entries.empty(); }
  [[nodiscard]] std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<value_type> _entries;
};

}  // namespace marma
