#pragma once

#include "matchview/choices/CardChoicesController.h"
#include "matchview/choices/GeneralChoicesController.h"
#include "rules/MatchMessages.h"

namespace marma {

/// Shows what a card lets a player pick from, with captions that say why and where the cards come from.
class ChoicesHandler : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoicesHandlerBase)
  PART(CardChoicesController, cardChoicesController)
  PART(GeneralChoicesController, generalChoicesController)
  PART(Node, choicesParent)
  PART(Label, choiceReasonText)
  PART(Label, choiceOriginText)
  PART(Node, textCanvas)
  PART(PictureView, choiceOriginImage)
  SETTING(QString, mainCards)
  SETTING(QString, oppCards)

 public:
  /// Raised by a pressed option, with its choice id and itself.
  static inline Event<int, Node&> PlayerChoice;
  static inline Event<> ChoicesReveal;

  Node& ChoicesParent() const { return *_choicesParent; }

  /// Gives the local player's pick, or `kNone` once the options have opened if the pick is the opponent's.
  Task<int> ShowChoices(ChoiceParameters choiceParams, bool isCard, Picture cardBackSprite, eMatchItems choiceOrigin,
                        eChooseCardReason reason);
  Task<> CloseChoices();
  /// From the moment the options have grown in until they start to leave.
  bool AreOpen() const { return _areOpen; }
  /// A new board card that starts where the last picked option was.
  GameActionCardBehaviour& CopyCard(int id);

 private:
  void OnCreated() override;
  void HandleChoice(int choiceId, Node& option);
  void UpdateChoicesDescriptions(const ChoiceParameters& choiceParams, bool isCard, eMatchItems origin,
                                 eChooseCardReason reason);

  IChoicesController* _activeController = nullptr;
  Node* _choiceTranform = nullptr;
  bool _areOpen = false;
};

}  // namespace marma
