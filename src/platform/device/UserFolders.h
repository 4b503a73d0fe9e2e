#pragma once

#include <filesystem>

/// The game's own folders on this device; they may not exist yet. They follow the XDG variables, which is how a second
/// window or a test gets a profile of its own.
namespace marma::UserFolders {

/// Preferences, the session token and other things that the game writes.
std::filesystem::path Data();
/// Settings that the device's owner writes.
std::filesystem::path Config();

}  // namespace marma::UserFolders
