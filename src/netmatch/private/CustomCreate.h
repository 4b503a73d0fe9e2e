#pragma once

#include "netmatch/private/CustomScreen.h"
#include "platform/ui/Button.h"

namespace marma {

/// Hosts a private match, and shows the code to pass on to a friend.
class CustomCreate : public CustomScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CustomCreateBase)
  PART(Label, generatedCode)
  PART(Button, copyCodeButton)
  PART(Button, shareCodeButton)
  PART(Button, createButton)
  PART(Button, deckButton)
  SETTING(QString, waitingMessage)
  SETTING(QString, startingMessage)
  SETTING(QString, subjectMessage)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void ResetElement() override;
  void MatchmakingOnMatchStartingOnServer() override { ShowStatus(_startingMessage, Good()); }

  Task<> CreateCustom();
  void ShowButtons(bool hasCode);
  void CopyCode();
  void ShareCode();
};

}  // namespace marma
