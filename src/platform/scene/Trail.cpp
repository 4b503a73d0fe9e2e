/*
 * Remembers where the node has been and draws that way as a tapering strip. OnLateUpdate ages the
 * points and adds new ones in world space. Project maps them through the camera into joints and
 * hands these to the Ribbon, which turns each joint into two vertices when Qt next asks it for its
 * paint node. As the points stay in the world, the strip is worked out afresh for each Project and
 * follows a moving camera.
 */
#include "platform/scene/Trail.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/scene/Camera.h"

namespace marma {

/// Draws a strip of coloured triangles along a line.
class Ribbon : public QQuickItem {
 public:
  struct Joint {
    QVector2D centre;
    float halfWidth;
    QVector4D colour;
  };

  explicit Ribbon(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

  void Show(std::vector<Joint> joints) {
    _joints = std::move(joints);
    update();
  }

 protected:
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
    auto* node = previous ? static_cast<QSGGeometryNode*>(previous) : MakeNode();
    node->geometry()->allocate(static_cast<int>(_joints.size()) * 2);
    QSGGeometry::ColoredPoint2D* vertex = node->geometry()->vertexDataAsColoredPoint2D();
    for (size_t i = 0; i < _joints.size(); ++i) {
      const Joint& joint = _joints[i];
      // The direction runs from the joint before to the joint after, clamped at both ends: of
      // three joints, the middle one takes 2 minus 0 and the first 1 minus 0. A lone joint gives a
      // zero vector, which stays zero when normalized, so nothing is visible.
      const QVector2D along = _joints[std::min(i + 1, _joints.size() - 1)].centre - _joints[i > 0 ? i - 1 : 0].centre;
      const QVector2D across = QVector2D(-along.y(), along.x()).normalized() * joint.halfWidth;
      const float alpha = joint.colour.w() * 255;
      // The vertex colour material expects premultiplied colours: white at alpha 0.5 is stored as
      // 127 in all four bytes.
      const auto premultiplied = [&](int channel) { return static_cast<uchar>(joint.colour[channel] * alpha); };
      for (const QVector2D edge : {joint.centre + across, joint.centre - across}) {
        (vertex++)->set(edge.x(), edge.y(), premultiplied(0), premultiplied(1), premultiplied(2),
                        static_cast<uchar>(alpha));
      }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
  }

 private:
  static QSGGeometryNode* MakeNode() {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
  }

  std::vector<Joint> _joints;
};

Trail::Trail(QQuickItem* parent) : Flat(parent), _ribbon(new Ribbon(Flat::Body())) {}

void Trail::SetColors(Color start, Color end) {
  _startColor = ToQt(start);
  _endColor = ToQt(end);
}

void Trail::OnLateUpdate() {
  // Ageing comes before adding, so a new point starts at age 0. The oldest points are at the back,
  // so dropping can stop at the first one still young enough.
  for (Point& point : _way) point.age += Clock::Delta().count();
  while (!_way.empty() && _way.back().age > _time) _way.pop_back();
  const QVector3D position = ToQt(Position());
  if (_way.empty() || _way.front().position != position) _way.push_front({position});
}

bool Trail::Project(const Sight& sight, const Placed&) {
  const auto channels = [](const QColor& c) { return QVector4D(c.redF(), c.greenF(), c.blueF(), c.alphaF()); };
  std::vector<Ribbon::Joint> joints;
  for (const Point& point : _way) {
    const QVector4D seen = sight.projection.map(QVector4D(point.position, 1));
    // At or behind the eye the division by w would blow up or flip the point, so it is left out
    // and its neighbours are joined directly.
    if (seen.w() < Camera::kNearestSeen) continue;
    // With a time of 0.3 and a thickness of 0.4, a point aged 0.15 is half faded: its half width
    // is 0.1 world units before the perspective scale.
    const auto faded = static_cast<float>(point.age / _time);
    joints.push_back({.centre = seen.toVector2DAffine(),
                      .halfWidth = _thickness / 2 * (1 - faded) * sight.camera.FocalLength() / seen.w(),
                      .colour = channels(_startColor) * (1 - faded) + channels(_endColor) * faded});
  }
  _ribbon->Show(std::move(joints));
  // True even without joints, as false would make the world's walk hide the surface and pass over
  // the children.
  return true;
}

}  // namespace marma
