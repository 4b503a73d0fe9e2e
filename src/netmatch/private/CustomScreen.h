#pragma once

#include <optional>

#include "netmatch/matchmaking/Matchmaking.h"
#include "netmatch/private/TicketAnimator.h"
#include "platform/ui/Label.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

/// What hosting and joining a private match share: the choice of deck, a status line, and giving up on the way out.
class CustomScreen : public UISubScreen {
  Q_OBJECT
  QML_ANONYMOUS
  PART(Matchmaking, matchMaking)
  PART(TicketAnimator, ticketAnimator)
  PART(Label, status)
  PART(Node, loading)
  /// Black, laid over the screen's main button to dim it.
  PART(Node, buttonShade)
  /// The status line's green and red: the theme's, which read on the panel as pure green and red do not.
  SETTING(QColor, goodColor)
  SETTING(QColor, badColor)

 public:
  Task<> Close(NavigationArgs args) override;
  Q_INVOKABLE void ExitConnection() { _matchMaking->ExitConnection(); }

 protected:
  static constexpr Color kWhite{1, 1, 1, 1};
  Color Good() const { return FromQt(_goodColor); }
  Color Bad() const { return FromQt(_badColor); }

  void OnEnabled() override;
  virtual void ResetElement();
  virtual void MatchmakingOnMatchStartingOnServer() = 0;

  /// The index of the deck to play with. If that is not a complete deck, the picker opens instead.
  std::optional<int> RequireDeck();
  void ShowStatus(const QString& message, Color color);
  void SetWaiting(bool waiting) { _loading->SetActive(waiting); }
  Matchmaking& MatchMaking() const { return *_matchMaking; }
  TicketAnimator& Ticket() const { return *_ticketAnimator; }

  /// From the press until the screen is ready for another, so that a second press starts nothing.
  bool _isBusy = false;

 private:
  bool CheckDeck(int deckIndex);
};

}  // namespace marma
