#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <string>

namespace marma {

/// What a request hands to every container that it opens or closes: `NavigateTo(key, {{"deckIndex", 2}})`.
class NavigationArgs {
 public:
  struct Entry {
    template <class T>
    Entry(std::string name, T given) : key(std::move(name)), value(std::move(given)) {}
    Entry(std::string name, const char* text) : Entry(std::move(name), std::string(text)) {}

    std::string key;
    std::any value;
  };

  NavigationArgs() = default;
  NavigationArgs(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) _values.emplace(entry.key, entry.value);
  }

  /// Null when the argument is absent, or is not exactly a T.
  template <class T>
  const T* Find(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::any_cast<T>(&found->second);
  }

  bool IsEmpty() const { return _values.empty(); }

 private:
  std::map<std::string, std::any> _values;
};

}  // namespace marma
