#pragma once

#include <optional>
#include <string>
#include <vector>

#include "matchview/choices/ChoiceInteractable.h"
#include "platform/core/Paths.h"
#include "platform/core/Task.h"
#include "rules/Choices.h"

namespace marma {

/// What is on offer, and to whom.
struct ChoiceParameters {
  std::vector<int> choices;                    ///< Card ids, or indices into the choice type's options.
  eChoiceType choiceType = eChoiceType::Idle;  ///< `Idle` for cards.
  std::string matchConfigKey;
  bool isMainPlayer = true;       ///< The local player picks.
  bool isTheAffectedMain = true;  ///< The cards come from a place of the local player's.

  /// The options and captions of `choiceType` in this match.
  const ChoiceTypeDetails& Details() const;
  /// Where the row of options lies: on the side of the player who picks.
  static float RowY(bool isMainPlayer) { return isMainPlayer ? -7.f : 6.f; }
};

/// A row of options on the board: face up for the player who picks, face down for the other.
class IChoicesController : public WorldNode {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  PARTS(ChoiceInteractable, options)
  /// Of an option that is shown.
  TUNING(float, choiceScale, 1)

 public:
  /// Of the last option pressed; none while a pick is awaited.
  std::optional<int> ChosenId() const { return _chosenId; }
  Node* ChosenCardTransform() const { return _chosenCardTransform; }

  void EnableChoices(bool isMainPlayer);
  void DisableChoices();
  virtual void UpdatePositions(bool isMainPlayer, int count) = 0;
  virtual void UpdateChoiceContent(const ChoiceParameters& choiceParams) = 0;
  virtual void SetCardBackSprite(const Picture&) {}

  Task<> OpenChoices() { return ScaleOptions(0, _choiceScale); }
  Task<int> AwaitChoice();
  Task<> CloseChoices() { return ScaleOptions(_choiceScale, 0); }
  Node& GetRandomChoice() const;

 protected:
  void OnEnabled() override;
  static void Turn(Node& option, bool faceUp) { option.SetLocalRotation({0, faceUp ? 0.f : -180.f, 0}); }

 private:
  Task<> ScaleOptions(float from, float to);

  std::optional<int> _chosenId;
  Node* _chosenCardTransform = nullptr;
};

}  // namespace marma
