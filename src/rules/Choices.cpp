/*
 * Splits options into forced and normal ones and finds an option's place. All indices refer to the
 * full list: with `force` true, false, true the forced ones are 0 and 2, the normal one is 1.
 */
#include "rules/Choices.h"

#include <algorithm>

namespace marma {

std::vector<int> ChoiceTypeDetails::Options(bool forced) const {
  std::vector<int> indices;
  for (int index = 0; index < std::ssize(choiceDetailsList); ++index) {
    if (choiceDetailsList[index].force == forced) indices.push_back(index);
  }
  return indices;
}

int ChoiceTypeDetails::GetChoiceIndex(const ChoiceDetails& option) const {
  // Compares every member, so an equal copy is found but one with altered tags is not.
  const auto found = std::ranges::find(choiceDetailsList, option);
  if (found == choiceDetailsList.end()) throw std::out_of_range("The option is not of this choice type.");
  return static_cast<int>(found - choiceDetailsList.begin());
}

void ChoiceDetails::Fields(JsonFields& field) {
  field("name", name);
  field("force", force);
  field("tags", tags);
  field("spriteAddress", spriteAddress);
}

void ChoiceTypeDetails::Fields(JsonFields& field) {
  field("choiceDetailsList", choiceDetailsList);
  field("choiceReason", choiceReason);
}

}  // namespace marma
