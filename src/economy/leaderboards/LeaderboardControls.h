#pragma once

#include <set>

#include "economy/leaderboards/LeaderboardDataSo.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Toggle.h"

namespace marma {

/// The tab of one leaderboard.
class LeaderboardTab : public Toggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(LeaderboardTabBase)
  PART(PictureView, icon)
  PART(Label, tabText)

 public:
  /// The action replaces any earlier one.
  void Init(const LeaderboardTabData& data, std::function<void(bool)> toggleAction);
};

/// Gives the tabs below it a leaderboard each.
class LeaderboardTabsController : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  Event<const std::string&> TabsChanged;

  void Init(const std::vector<std::string>& leaderboardIds, const std::set<std::string>& lockedIds);
};

/// Counts down to the end of the season, in its largest unit.
class LeaderboardTimer : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Label, timerText)

 public:
  void SetTimer(Seconds remaining) { _countdown = UpdateTimer(remaining); }
  void SetDummyTimer() { SetTimer(1h + 4min); }

 private:
  void OnDisabled() override { _countdown.Cancel(); }
  Task<> UpdateTimer(Seconds remaining);

  Task<> _countdown;
};

/// Dresses the screen's frame and header.
class LeaderboardVisualsController : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(PictureView, frame)
  PART(Label, headerText)
  PART(ColumnGroup, layoutGroup)
  PART(Node, imagesParent)

 public:
  void Init(const MainLeaderboardVisuals& visuals);
};

/// Makes a button open the leaderboard screen on a set of leaderboards.
class LeaderboardOpener : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Button, myButton)
  /// The name of an `eLeaderboardType`.
  TUNING(QString, type, "Normal")
  TUNING(QStringList, leaderboardIds, {})
  SETTING(QString, targetInfoPanel)

 public:
  void SetLeaderboardIds(const std::vector<std::string>& ids);
  void OpenLeaderboard();

 private:
  void OnCreated() override { _myButton->Clicked.Subscribe(*this, &LeaderboardOpener::OpenLeaderboard); }
};

}  // namespace marma
