#pragma once

#include "platform/scene/Node.h"

namespace marma {

/// Fades (`SetAlpha`), locks or lets touches through everything below it at once.
class FadeGroup : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool interactable MEMBER _interactable)
  Q_PROPERTY(bool takesTouches READ TakesTouches WRITE SetTakesTouches)

 public:
  explicit FadeGroup(QQuickItem* parent = nullptr);

  /// When false, the controls below still stop touches but answer none. They keep their look.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// When false, touches pass through the group to whatever lies under it.
  bool TakesTouches() const { return isEnabled(); }
  void SetTakesTouches(bool takes) { setEnabled(takes); }

 protected:
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

 private:
  bool _interactable = true;
};

}  // namespace marma
