/*
 * Turns touches on an offered option into events that carry its current id or position, read when
 * the touch happens.
 */
#include "matchview/choices/ChoiceInteractable.h"

#include "matchview/choices/ChoicesHandler.h"

namespace marma {

void ChoiceInteractable::OnCreated() {
  _collider->Touch().Pressed.Subscribe(*this, [this] { ChoicesHandler::PlayerChoice.Raise(_choiceId, *this); });
}

void InfoButton::OnCreated() {
  const auto report = [this](bool down) { InfoButtonInteraction.Raise(_generalChoiceNumber, down, _isGeneralChoice); };
  Pressed.Subscribe(*this, std::bind_front(report, true));
  Released.Subscribe(*this, std::bind_front(report, false));
  // A cancelled touch counts as a release, so listeners always hear the button go up.
  Cancelled.Subscribe(*this, std::bind_front(report, false));
}

}  // namespace marma
