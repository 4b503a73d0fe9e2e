#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <cstdint>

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

  /// A placement with a stamp that changes whenever the placement may have; 0 stands for none above.
  struct Placed {
    WorldPlacement placement;
    std::uint64_t stamp = 0;
  };
  /// What PlacementUnder gives, worked out again only when its local pose or `above` has changed since the last call,
  /// as a walk of the board meets each node once a frame and most stand still.
  const Placed& PlacedUnder(const Placed* above);
  /// A stamp that no placement has had before.
  static std::uint64_t NewStamp();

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
  /// What PlacedUnder last gave, and what it gave it from.
  Placed _placed;
  std::uint64_t _placedAbove = ~std::uint64_t{0};
  Vec3 _placedPosition{};
  Vec3 _placedRotation{};
  Vec3 _placedScale{};
};

}  // namespace marma
