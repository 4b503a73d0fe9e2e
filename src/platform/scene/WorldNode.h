#pragma once

#include <QMatrix4x4>
#include <QQuaternion>

#include "platform/scene/Node.h"

namespace marma {

/// Where a world node stands: what `WorldMatrix`, `Orientation` and `Position` give.
struct WorldPlacement {
  QMatrix4x4 matrix;
  QQuaternion orientation;
  Vec3 position;
};

/// A place on the board: x to the right, y up and z away from the camera, in world units. Its pose is
/// `localPosition`, `localRotation` and `localScale`; Qt's `x`, `y` and anchors mean nothing to it.
class WorldNode : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder)
  /// All below the node is drawn as one thing, as a card is: among themselves by order, then as listed.
  Q_PROPERTY(bool sortingGroup MEMBER _isSortingGroup)

 public:
  using Node::Node;

  Vec3 Position() const override;
  void SetPosition(Vec3 position) override;
  Vec3 Rotation() const override;
  void SetRotation(Vec3 degrees) override;
  /// The product of the local scales from the top down.
  Vec3 WorldScale() const;

  Vec3 ToWorld(Vec3 localPoint) const;
  /// Along an axis whose scale is 0, every point is at 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  QMatrix4x4 WorldMatrix() const;
  QQuaternion Orientation() const;
  /// Its placement, from that of the nearest world node above it (null if there is none), with no climb up the tree:
  /// for a walk from the top that meets every node.
  WorldPlacement PlacementUnder(const WorldPlacement* above) const;

  /// A higher order is drawn over a lower one whatever their depths; within one order, the nearer thing is on top.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool IsSortingGroup() const { return _isSortingGroup; }

 protected:
  void ApplyPose() override {}
  void MoveKeepingPose(QQuickItem* holder) override;

 private:
  const WorldNode* Above() const;
  void ApplyLocalPose(QMatrix4x4& matrix, const QQuaternion& turn) const;
  QQuaternion OrientationAbove() const;

  int _sortingOrder = 0;
  bool _isSortingGroup = false;
};

}  // namespace marma
