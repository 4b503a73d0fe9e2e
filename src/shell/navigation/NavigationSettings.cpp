/*
 * Binds the settings to their JSON names, the ease with the ByName option, and hands out the one
 * instance that SingletonAsset keeps.
 */
#include "shell/navigation/NavigationSettings.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void NavigationSettings::Fields(JsonFields& field) {
  field("mainScreensFadeDuration", mainScreensFadeDuration);
  field("subScreensFadeDuration", subScreensFadeDuration);
  field("panelBaseAnimationDuration", panelBaseAnimationDuration);
  field("panelEaseType", panelEaseType, JsonFields::ByName);
}

NavigationSettings& MasterManagerSO::navSettings() {
  return SingletonAsset<NavigationSettings>::Instance();
}

}  // namespace marma
