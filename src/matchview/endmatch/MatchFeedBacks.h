#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/WorldNode.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// Lights the two play zones: the own one while a card is dragged, and both in the scorer's colour at a goal.
class MatchFeedBacks : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(MatchFeedBacksBase)
  PART(PictureView, playerOutline)
  PART(PictureView, opponentOutline)
  SETTING(QColor, redColor)
  SETTING(QColor, blueColor)

 public:
  static inline Event<> OnRedGoalCelebration;
  static inline Event<> OnBlueGoalCelebration;

  using WorldNode::WorldNode;

  Task<> GoalCelebration(bool isMainPlayer);

 private:
  void OnEnabled() override;
  void EnablePlayOutline();
  void DisablePlayOutline();
};

}  // namespace marma
