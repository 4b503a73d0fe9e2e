#pragma once

#include <QQmlComponent>
#include <span>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rules/MatchMessages.h"

namespace marma {

/// The score as it stood after one turn.
class RoundInfo : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RoundInfoBase)
  PART(Label, homeScore)
  PART(Label, opponentScore)
  PART(Label, roundIndex)

 public:
  /// The round's number goes after the word that the template gives its label.
  void SetRoundInfo(int home, int opponent, int round);
};

/// The story of the match, a row for each turn.
class RoundsScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RoundsScreenBase)
  PART(Node, roundsContent)
  PART(QQmlComponent, roundInfo)
  PART(Label, finalHomeScore)
  PART(Label, finalOpponentScore)
  PART(Button, closeButton)

 public:
  /// The table is filled the first time only. It needs at least one line.
  void OpenRoundsScreen(int mainPlayerID, std::span<const MatchTurnResult> results);

 private:
  void OnCreated() override;

  bool _isInstantiated = false;
};

}  // namespace marma
