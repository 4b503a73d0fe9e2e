/*
 * Maps the equipped avatar and stadium to named JSON fields, and builds and compares stadiums part
 * by part.
 */
#include "economy/records/Loadout.h"

#include "economy/records/Items.h"

namespace marma {

void Avatar::Fields(JsonFields& field) {
  field("FullAvatar", fullAvatar);
  field("Eyes", eyes);
  field("Eyebrows", eyebrows);
  field("EyesColor", eyesColor);
  field("Hair", hair);
  field("HairColor", hairColor);
  field("Mouth", mouth);
  field("Beard", beard);
  field("Nose", nose);
  field("Ears", ears);
  field("FaceShape", faceShape);
  field("FaceColor", faceColor);
  field("Tattoo", tattoo);
  field("Accessories", accessories);
}

Stadium Stadium::Default() {
  // The values follow the order of the members. All three are strings, so a swapped pair would
  // still compile.
  return {FirstDefault(eItemType::STADIUM_GRAVEYARD), FirstDefault(eItemType::STADIUM_DECK),
          FirstDefault(eItemType::STADIUM_PLAYGROUND)};
}

std::vector<std::string> Stadium::GetDifferences(const Stadium& other) const {
  std::vector<std::string> differences;
  // Pointers to members let one loop compare the three parts. Equal stadiums give an empty list;
  // if the deck alone differs, it holds just the other's deck id.
  for (const auto part : {&Stadium::graveyard, &Stadium::deck, &Stadium::playground}) {
    if (this->*part != other.*part) differences.push_back(other.*part);
  }
  return differences;
}

void Stadium::Fields(JsonFields& field) {
  field("Graveyard", graveyard);
  field("Deck", deck);
  field("Playground", playground);
}

}  // namespace marma
