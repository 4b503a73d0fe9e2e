#include "menus/prototypes/screens/TreePanels.h"

#include "platform/core/Log.h"
#include "shell/navigation/NavigationSettings.h"

namespace marma {
namespace {

Seconds PanelDuration() {
  return Seconds(MasterManagerSO::navSettings().panelBaseAnimationDuration);
}

Ease PanelEase() {
  return MasterManagerSO::navSettings().panelEaseType;
}

/// Stops what the slot holds and keeps the new tween there.
auto Replace(Tween& slot, auto tween) {
  std::exchange(slot, tween).Kill();
  return tween;
}

}  // namespace

void UIPanelBase::OpenPanel() {
  Log::Info("({0}, {0})", _initScale);
  Grow().OnComplete([this] { SwitchGroup(*this, true); });
}

void UIPanelBase::ClosePanel() {
  Shrink(Ease::OutQuad);
}

Tweener<Vec3> UIPanelBase::Grow() {
  SetAlpha(1);
  return Replace(_animation, Tween::Scale(Scaled(), _initScale).From(0).For(PanelDuration()).Eased(PanelEase()));
}

void UIPanelBase::Shrink(Ease ease) {
  const auto shrinking = Tween::Scale(Scaled(), 0).From(_initScale).For(PanelDuration()).Eased(ease);
  Replace(_animation, shrinking).OnComplete([this] { Hide(); });
}

Tweener<float> UIPanelBase::Fade(float from, float to) {
  return Replace(_animation, Tween::Fade(*this, to).From(from).For(PanelDuration()));
}

void UIPanelBase::Hide() {
  SetAlpha(0);
  SwitchGroup(*this, false);
}

void AvatarPanel::OpenPanel() {
  SwitchGroup(*this, true);
  Grow();
}

void AvatarPanel::ClosePanel() {
  Shrink(PanelEase());
}

void UpperPanel::OpenPanel() {
  Fade(0, 1).OnComplete([this] { SwitchGroup(*this, true); });
}

void UpperPanel::ClosePanel() {
  SwitchGroup(*this, false);
  // The tree closes its last panel again at every change of screen, which must not make it flash up.
  Fade(Alpha(), 0);
}

}  // namespace marma
