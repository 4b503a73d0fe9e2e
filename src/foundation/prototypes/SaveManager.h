#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace marma {

/// Keeps whole records as JSON files in the player's data folder. A name that is not a plain file name is a
/// `std::invalid_argument`.
class SaveManager {
 public:
  /// Always reads as the starter collection, whatever was saved.
  static constexpr std::string_view kCardsCollection = "CardsCollection";
  /// Reads as three empty sets until it is saved.
  static constexpr std::string_view kCardSets = "CardSets";

  void Save(const Json& record, std::string_view name) const;

  /// An empty record if there is no such file.
  template <class T>
  T Load(std::string_view name) const {
    const auto text = Read(name, std::is_scalar_v<T>);
    return text ? FromJson<T>(*text) : T{};
  }

  bool CheckIfExists(std::string_view name) const;

 private:
  /// An empty number looks like a saved one, so its absence is worth an error line.
  static std::optional<std::string> Read(std::string_view name, bool isPlainValue);
};

}  // namespace marma
