/*
 * Builds the game's folder paths from the environment and creates nothing on disk.
 */
#include "platform/device/UserFolders.h"

#include <cstdlib>

namespace marma::UserFolders {
namespace {

std::filesystem::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// With XDG_DATA_HOME unset, empty or relative, HOME=/home/player gives
// /home/player/.local/share/marma.
std::filesystem::path Folder(const char* variable, const char* belowHome) {
  const auto chosen = Variable(variable);
  return (chosen.is_absolute() ? chosen : Variable("HOME") / belowHome) / "marma";
}

}  // namespace

std::filesystem::path Data() {
  return Folder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Config() {
  return Folder("XDG_CONFIG_HOME", ".config");
}

}  // namespace marma::UserFolders
