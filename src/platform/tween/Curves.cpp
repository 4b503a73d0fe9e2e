/*
 * Builds functions that map a time of 0 to 1 to a vector. The swinging curves and the spline first
 * lay out points with a rising list of marks; the returned function asks Locate which piece it is
 * in and how far along, then interpolates there. Layout and random draws happen while building, so
 * a finished curve gives the same value each time it is called with the same time.
 */
#include "platform/tween/Curves.h"

#include "platform/core/Random.h"

namespace marma::Curves {
namespace {

constexpr int kSubdivisions = 10;

struct Place {
  std::size_t segment;
  float along;
};

/// Where a value lies among rising marks.
Place Locate(const std::vector<float>& marks, float value) {
  // Leaving out the first and last mark keeps segment + 1 in range even when an overshooting ease
  // gives a value outside the marks. For marks 0, 1, 3, 6 the value 2 gives segment 1, along 0.5.
  const std::size_t segment = std::upper_bound(marks.begin() + 1, marks.end() - 1, value) - marks.begin() - 1;
  const float span = marks[segment + 1] - marks[segment];
  return {segment, span > 0 ? (value - marks[segment]) / span : 1};
}

/// Swings from rest through each offset and back, every swing smaller and slower than the last.
Curve<Vec3> Swings(Vec3 rest, int vibrato, Seconds duration, Ease ease, auto offset) {
  const int count = std::max(2, static_cast<int>(vibrato * duration.count()));
  std::vector<Vec3> points{rest};
  std::vector<float> times{0};
  // Swing i lasts i + 1 units. Five swings give the marks 0, 1, 3, 6, 10, 15 and offsets scaled by
  // 1, 0.8, 0.6 and 0.4, with the fifth going back to rest.
  for (int i = 0; i < count; ++i) {
    points.push_back(i + 1 < count ? rest + offset(i) * (1 - static_cast<float>(i) / count) : rest);
    times.push_back(times.back() + i + 1);
  }
  return [=](float time) {
    const auto [swing, along] = Locate(times, time * times.back());
    return Lerp(points[swing], points[swing + 1], Evaluate(ease, along));
  };
}

Vec3 CatmullRom(const std::vector<Vec3>& points, std::size_t segment, float t) {
  const auto b = points[segment];
  const auto c = points[segment + 1];
  // At either end the missing neighbour is extended from the segment itself, so two points alone
  // give a straight line.
  const auto a = segment > 0 ? points[segment - 1] : b * 2 - c;
  const auto d = segment + 2 < points.size() ? points[segment + 2] : c * 2 - b;
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (d - a + (b - c) * 3) * t) * t) * (t / 2);
}

}  // namespace

Curve<Vec3> Around(Vec3 rest, const Punch& punch, Seconds duration, Ease ease) {
  return Swings(rest, punch.vibrato, duration, ease,
                [&](int swing) { return punch.strength * (swing % 2 == 0 ? 1 : -punch.elasticity); });
}

Curve<Vec3> Around(Vec3 rest, const Shake& shake, Seconds duration, Ease ease) {
  auto& random = Random::Shared();
  float heading = random.Range(0.f, 360.f);
  return Swings(rest, shake.vibrato, duration, ease, [&](int) {
    heading += 180 + random.Range(-shake.randomness, shake.randomness);
    const float tilt = random.Range(-shake.randomness, shake.randomness);
    return shake.strength * (Quaternion::Euler({0, tilt, heading}) * Vec3{1, 0, 0});
  });
}

Curve<Vec3> Through(std::vector<Vec3> points, Ease ease) {
  // A lone point is doubled to make a segment. Its length is zero, which Locate answers with 1
  // instead of dividing by it.
  if (points.size() < 2) points.push_back(points.back());
  std::vector<float> distances{0};
  auto previous = points.front();
  for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
    for (int i = 1; i <= kSubdivisions; ++i) {
      const auto point = CatmullRom(points, segment, static_cast<float>(i) / kSubdivisions);
      distances.push_back(distances.back() + (point - previous).Length());
      previous = point;
    }
  }
  return [=](float time) {
    if (time >= 1) return points.back();
    const auto [piece, along] = Locate(distances, Evaluate(ease, time) * distances.back());
    // Ten pieces make a segment, so piece 13 with along 0.5 means segment 1 at t = 0.35.
    return CatmullRom(points, piece / kSubdivisions, (piece % kSubdivisions + along) / kSubdivisions);
  };
}

Curve<Vec3> Hops(Vec3 from, Vec3 to, float height, int count, Ease ease) {
  return [=](float time) {
    const float progress = Evaluate(ease, time);
    // With two hops, progress 0.25 gives hop 0.5, where 4 * hop * (1 - hop) peaks at 1.
    const float hop = progress * count - std::floor(progress * count);
    return Lerp(from, to, progress) + Vec3{0, height * 4 * hop * (1 - hop), 0};
  };
}

}  // namespace marma::Curves
