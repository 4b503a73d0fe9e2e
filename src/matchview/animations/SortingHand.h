#pragma once

#include <array>

#include "matchview/cards/GameActionCardBehaviour.h"
#include "platform/core/Task.h"

namespace marma {

/// The three control points of the curve that a hand lies on.
using HandCurve = std::array<Vec3, 3>;

/// Lays a hand out as a fan: the own one large and face up, the opponent's smaller and face down.
class SortingHand : public Node {
  Q_OBJECT
  QML_ELEMENT
  /// The size of hand at which the cards are smallest.
  SETTING(int, maxNumberOfCards)
  SETTING(float, minScaleFactor)
  SETTING(float, maxScaleFactor)
  TUNING(float, dampingOppFactor, 0.7f)
  SETTING(float, xSpacingAmount)
  SETTING(float, zSpacing)

 public:
  /// Where on the curve the first and the last card lie.
  struct Range {
    float first;
    float last;
  };

  using Node::Node;

  /// Waits for a lone card to arrive, but not for several.
  Task<> SortHand(CardViews hand, HandCurve controlPoints, bool isMainPlayer);

  static Vec3 CalculateQuadraticBezierPoint(float t, const HandCurve& controlPoints);
  /// In degrees.
  static float GetRotationAtT(float t, const HandCurve& controlPoints);
  Range GetParamRange(float scale, int count, const HandCurve& controlPoints) const;
  static float GetStep(Range range, int count) { return (range.last - range.first) / (count - 1); }
  float GetCardScale(int currentCount, float minScale, float maxScale) const;
};

}  // namespace marma
