/*
 * Reads the outline colours from the "colorsDict" JSON field and gives access to their single
 * shared instance.
 */
#include "matchview/cards/ColorsSO.h"

#include "foundation/SingletonAsset.h"
#include "platform/core/JsonCodecs.h"

namespace marma {

void ColorsSO::Fields(JsonFields& field) {
  field("colorsDict", colorsDict);
}

ColorsSO& MasterManagerSO::MatchColorsSo() {
  return SingletonAsset<ColorsSO>::Instance();
}

}  // namespace marma
