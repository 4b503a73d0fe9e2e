/*
 * Fills in the first-run forms by touch and keyboard, and leaves the continue button to the
 * caller, who can first check or change the answers.
 */
#pragma once

#include "tests/support/scene/Player.h"

// The forms that a new player fills in.
namespace marma::testing {

inline void Fill(Player& player, const Target& field, const std::string& text) {
  player.Tap(field);
  // Selects what the field holds, so that the new text replaces it instead of joining it.
  player.PressKey(Qt::Key_A, Qt::ControlModifier);
  player.Type(text);
}

inline void AnswerTheCountryScreen(Player& player) {
  player.Tap("Egypt");
  player.Tap("Male");
  Fill(player, "CountryScreen/AgeField", "24");
}

inline void FillInTheProfile(Player& player) {
  player.Tap("Avatar1");
  // Typed with a space inside and one at the end; the home screen is expected to show it as
  // `kPlayerName`, with an underscore and no trailing space.
  Fill(player, "NameField", "صقر النيل ");
  Fill(player, "Profile_Init_Screen/AgeField", "24");
  player.Tap("STARTER_KNOWLEDGE");
}

}  // namespace marma::testing
