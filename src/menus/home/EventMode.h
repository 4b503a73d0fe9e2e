#pragma once

#include "economy/leaderboards/LeaderboardControls.h"
#include "economy/play/PlayNow.h"
#include "shell/navigation/UIContainers.h"
#include "shell/navigation/UINavigationButton.h"

namespace marma {

/// Leads to an event's screen, and shows only while the server lists that event.
class EventButton : public UINavigationButton {
  Q_OBJECT
  QML_ELEMENT
  /// The event's match configuration.
  SETTING(QString, eventKey)
  /// What is shown or hidden; the first child unless given.
  OPTIONAL_PART(Node, face)

 public:
  void NavigateTo() override;

 private:
  void OnEnabled() override;
};

/// An event's own play button and leaderboards.
class EventSubScreen : public UISubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(EventSubScreenBase)
  PART(PlayNow, playNowButton)
  PART(LeaderboardOpener, leaderboardOpener)

 public:
  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;

 private:
  void InitLeaderboardOpener(const std::string& eventKey);
};

}  // namespace marma
