#pragma once

#include "foundation/RemoteConfigManager.h"

namespace marma::RemoteConfigManager {

/// Hands the fetched values to their users: the predefined decks, the prices and the match configurations, in that
/// order. Throws at the first that is missing or unreadable.
void DeserializeRemoteConfigs();
Task<> FetchRemoteSettings(bool deserializeConfigs);

}  // namespace marma::RemoteConfigManager
