#pragma once

#include "platform/core/Task.h"
#include "platform/services/RemoteConfig.h"

/// The gateway to the remote configuration. Handing its values to their users is in `app/RemoteConfigs.h`.
namespace marma::RemoteConfigManager {

Task<> FetchRemoteSettings();
/// What the last fetch brought; empty before the first.
const RemoteConfig& AppConfig();

}  // namespace marma::RemoteConfigManager
