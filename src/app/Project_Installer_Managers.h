#pragma once

#include <concepts>

#include "foundation/SoundManager.h"
#include "matchview/cards/CardFactory.h"
#include "platform/core/Log.h"

namespace marma::Project_Installer_Managers {

/// The run's one manager of this type, made on the first request; null, with an error in the log, for any other type.
/// `ScreenManager` and `ControlsManager` are plain functions, so there is nothing of theirs to ask for.
template <class T>
T* GetManager() {
  if constexpr (std::same_as<T, CardFactory> || std::same_as<T, SoundManager>) {
    return &T::Instance();
  } else {
    Log::Error("Manager Not Found");
    return nullptr;
  }
}

}  // namespace marma::Project_Installer_Managers
