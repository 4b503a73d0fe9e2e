#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

/// What a card lets its owner pick: one of four kinds of question category, or a card class.
MARMA_ENUM(eChoiceType, Players, Teams, CupsAndTournaments, Difficulty, CardsTypes, Idle);

/// A caption as the player concerned reads it, then as the opponent does.
using Captions = std::array<std::string, 2>;

/// One option.
struct ChoiceDetails {
  std::string name;
  bool force = false;     ///< Always offered.
  std::vector<int> tags;  ///< What picking it adds to the question request.
  std::string spriteAddress;

  bool operator==(const ChoiceDetails&) const = default;
  void Fields(JsonFields& field);
};

/// The options of one choice type. Messages name an option by its index in the list.
struct ChoiceTypeDetails {
  std::vector<ChoiceDetails> choiceDetailsList;
  Captions choiceReason;

  /// The indices of the options that are always offered, and of the rest.
  std::vector<int> ForcedOptions() const { return Options(true); }
  std::vector<int> NormalOptions() const { return Options(false); }
  int GetChoiceIndex(const ChoiceDetails& option) const;

  void Fields(JsonFields& field);

 private:
  std::vector<int> Options(bool forced) const;
};

}  // namespace marma
