#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/scene/Convert.h"
#include "platform/scene/Properties.h"

namespace marma {

class PoseTransform;
class Surface;

/// What `isVisible()` and `opacity()` of an item give, noted as they change, for walks that would ask Qt every frame.
struct ShownState {
  qreal opacity;
  bool shown;

  explicit ShownState(const QQuickItem& item) : opacity(item.opacity()), shown(item.isVisible()) {}
  /// Notes what an item's `itemChange` hears; true if its child items have changed.
  bool Note(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& data);
};

/// The base of everything in a scene: an item with a life cycle and a pose, and the owner of its tasks, tweens and
/// subscriptions. Plain QML items may stand between nodes; the tree passes through them.
///
/// In C++, y points up and a positive z rotation turns anticlockwise, on the board and in the interface alike. An
/// interface node's position is where its `transformOrigin` lies on the screen, in design pixels from the bottom left
/// corner. Its local pose is applied on top of the place that anchors and layouts give it.
class Node : public QQuickItem, public Lifetime {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
  Q_PROPERTY(bool blocksTouches READ BlocksTouches WRITE SetBlocksTouches)
  Q_PROPERTY(QVector3D localPosition READ QmlPosition WRITE SetQmlPosition NOTIFY poseChanged)
  Q_PROPERTY(QVector3D localRotation READ QmlRotation WRITE SetQmlRotation NOTIFY poseChanged)
  Q_PROPERTY(QVector3D localScale READ QmlScale WRITE SetQmlScale NOTIFY poseChanged)
  Q_PROPERTY(float uniformScale READ UniformScale WRITE SetUniformScale NOTIFY poseChanged)

 public:
  /// What stays the same when a node changes parent.
  enum class Keep { WorldPose, LocalPose };
  enum class Search { ActiveOnly, IncludeInactive };

  explicit Node(QQuickItem* parent = nullptr);
  ~Node() override;

  std::string Name() const { return FromQt(objectName()); }
  void SetName(std::string_view name) { setObjectName(ToQt(name)); }

  /// The node's own flag. An inactive node hides and disables everything below it, and ends nothing.
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  bool IsActiveInHierarchy() const;
  /// Owns what should last until the node is next disabled: `event.Subscribe(WhileEnabled(), ...)` in OnEnabled.
  Lifetime& WhileEnabled();

  /// Takes the node and all below it out of the scene and ends what they own. The memory goes at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return _phase == Phase::Destroyed; }

  /// The nearest node above this one.
  Node* Parent() const;
  /// No parent means the root of the current scene.
  void SetParent(QQuickItem* parent, Keep keep = Keep::WorldPose);
  /// The nearest nodes below this one, in sibling order.
  std::vector<Node*> Children() const;
  /// The item that takes the node's children: the node itself, unless it draws them elsewhere.
  virtual QQuickItem* Body() { return this; }

  /// An item right below a node, sorted out once, for walks that meet the same items every frame.
  struct ChildItem {
    QQuickItem* item;
    /// Null for a plain item.
    Node* node;
    bool isWorldNode;
    bool isSurface;
    /// Where the node draws its children, if that is a surface of its own.
    Surface* surface;

    static ChildItem Of(QQuickItem& item);
  };
  /// The node's own child items in their order, with destroyed nodes among them. Sorted out again only when one is
  /// added, taken away or restacked.
  const std::vector<ChildItem>& ChildItems();
  /// What `isVisible()` and `opacity()` give, kept at hand so that a walk of the tree need not look them up in Qt.
  bool IsShown() const { return _state.shown; }
  qreal OwnOpacity() const { return _state.opacity; }

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// The first T, with this name if one is given, among the node and all below it; null if there is none.
  template <class T = Node>
  T* Find(std::string_view name = {}, Search search = Search::IncludeInactive) {
    return static_cast<T*>(FindItem(&IsA<T>, name, search));
  }
  /// Every T among the node and all below it, parents before their children.
  template <class T = Node>
  std::vector<T*> FindAll(Search search = Search::IncludeInactive) {
    std::vector<T*> found;
    for (QQuickItem* item : Subtree(search)) {
      if (T* match = dynamic_cast<T*>(item)) found.push_back(match);
    }
    return found;
  }
  /// The nearest T among the node and those above it.
  template <class T>
  T* FindInParents() const {
    for (Node* node = const_cast<Node*>(this); node; node = node->Parent()) {
      if (T* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }

  virtual Vec3 Position() const;
  virtual void SetPosition(Vec3 position);
  /// Euler angles in degrees, applied about z, then x, then y.
  virtual Vec3 Rotation() const;
  virtual void SetRotation(Vec3 degrees);
  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalRotation() const { return _rotation; }
  void SetLocalRotation(Vec3 degrees);
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  Vec2 Size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
  void SetSize(Vec2 size) { setSize({size.x, size.y}); }
  /// Fades the node together with all below it.
  float Alpha() const { return static_cast<float>(opacity()); }
  void SetAlpha(float alpha) { setOpacity(alpha); }

  /// Whether touches on the node's rectangle stop here instead of reaching what lies under it.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks);

 signals:
  void activeChanged();
  void poseChanged();
  void siblingIndexChanged();

 protected:
  /// Once, active or not, when the whole template has been made and wired. Children come before their parent.
  virtual void OnCreated() {}
  /// Whenever the node becomes active in the hierarchy, inside the call that made it so.
  virtual void OnEnabled() {}
  /// Once, at the start of the first frame in which the node is enabled.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  /// Shows a changed local pose.
  virtual void ApplyPose();
  /// Moves the node to another item without changing how it looks.
  virtual void MoveKeepingPose(QQuickItem* holder);

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class NodeLoop;
  enum class Phase { Building, Creating, Created, Started, Destroyed };

  // A node that does not override one of these is not called for it again.
  virtual void OnUpdate() { _hasUpdate = false; }
  virtual void OnFixedUpdate() { _hasFixedUpdate = false; }
  virtual void OnLateUpdate() { _hasLateUpdate = false; }

  template <class T>
  static bool IsA(QQuickItem* item) {
    return dynamic_cast<T*>(item) != nullptr;
  }
  QQuickItem* FindItem(bool (*isWanted)(QQuickItem*), std::string_view name, Search search);
  std::vector<QQuickItem*> Subtree(Search search);

  QVector3D QmlPosition() const { return ToQt(_position); }
  void SetQmlPosition(QVector3D position) { SetLocalPosition(FromQt(position)); }
  QVector3D QmlRotation() const { return ToQt(_rotation); }
  void SetQmlRotation(QVector3D degrees) { SetLocalRotation(FromQt(degrees)); }
  QVector3D QmlScale() const { return ToQt(_scale); }
  void SetQmlScale(QVector3D scale) { SetLocalScale(FromQt(scale)); }
  float UniformScale() const { return _scale.x; }
  void SetUniformScale(float scale) { SetLocalScale({scale, scale, scale}); }

  Vec3 _position{};
  Vec3 _rotation{};
  Vec3 _scale{1, 1, 1};
  PoseTransform* _transform = nullptr;
  std::unique_ptr<Lifetime> _whileEnabled;
  std::vector<ChildItem> _childItems;
  ShownState _state;
  bool _childItemsKnown = false;
  Phase _phase = Phase::Building;
  bool _active = true;
  bool _enabled = false;
  bool _blocksTouches = false;
  bool _hasUpdate = true;
  bool _hasFixedUpdate = true;
  bool _hasLateUpdate = true;
};

/// A handle to a node that turns null the moment the node is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* node) : _node(node) {}

  T* Get() const { return _node && !_node->IsDestroyed() ? static_cast<T*>(_node.data()) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Weak& left, const Weak& right) { return left.Get() == right.Get(); }

 private:
  QPointer<Node> _node;
};

}  // namespace marma
