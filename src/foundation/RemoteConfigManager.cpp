/*
 * Forwards fetching and reading to the same remote configuration service, and keeps no copy
 * itself.
 */
#include "foundation/RemoteConfigManager.h"

#include "platform/services/Services.h"

namespace marma::RemoteConfigManager {

Task<> FetchRemoteSettings() {
  return Services::Get().remoteConfig.Fetch();
}

const RemoteConfig& AppConfig() {
  return Services::Get().remoteConfig.AppConfig();
}

}  // namespace marma::RemoteConfigManager
