/*
 * Shows and hides screens by animating alpha or scale. Fades share one stored tween, so a new fade
 * or an instant switch first kills the one before it. Touches come on when a fade in completes and
 * go off when a fade out completes. The scaling pair is the default for a screen that overrides
 * neither `OpenScreen` nor `CloseScreen`, and it leaves alpha and touches as they were.
 */
#include "menus/prototypes/screens/UIScreenBase.h"

#include "platform/scene/Templates.h"
#include "shell/navigation/NavigationSettings.h"

namespace marma {

void SwitchGroup(FadeGroup& group, bool on) {
  group.SetInteractable(on);
  group.SetTakesTouches(on);
}

std::vector<UIScreenBase*> ScreensUnder(const Node& parent) {
  std::vector<UIScreenBase*> screens;
  for (Node* child : parent.Children()) {
    // Children that are not screens are skipped, so an index into the result can differ from the
    // child's own index.
    if (auto* screen = qobject_cast<UIScreenBase*>(child)) screens.push_back(screen);
  }
  return screens;
}

std::string UIScreenBase::ClassName() const {
  // The types that QML derives from a class have names such as "DecksPage_QMLTYPE_7".
  const QMetaObject* type = metaObject();
  while (QString(type->className()).contains("_QML")) type = type->superClass();
  // The loop has climbed to the nearest ancestor whose name lacks the QML marker, so all QML
  // variants of one C++ class share a name.
  return std::string(detail::ClassName(*type));
}

std::vector<UIScreenBase*> UIScreenBase::SubScreens() const {
  return _subScreenParent ? ScreensUnder(*_subScreenParent) : std::vector<UIScreenBase*>();
}

Seconds UIScreenBase::AnimationDuration() const {
  const NavigationSettings& settings = MasterManagerSO::navSettings();
  return Seconds(ParentScreen() ? settings.subScreensFadeDuration : settings.mainScreensFadeDuration);
}

void UIScreenBase::OpenScreen(bool, TweenEnd) {
  Tween::Scale(*this, 1).For(AnimationDuration());
}

void UIScreenBase::CloseScreen(bool) {
  Tween::Scale(*this, 0).For(AnimationDuration());
}

void UIScreenBase::SetOn(bool on) {
  SwitchGroup(*this, on);
}

void UIScreenBase::ShowInstantly(bool shown) {
  // A fade left running would go on changing alpha and set the touch state again at its end.
  _fade.Kill();
  SetAlpha(shown ? 1 : 0);
  SetOn(shown);
}

void UIScreenBase::FadeIn(TweenEnd onTweenEnd) {
  Fade(0, 1).OnComplete([this, onTweenEnd] {
    SetOn(true);
    // `false` reports that navigation is over; an empty callback is allowed.
    if (onTweenEnd) onTweenEnd(false);
  });
}

Tweener<float> UIScreenBase::FadeOut() {
  // A screen that is on keeps taking touches until alpha reaches 0; a caller that needs them off
  // sooner must call `SetOn(false)` itself.
  return Fade(1, 0).OnComplete([this] { SetOn(false); });
}

Tweener<float> UIScreenBase::Fade(float from, float to) {
  // An opening that ran on would switch a closing screen back on.
  _fade.Kill();
  // The start is the given alpha, not the one that the killed fade had reached.
  const auto fade = Tween::Fade(*this, to).From(from).For(AnimationDuration());
  _fade = fade;
  return fade;
}

}  // namespace marma
