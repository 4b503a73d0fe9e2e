/*
 * Offers a row of buttons and raises an action with the value of the one picked. Each Init shows
 * one row, hides the other, fills the buttons from the offers and starts a timer. A click and the
 * timer's pick both go through GetOptionValue, so listeners cannot tell them apart.
 */
#include "matchview/prototypes/Discover_Panel.h"

#include "foundation/Actions.h"
#include "foundation/MasterManagerSO.h"

namespace marma {
namespace {

void FillOptions(const auto& options, auto offers) {
  // Checked before any button is filled: four offers for three buttons throw and leave all three
  // with their old contents.
  if (std::ssize(offers) > options.size()) throw std::out_of_range("The panel has too few options.");
  for (qsizetype i = 0; i < std::ssize(offers); ++i) options[i]->Init(offers[i]);
}

/// Hidden options are no part of the offer, and so have no say.
void PickFirstIfUndecided(const auto& options) {
  // Picking clears the invokable flag, so a visible option without it counts as the decision. If
  // the second of three was picked, the timer raises nothing more.
  const auto decided = [](const auto* option) { return option->IsActive() && !option->IsInvokable(); };
  if (options.front()->IsActive() && std::ranges::none_of(options, decided)) options.front()->GetOptionValue();
}

}  // namespace

void DiscoverOptionBase::EnableOption() {
  _isInvokable = true;
  SetActive(true);
  // A pick hides the parent, so a new offer has to show it again or the option would stay out of
  // sight.
  Parent()->SetActive(true);
}

void DiscoverOptionBase::Offer(std::string optionValue) {
  _optionValue = std::move(optionValue);
  EnableOption();
}

void DiscoverOptionBase::GetOptionValue() {
  _isInvokable = false;
  Parent()->SetActive(false);
  // Passes a copy, so a listener that makes a new offer here does not change the value being
  // reported.
  Actions::OnDiscoverOptionClick.Raise(std::string(_optionValue));
}

void Discover_Option::Init(const Details& details) {
  Offer(details.optionValue);
  _optionVisual->SetPicture(details.imgSprite);
}

void Discover_Option_Card::Init(const Details& details) {
  Offer(details.optionValue);
  _optionCardBadge->SetPicture(details.cardBadgeSprite);
  _optionCardFrame->SetPicture(details.cardFrameSprite);
  _optionCardPortrait->SetPicture(details.cardPortraitSprite);
}

void Discover_Panel::Init(std::span<const Discover_Option::Details> offers) {
  OptionsForQuestions();
  FillOptions(_options, offers);
  Spawn(WhenTimeIsUp(&Discover_Panel::GetRandomOption));
}

void Discover_Panel::Init(std::span<const Discover_Option_Card::Details> offers) {
  OptionsForCard();
  FillOptions(_options_Cards, offers);
  // The whole row was just switched on, so the buttons beyond the offers are hidden again: two
  // offers in a row of three hide the third. A spare left visible could pass for a decision and
  // stop the timer's pick.
  for (Discover_Option_Card* spare : _options_Cards.sliced(std::ssize(offers))) spare->DisableOption();
  Spawn(WhenTimeIsUp(&Discover_Panel::GetRandomOptionCard));
}

void Discover_Panel::ShowOptions(bool cards) {
  for (Node* option : _options) option->SetActive(!cards);
  for (Node* option : _options_Cards) option->SetActive(cards);
}

Task<> Discover_Panel::WhenTimeIsUp(void (Discover_Panel::*pick)()) {
  co_await Delay(Seconds(MasterManagerSO::matchSettingsSO().discoverOptionsTime));
  (this->*pick)();
}

void Discover_Panel::GetRandomOption() {
  PickFirstIfUndecided(_options);
}

void Discover_Panel::GetRandomOptionCard() {
  PickFirstIfUndecided(_options_Cards);
}

}  // namespace marma
