/*
 * Serves the sound table from the shared asset, which is loaded on first use.
 */
#include "foundation/SoundClipsSO.h"

#include "foundation/MasterManagerSO.h"
#include "foundation/SingletonAsset.h"

namespace marma {

SoundClipsSO& MasterManagerSO::soundClipsSO() {
  return SingletonAsset<SoundClipsSO>::Instance();
}

}  // namespace marma
