/*
 * Works out where a node stands on the board by chaining local poses up through the world nodes
 * above it. Only the local pose is stored as the truth: world getters climb to the top on every
 * call, and world setters convert into the frame of the node above first. A walk from the top
 * avoids that climb by handing each node its parent's placement, and PlacedUnder reuses the last
 * result while stamps and local pose are unchanged.
 */
#include "platform/scene/WorldNode.h"

namespace marma {
namespace {

QQuaternion FromDegrees(Vec3 degrees) {
  return QQuaternion::fromEulerAngles(ToQt(degrees));
}

/// Divides axis by axis, and takes `fallback` along an axis that has been flattened.
QVector3D Unscale(QVector3D value, QVector3D scale, QVector3D fallback) {
  // Dividing (6, 5, 3) by a scale of (2, 0, 1) gives (3, fallback y, 3).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : fallback[axis];
  return value;
}

}  // namespace

const WorldNode* WorldNode::Above() const {
  const Node* parent = Parent();
  return parent ? parent->FindInParents<WorldNode>() : nullptr;
}

QQuaternion WorldNode::OrientationAbove() const {
  const WorldNode* above = Above();
  return above ? above->Orientation() : QQuaternion();
}

QQuaternion WorldNode::Orientation() const {
  return OrientationAbove() * FromDegrees(LocalRotation());
}

// Each call multiplies on the right, so a point is scaled first, then turned, then moved. With
// position 1, scale 2 and no turn, local x = 3 lands on 7.
void WorldNode::ApplyLocalPose(QMatrix4x4& matrix, const QQuaternion& turn) const {
  matrix.translate(ToQt(LocalPosition()));
  matrix.rotate(turn);
  matrix.scale(ToQt(LocalScale()));
}

QMatrix4x4 WorldNode::WorldMatrix() const {
  const WorldNode* above = Above();
  QMatrix4x4 matrix = above ? above->WorldMatrix() : QMatrix4x4();
  ApplyLocalPose(matrix, FromDegrees(LocalRotation()));
  return matrix;
}

WorldPlacement WorldNode::PlacementUnder(const WorldPlacement* above) const {
  // The same steps as WorldMatrix, Orientation and Position take, so that the figures agree to the last bit.
  const QQuaternion turn = FromDegrees(LocalRotation());
  WorldPlacement placement{.matrix = above ? above->matrix : QMatrix4x4(),
                           .orientation = (above ? above->orientation : QQuaternion()) * turn,
                           .position = above ? FromQt(above->matrix.map(ToQt(LocalPosition()))) : LocalPosition()};
  ApplyLocalPose(placement.matrix, turn);
  return placement;
}

const WorldNode::Placed& WorldNode::PlacedUnder(const Placed* above) {
  const std::uint64_t aboveStamp = above ? above->stamp : 0;
  // A recomputed parent gets a new stamp, so its change reaches the children even if their own
  // pose stood still. The initial `_placedAbove` is all ones, which differs from 0, so the first
  // call of a top node computes too.
  if (aboveStamp != _placedAbove || LocalPosition() != _placedPosition || LocalRotation() != _placedRotation ||
      LocalScale() != _placedScale) {
    _placed = {PlacementUnder(above ? &above->placement : nullptr), NewStamp()};
    _placedAbove = aboveStamp;
    _placedPosition = LocalPosition();
    _placedRotation = LocalRotation();
    _placedScale = LocalScale();
  }
  return _placed;
}

std::uint64_t WorldNode::NewStamp() {
  // Counting starts at 1, which keeps 0 free for "none above".
  static std::uint64_t last = 0;
  return ++last;
}

Vec3 WorldNode::ToWorld(Vec3 localPoint) const {
  return FromQt(WorldMatrix().map(ToQt(localPoint)));
}

// Undoes the poses from the top down, each in reverse: subtract the position, turn back, divide by
// the scale. With position 1 and scale 2, x = 7 comes back as 3.
Vec3 WorldNode::ToLocal(Vec3 worldPoint) const {
  const WorldNode* above = Above();
  const QVector3D offset = ToQt((above ? above->ToLocal(worldPoint) : worldPoint) - LocalPosition());
  return FromQt(Unscale(FromDegrees(LocalRotation()).conjugated() * offset, ToQt(LocalScale()), {}));
}

Vec3 WorldNode::Position() const {
  const WorldNode* above = Above();
  return above ? above->ToWorld(LocalPosition()) : LocalPosition();
}

void WorldNode::SetPosition(Vec3 position) {
  const WorldNode* above = Above();
  SetLocalPosition(above ? above->ToLocal(position) : position);
}

// Under parents that are not turned, angles pass through untouched: exact, and with their whole turns.
Vec3 WorldNode::Rotation() const {
  // A local turn of 720 degrees reads as 720 here, while the way through a quaternion would lose
  // the whole turns.
  return OrientationAbove().isIdentity() ? LocalRotation() : FromQt(Orientation().toEulerAngles());
}

void WorldNode::SetRotation(Vec3 degrees) {
  const QQuaternion above = OrientationAbove();
  // Orientation is above * local, so the local turn is the inverse of above times the wanted one;
  // for a unit quaternion the conjugate is that inverse.
  SetLocalRotation(above.isIdentity() ? degrees : FromQt((above.conjugated() * FromDegrees(degrees)).toEulerAngles()));
}

Vec3 WorldNode::WorldScale() const {
  const WorldNode* above = Above();
  return above ? FromQt(ToQt(above->WorldScale()) * ToQt(LocalScale())) : LocalScale();
}

void WorldNode::MoveKeepingPose(QQuickItem* holder) {
  // Must be read before the move, since it depends on which node is above.
  const QVector3D scale = ToQt(WorldScale());
  Node::MoveKeepingPose(holder);
  const WorldNode* above = Above();
  // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent is flattened
  // to 0, the local scale stays as it is.
  SetLocalScale(FromQt(above ? Unscale(scale, ToQt(above->WorldScale()), ToQt(LocalScale())) : scale));
}

}  // namespace marma
