#pragma once

#include "menus/prototypes/bars/TreeBars.h"
#include "menus/prototypes/screens/UIScreenBase.h"

// The screens of the screen tree. They differ in when they take touches, and in whom they tell that they are open.
namespace marma {

class PlayScreen : public UIScreenBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenScreen(bool, TweenEnd onTweenEnd) override { FadeIn(onTweenEnd); }
  void CloseScreen(bool) override { FadeOut(); }
  void GoBase() override {}
};

class ProfileScreen : public UIScreenBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenScreen(bool, TweenEnd onTweenEnd) override;
  void CloseScreen(bool) override;
  void GoBase() override {}
};

/// The collection's frame, and the base of its three tabs.
class CollectionScreen : public UIScreenBase {
  Q_OBJECT
  QML_ELEMENT
  OPTIONAL_PART(TabController, tabController)

 public:
  void OpenScreen(bool withAnimation, TweenEnd onTweenEnd) override;
  void CloseScreen(bool) override;
  void GoBase() override {}
  void ChangeTab(const std::string& tabName) override;

 protected:
  /// Brings the parent's marker to this tab, and fades in.
  void OpenAsTab(TweenEnd onTweenEnd = {});
};

class CosmeticsScreen : public CollectionScreen {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenScreen(bool, TweenEnd onTweenEnd) override { OpenAsTab(onTweenEnd); }
  void GoBase() override;
};

class PacksCollectionScreen : public CollectionScreen {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OpenScreen(bool, TweenEnd) override { OpenAsTab(); }
  void CloseScreen(bool) override { FadeOut(); }
};

/// Grows and shrinks instead of fading, and has no state to go back to.
class ScalingScreen : public UIScreenBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void GoBase() override { throw std::logic_error(ClassName() + " has no base state."); }

 private:
  void OnCreated() override { SetLocalScale(Vec3::All(StartsShown() ? 1 : 0)); }
};

class AvatarScreen : public ScalingScreen {
  Q_OBJECT
  QML_ELEMENT
};

class StadiumScreen : public ScalingScreen {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace marma
