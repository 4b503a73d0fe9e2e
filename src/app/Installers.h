#pragma once

#include "platform/core/Lifetime.h"

namespace marma::Project_Installer {

/// Makes what lives for the whole run, and connects the parts that cannot see each other. Each manager keeps its own
/// single instance; making them here means that a missing asset stops the start, not a match.
void InstallBindings(Lifetime& app);

}  // namespace marma::Project_Installer
