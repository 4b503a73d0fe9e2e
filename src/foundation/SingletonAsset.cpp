/*
 * Turns a file name into a path below the game's content folder and checks that it exists before a
 * loader opens it.
 */
#include "foundation/SingletonAsset.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace marma {

std::filesystem::path FindAsset(std::string_view file) {
  auto path = ContentPath("game") / file;
  if (!std::filesystem::exists(path)) {
    Log::Error("SingletonAsset: results length is 0 of {0}", file);
    throw std::runtime_error(fmt::format("The asset {0} is missing.", path.string()));
  }
  return path;
}

}  // namespace marma
