#pragma once

#include "matchview/tutorial/TutorialConfigList.h"
#include "platform/device/Preferences.h"

/// What the device of a player who has been here before remembers.
namespace marma::testing::veteran {

inline void SkipFirstRun() {
  Preferences::SetInt("DataSaved", 1);
  const auto& tutorials = MasterManagerSO::TutorialConfigList();
  tutorials.CompleteTutorial(tutorials.tutorialMatches - 1);
}

inline void PutOffTheObjectives() {
  Preferences::SetFloat("LastDayObjectivesShow", std::numeric_limits<float>::max());
}

}  // namespace marma::testing::veteran
