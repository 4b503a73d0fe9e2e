#pragma once

#include <QStringList>

#include "platform/core/Task.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Label.h"
#include "shell/UILoadingBar.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Takes the game from the splash to the home scene, one start-up task after another. A task that keeps failing brings
/// up a popup whose button starts again from the first.
class BootLoader : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(UILoadingBar, loadingBar)
  PART(FadeGroup, splashScreenCanvas)
  PART(Label, loadingBarText)
  PART(Label, versionText)
  /// Each serves three tasks, gaining a full stop every time.
  SETTING(QStringList, tasksText)

 public:
  static constexpr int kTaskRetries = 3;
  static constexpr int kTextReuseCount = 3;

  using Node::Node;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  struct BootLoaderTask {
    std::function<Task<>()> task;
    std::string name;
    std::string loadingText;
  };

  void InitBootTasks();
  /// `work` may be a coroutine or finish at once.
  template <class Work>
  void AddTask(std::string taskName, Work work);
  std::string GenerateLoadingText(int index) const;

  Task<> StartLoadingTasks();
  Task<> ShowSplashScreen();
  Task<bool> ExecuteTask(BootLoaderTask task);
  void InitAndShowRestartPopup();

  std::vector<BootLoaderTask> _bootTasks;
  /// Cleared by the update check to stop the list.
  bool _loadingTasks = true;
  PopupHandle _bootRestartPopupRequest;
};

}  // namespace marma
