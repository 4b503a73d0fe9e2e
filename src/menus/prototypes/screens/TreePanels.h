#pragma once

#include "menus/prototypes/screens/UIScreenBase.h"

namespace marma {

/// A panel of the screen tree, which grows out of nothing. Opening and closing return while the animation runs on.
class UIPanelBase : public FadeGroup {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, panelName)

 public:
  using FadeGroup::FadeGroup;

  EPanelNames PanelName() const { return KeyNamed<EPanelNames>(_panelName); }

  virtual void OpenPanel();
  virtual void ClosePanel();

 protected:
  OPTIONAL_PART(Node, scaledPanel)
  TUNING(float, initScale, 1)

  /// Each replaces the animation that is running.
  Tweener<Vec3> Grow();
  void Shrink(Ease ease);
  Tweener<float> Fade(float from, float to);

 private:
  void OnCreated() override { Hide(); }
  void Hide();
  Node& Scaled() { return _scaledPanel ? *_scaledPanel : *this; }

  Tween _animation;
};

/// Takes touches from the moment it opens.
class AvatarPanel : public UIPanelBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenPanel() override;
  void ClosePanel() override;
};

/// Fades instead of growing.
class UpperPanel : public UIPanelBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenPanel() override;
  void ClosePanel() override;
};

}  // namespace marma
