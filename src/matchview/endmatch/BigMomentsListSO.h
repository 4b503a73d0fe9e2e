#pragma once

#include <string>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"
#include "platform/core/Paths.h"

namespace marma {

/// Keys the cinematics, and is the number that analytics receives.
MARMA_ENUM(eBigMomentName, Remontada, Plus90, Boom);

/// One half of what crashes onto the pitch: a picture, words, or the words under the picture.
struct BigMomentHalf {
  Picture sprite;
  std::string text;

  void Fields(JsonFields& field);
};

struct BigMomentItem {
  BigMomentHalf firstSyllable;
  BigMomentHalf secondSyllable;

  void Fields(JsonFields& field);
};

/// How the big moments look.
struct BigMomentsListSO {
  static constexpr std::string_view kFile = "big-moments.json";

  SerializableDictionary<eBigMomentName, BigMomentItem> bigMomentsDict;
  Color mainPlayerColor;
  Color oppPlayerColor;

  Color ColorOf(bool isMainPlayer) const { return isMainPlayer ? mainPlayerColor : oppPlayerColor; }
  void Fields(JsonFields& field);
};

}  // namespace marma
