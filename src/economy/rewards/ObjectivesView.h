#pragma once

#include <QQmlComponent>

#include "economy/records/Objectives.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Slider.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

class ObjectivesView;

/// One objective: its progress, then the button that claims its gift, then a tick.
class ObjectiveCardView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ObjectiveCardViewBase)
  PART(Label, objectiveTitle)
  PART(Label, giftValue)
  PART(Label, progressValue)
  PART(PictureView, panel)
  PART(PictureView, giftIcon)
  PART(Slider, progressBar)
  PART(PictureView, completedIcon)
  PART(PictureView, targetValueBadge)
  PART(Button, claimButton)
  SETTING(QString, badgeInProgress)
  SETTING(QString, badgeCompleted)
  TUNING(QString, enabledColorValue, "#FFFFFF")
  TUNING(QString, disabledColorValue, "#4D4D4D")

 public:
  void Init(ObjectivesView& view, const Objective& objective);

 private:
  void OnCreated() override;

  void UpdateCardObjective(const Objective& objective);
  void ChangeObjectiveCondition(const Objective& objective);
  Task<> ClaimGiftAction();

  ObjectivesView* _objectivesView = nullptr;
  Objective _currentObjective;
  bool _isClaimingInProgress = false;
};

/// A heading between objectives.
class ObjectivesTitleView : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(const std::string& title) { Find<Label>()->SetText(title); }
};

/// The panel of today's and this week's objectives.
class ObjectivesView : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(ObjectivesViewBase)
  PART(QQmlComponent, objectiveCardTemplate)
  PART(Node, dailyPage)
  PART(Node, weeklyPage)

 public:
  Task<> Open(NavigationArgs args) override;

  /// Whether the panel should open by itself: once a day, and whenever a gift is waiting.
  Task<bool> CheckIfNeedToShow();
  void InitObjectives(const ObjectiveContainer& objectives);
  void ShowObjectivesPanel(const ObjectiveContainer& objectives) { InitObjectives(objectives); }

 private:
  Task<> GetObjectives();
  void InitPage(Node& page, const ObjectiveSet& set);

  ObjectiveContainer _activeObjectives;
};

}  // namespace marma
