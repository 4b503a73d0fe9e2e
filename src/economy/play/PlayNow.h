#pragma once

#include <string_view>

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// A play button. With a ticket and a complete deck it starts the scene's `MatchStarter`; otherwise it offers a ticket
/// or opens the deck picker. The ticket itself is spent only when the match is made.
class PlayNow : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PlayNowBase)
  PART(Button, button)
  PART(PictureView, ticketImage)
  PART(Node, shine)
  /// Black, laid over the button to dim it.
  PART(Node, shade)
  /// How far the ticket flies when the button is pressed.
  SETTING(float, animationXValue)
  TUNING(QString, matchConfigKey, "Default_Match")
  TUNING(QString, deckSaveKey, "DeckIndex")

 public:
  void SetMatchConfigKey(std::string_view key) { _matchConfigKey = ToQt(key); }
  int GetPlayerDeckIndex() const;
  static bool ValidateSelectedDeck(int deckIndex);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  Task<> ButtonAction();
  Task<> AnimateButton();
  void SetHasTicket(bool hasTicket);
  void UpdateButtonColor(bool valid);

  bool _hasTicket = false;
  bool _lockButton = false;
};

}  // namespace marma
