#pragma once

#include <span>

#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// One button of the discover panel. Picking it raises `Actions::OnDiscoverOptionClick` and hides its whole row.
class DiscoverOptionBase : public Button {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using Button::Button;

  void EnableOption();
  void DisableOption() { SetActive(false); }
  void GetOptionValue();
  /// Offered, and not picked since.
  bool IsInvokable() const { return _isInvokable; }

 protected:
  void Offer(std::string optionValue);

 private:
  void OnCreated() override { Clicked.Subscribe(*this, &DiscoverOptionBase::GetOptionValue); }

  std::string _optionValue;
  bool _isInvokable = false;
};

/// A kind of question.
class Discover_Option : public DiscoverOptionBase {
  Q_OBJECT
  QML_ELEMENT
  PART(PictureView, optionVisual)

 public:
  struct Details {
    std::string optionValue;
    Picture imgSprite;
  };

  void Init(const Details& details);
};

/// A card.
class Discover_Option_Card : public DiscoverOptionBase {
  Q_OBJECT
  QML_ELEMENT
  PART(PictureView, optionCardBadge)
  PART(PictureView, optionCardFrame)
  PART(PictureView, optionCardPortrait)

 public:
  struct Details {
    std::string optionValue;
    Picture cardBadgeSprite;
    Picture cardFrameSprite;
    Picture cardPortraitSprite;
  };

  void Init(const Details& details);
};

/// Offers a few questions or cards, and takes the first for a player who does not decide in time. The match makes its
/// offers through `ChoicesHandler` instead.
class Discover_Panel : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(Discover_PanelBase)
  PARTS(Discover_Option, options)
  PARTS(Discover_Option_Card, options_Cards)

 public:
  using Node::Node;

  // More offers than the panel has buttons are a `std::out_of_range`.
  void Init(std::span<const Discover_Option::Details> offers);
  void Init(std::span<const Discover_Option_Card::Details> offers);

  void OptionsForQuestions() { ShowOptions(false); }
  void OptionsForCard() { ShowOptions(true); }

  // What happens when the time is up.
  void GetRandomOption();
  void GetRandomOptionCard();

 private:
  void ShowOptions(bool cards);
  Task<> WhenTimeIsUp(void (Discover_Panel::*pick)());
};

}  // namespace marma
