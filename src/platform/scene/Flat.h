#pragma once

#include <QQmlListProperty>
#include <optional>

#include "platform/scene/WorldNode.h"

namespace marma {

class Camera;
class ProjectedTransform;

/// What a camera sees, worked out once for a whole walk of the world.
struct Sight {
  const Camera& camera;
  QMatrix4x4 projection;
  /// The camera's position.
  Vec3 eye;
  /// Changes whenever the projection or the eye does, as WorldNode::Placed's stamp does.
  std::uint64_t stamp = 0;
};

/// A rectangle on the board, centred on its position, that carries ordinary items: labels, pictures, layouts.
/// `width` and `height` are the pixels that they are laid out in; `pixelsPerUnit` says how large that is in the world.
class Flat : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
  Q_PROPERTY(float pixelsPerUnit MEMBER _pixelsPerUnit)
  Q_PROPERTY(Side side MEMBER _side)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  /// From where it can be seen. A `Back` reads the right way round when its node is turned over.
  enum class Side { Both, Front, Back };
  Q_ENUM(Side)

  explicit Flat(QQuickItem* parent = nullptr);

  QQuickItem* Body() override { return _surface; }
  /// Its width and height in world units.
  Vec2 WorldSize() const;
  /// Whether its front is seen from `eye`, with the flat at `placement`.
  static bool IsFacing(Vec3 eye, const WorldPlacement& placement);

  /// Puts the content where the camera sees it, with the flat where `placed` says; false if the camera does not see
  /// it. Worked out again only when the sight, the placement or the flat's size or side has changed.
  virtual bool Project(const Sight& sight, const Placed& placed);

 protected:
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QQmlListProperty<QObject> Content();

  /// What a projection was worked out from.
  struct Projected {
    std::uint64_t sight;
    std::uint64_t placement;
    Vec2 size;
    float pixelsPerUnit;
    Side side;
    bool operator==(const Projected&) const = default;
  };

  bool ProjectAnew(const Sight& sight, const WorldPlacement& placement);

  QQuickItem* _surface;
  ProjectedTransform* _projected;
  float _pixelsPerUnit = 100;
  Side _side = Side::Both;
  /// What `Size()` gives, kept at hand for the board, which asks every frame.
  Vec2 _size{};
  std::optional<Projected> _lastProjected;
  bool _lastSeen = false;
};

}  // namespace marma
