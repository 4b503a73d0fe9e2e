/*
 * Ties the settings for the look of the big moments to their JSON keys and hands out the loaded
 * list; a key changed here must change in the asset as well.
 */
#include "matchview/endmatch/BigMomentsListSO.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void BigMomentHalf::Fields(JsonFields& field) {
  field("sprite", sprite);
  field("text", text);
}

void BigMomentItem::Fields(JsonFields& field) {
  field("firstSyllable", firstSyllable);
  field("secondSyllable", secondSyllable);
}

void BigMomentsListSO::Fields(JsonFields& field) {
  field("bigMomentsDict", bigMomentsDict);
  field("mainPlayerColor", mainPlayerColor);
  field("oppPlayerColor", oppPlayerColor);
}

BigMomentsListSO& MasterManagerSO::BigMomentsDict() {
  return SingletonAsset<BigMomentsListSO>::Instance();
}

}  // namespace marma
