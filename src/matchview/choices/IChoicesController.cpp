/*
 * Holds what the option rows share: showing and hiding the options, scaling them, and turning a
 * press into the result of a task. The press comes in through ChoicesHandler::PlayerChoice, and
 * AwaitChoice looks for its id once a frame.
 */
#include "matchview/choices/IChoicesController.h"

#include "matchview/choices/ChoicesHandler.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/tween/Tween.h"
#include "rules/MatchConfig.h"

namespace marma {

const ChoiceTypeDetails& ChoiceParameters::Details() const {
  return MasterManagerSO::MatchConfigs().at(matchConfigKey).questionConfig.choices.at(choiceType);
}

void IChoicesController::OnEnabled() {
  ChoicesHandler::PlayerChoice.Subscribe(WhileEnabled(), [this](int choiceId, Node& option) {
    _chosenId = choiceId;
    _chosenCardTransform = &option;
  });
}

void IChoicesController::EnableChoices(bool isMainPlayer) {
  for (ChoiceInteractable* option : _options) {
    if (isMainPlayer) option->SetTouchable(true);
    option->SetActive(true);
  }
}

void IChoicesController::DisableChoices() {
  for (ChoiceInteractable* option : _options) {
    option->SetTouchable(false);
    option->SetActive(false);
  }
}

Task<int> IChoicesController::AwaitChoice() {
  // Forgets earlier presses, so only one made from now on, after the options have opened, can end
  // the wait.
  _chosenId.reset();
  while (!_chosenId) co_await NextFrame();
  co_return *_chosenId;
}

Node& IChoicesController::GetRandomChoice() const {
  return *ExtensionMethods::GetRandomItem(_options);
}

Task<> IChoicesController::ScaleOptions(float from, float to) {
  // Joined tweens run side by side, so the row takes 300 ms however many options it has.
  const Sequence together(*this);
  for (ChoiceInteractable* option : _options) together.Join(Tween::Scale(*option, to).From(from).For(300ms));
  co_await together;
}

}  // namespace marma
