#pragma once

#include "economy/rewards/ObjectivesView.h"
#include "platform/core/Task.h"
#include "platform/scene/Node.h"

// What happens every time the home scene starts: after start-up, and again after each match.
namespace marma {

/// Has the server set a new player up, then opens the first-run profile or the home screen. On the way it settles a
/// match that the server could not be reached for when it ended.
class PlayerDataChecker : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

 protected:
  void OnStarted() override;

 private:
  Task<> GetPlayerDataFromCloudSave();
  Task<> GetValidationKeys();
  Task<> CheckInitPlayerVersion();

  std::int64_t _initPlayerVersion = 0;
  bool _starterBundleClaimed = false;
};

/// Enters the player in the leaderboards, once on each device.
class FirstLogInInitializer : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

 protected:
  void OnStarted() override;
};

/// Does what is due whenever the home screen opens.
class HomeLoader : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(ObjectivesView, objectivesView)

 public:
  using Node::Node;

 protected:
  void OnEnabled() override;

 private:
  void UIManagerOnScreenOpened(const std::string& screenName);
  Task<> LoadObjectives();
};

}  // namespace marma
