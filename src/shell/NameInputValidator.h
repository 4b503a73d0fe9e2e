#pragma once

#include <string>
#include <string_view>

namespace marma {

/// The rules for a player's name.
struct NameInputValidator {
  /// Why the last name was refused; empty if it was not.
  std::string errorText;

  bool ValidateNameInput(std::string_view input);
};

}  // namespace marma
