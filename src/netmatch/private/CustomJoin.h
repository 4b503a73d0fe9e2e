/*
 * Declares the joining screen, whose button starts `JoinCustom` and whose overrides extend the
 * setup and reset of `CustomScreen`.
 */
#pragma once

#include "netmatch/private/CustomScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace marma {

/// Joins a friend's private match by its code.
class CustomJoin : public CustomScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CustomJoinBase)
  PART(TextField, codeInputField)
  PART(Button, joinButton)
  SETTING(QString, joiningMessage)
  SETTING(QString, invalidCodeMessage)
  SETTING(QString, tooManyCodesMessage)

 private:
  void OnCreated() override;
  void ResetElement() override;
  // This hook returns `void` and cannot wait, so the animation is spawned.
  void MatchmakingOnMatchStartingOnServer() override { Spawn(Ticket().AnimateTicket()); }

  Task<> JoinCustom();
};

}  // namespace marma
