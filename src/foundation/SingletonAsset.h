#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace marma {

/// The path of a file of `content/game/`. A missing one is logged, and is an error.
std::filesystem::path FindAsset(std::string_view file);

/// The one instance of a configuration asset: a JSON record that names its file in `content/game/` as `kFile`, and may
/// have an `OnLoaded()` that builds its look-ups. It is read on first use and kept for the run.
template <class T>
class SingletonAsset {
 public:
  static T& Instance() {
    std::optional<T>& instance = PerRun<SingletonAsset>()._instance;
    if (!instance) instance = Load(FindAsset(T::kFile));
    return *instance;
  }

  /// A copy of one's own, for a program that does not run the game.
  static T Load(const std::filesystem::path& path) {
    auto asset = LoadJson<T>(path);
    if constexpr (requires { asset.OnLoaded(); }) asset.OnLoaded();
    return asset;
  }

 private:
  std::optional<T> _instance;
};

}  // namespace marma
