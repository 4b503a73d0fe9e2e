#pragma once

#include "platform/scene/Collider.h"

namespace marma {

/// One offered card or category, which a touch picks.
class ChoiceInteractable : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  PART(Collider, collider)

 public:
  /// A card's id, or an option's index.
  int ChoiceId() const { return _choiceId; }
  void SetChoiceId(int id) { _choiceId = id; }
  void SetTouchable(bool touchable) { _collider->SetEnabled(touchable); }

 private:
  void OnCreated() override;

  int _choiceId = 0;
};

/// Held down on an option to see it large.
class InfoButton : public TouchArea {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The option's position, whether the button is now down, and whether the option is a category.
  static inline Event<int, bool, bool> InfoButtonInteraction;

  void SetGeneralChoice(int number) { _generalChoiceNumber = number; }
  void SetIsGeneralChoice(bool isGeneralChoice) { _isGeneralChoice = isGeneralChoice; }

 private:
  void OnCreated() override;

  int _generalChoiceNumber = 0;
  bool _isGeneralChoice = false;
};

}  // namespace marma
