/*
 * Spreads a hand along a quadratic curve, centred on its middle. The number of cards sets their
 * scale, the scale and spacing set how much of the curve they cover, and each card then takes a
 * position and a tilt from its parameter t.
 */
#include "matchview/animations/SortingHand.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr Seconds kSortTime = 300ms;

Sequence Lay(GameActionCardBehaviour& card, Vec3 position, float scale, float tilt, bool faceUp) {
  // A card turned half round shows its tilt mirrored, so the face-down angle is negated to follow
  // the curve.
  return Sequence(card)
      .Join(Tween::Move(card, position).For(kSortTime))
      .Join(Tween::Scale(card, scale).For(kSortTime))
      .Join(Tween::Rotate(card, faceUp ? Vec3{0, 0, tilt} : Vec3{0, -180, -tilt}).For(kSortTime));
}

}  // namespace

Task<> SortingHand::SortHand(CardViews hand, HandCurve controlPoints, bool isMainPlayer) {
  const int count = static_cast<int>(hand.size());
  if (count == 0) return {};
  const float damping = isMainPlayer ? 1 : _dampingOppFactor;
  const float scale = GetCardScale(count, _minScaleFactor * damping, _maxScaleFactor * damping);
  // Handled apart because GetStep divides by count - 1.
  if (count == 1)
    return Lay(*hand[0], CalculateQuadraticBezierPoint(0.5f, controlPoints), scale, 0, isMainPlayer).Wait();

  const Range range = GetParamRange(scale, count, controlPoints);
  const float step = GetStep(range, count);
  Log::Debug("Scale : {0}  --- Range: ({1}, {2})  ---  StepSize: {3}  --- Count: {4}", scale, range.first, range.last,
             step, count);
  for (int i = 0; i < count; ++i) {
    const float t = range.first + i * step;
    // Each later card lies _zSpacing lower in z, which keeps overlapping cards in order.
    const Vec3 position = CalculateQuadraticBezierPoint(t, controlPoints) - Vec3{0, 0, i * _zSpacing};
    Lay(*hand[i], position, scale, GetRotationAtT(t, controlPoints), isMainPlayer);
  }
  return {};
}

Vec3 SortingHand::CalculateQuadraticBezierPoint(float t, const HandCurve& controlPoints) {
  const auto& [start, middle, end] = controlPoints;
  return Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t);
}

float SortingHand::GetRotationAtT(float t, const HandCurve& controlPoints) {
  const auto& [start, middle, end] = controlPoints;
  // This is half the curve's derivative. The factor does not change the angle.
  const Vec3 tangent = Lerp(middle - start, end - middle, t);
  return std::atan2(tangent.y, tangent.x) / kRadiansPerDegree;
}

SortingHand::Range SortingHand::GetParamRange(float scale, int count, const HandCurve& controlPoints) const {
  if (count == 1) return {0.5f, 0.5f};
  // With scale 1, five cards and spacing 0.5 the span is 7. On a curve 14 wide, half is 0.25 and
  // the cards run from 0.25 to 0.75.
  const float span = scale * count + _xSpacingAmount * (count - 1);
  const float half = span / (controlPoints[2].x - controlPoints[0].x) / 2;
  return {0.5f - half, 0.5f + half};
}

float SortingHand::GetCardScale(int currentCount, float minScale, float maxScale) const {
  if (currentCount == 0) return 0;
  if (currentCount == 1) return maxScale;
  // With factors from 1 to 2 and a limit of 10, five cards get 1.5. Beyond the limit the scale
  // stays at the minimum.
  return std::clamp(Lerp(maxScale, minScale, static_cast<float>(currentCount) / _maxNumberOfCards), minScale, maxScale);
}

}  // namespace marma
