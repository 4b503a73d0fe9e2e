#pragma once

#include <functional>

#include "menus/prototypes/screens/ScreenNames.h"
#include "platform/tween/Tween.h"
#include "platform/ui/FadeGroup.h"

namespace marma {

/// One screen of the screen tree. It stays active, and is shown and hidden by fading or scaling alone.
class UIScreenBase : public FadeGroup {
  Q_OBJECT
  QML_ANONYMOUS
  SETTING(QString, screenName)
  /// Its children are the sub screens; the last of them opens by default.
  OPTIONAL_PART(Node, subScreenParent)
  /// For the screen that the scene starts on.
  TUNING(bool, shown, false)

 public:
  /// Told whether the tree is still navigating.
  using TweenEnd = std::function<void(bool)>;

  using FadeGroup::FadeGroup;

  EScreenNames ScreenName() const { return KeyNamed<EScreenNames>(_screenName); }
  /// The bars know the screens by this.
  std::string ClassName() const;
  std::vector<UIScreenBase*> SubScreens() const;
  UIScreenBase* ParentScreen() const { return Parent()->FindInParents<UIScreenBase>(); }

  virtual void OpenScreen(bool withAnimation, TweenEnd onTweenEnd);
  virtual void CloseScreen(bool withAnimation);
  virtual void GoToSubScreen(EScreenNames /*subScreenName*/, bool /*withAnimation*/) {}
  /// Returns to the state that the screen opens in.
  virtual void GoBase() = 0;
  virtual void ChangeTab(const std::string& /*tabName*/) {}

 protected:
  void OnCreated() override { ShowInstantly(_shown); }
  bool StartsShown() const { return _shown; }

  void ShowInstantly(bool shown);
  void SetOn(bool on);
  /// Ends with the screen on, and calls back.
  void FadeIn(TweenEnd onTweenEnd = {});
  /// Ends with the screen off.
  Tweener<float> FadeOut();

 private:
  Seconds AnimationDuration() const;
  Tweener<float> Fade(float from, float to);

  Tween _fade;
};

/// Lets touches in and answers them, or neither.
void SwitchGroup(FadeGroup& group, bool on);

/// The screens directly below a node, in order.
std::vector<UIScreenBase*> ScreensUnder(const Node& parent);

}  // namespace marma
