#pragma once

#include <vector>

#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Toggle.h"
#include "shell/navigation/UINavigationButton.h"

namespace marma {

/// One tab of the bar. Its icon lights up, grows and rises while it is selected.
class UINavigationBarButton : public UINavigationButton {
  Q_OBJECT
  QML_NAMED_ELEMENT(UINavigationBarButtonBase)
  PART(Node, iconsParent)
  PART(PictureView, notSelectedIcon)
  PART(PictureView, selectedIcon)
  PART(Label, buttonText)
  TUNING(double, fadeDuration, 0.15)
  TUNING(double, selectAnimationDuration, 0.3)
  TUNING(float, selectScaleMultiplier, 1.3f)
  TUNING(float, selectMoveYAmount, -50)

 public:
  marma::Toggle& Toggle() const { return dynamic_cast<marma::Toggle&>(Control()); }
  PictureView& SelectedIcon() const { return *_selectedIcon; }
  Label& ButtonText() const { return *_buttonText; }

  void Select() { _sequence.PlayForward(); }
  void UnSelect() { _sequence.PlayBackwards(); }
  void ChangeState(bool isOn) { isOn ? Select() : UnSelect(); }

 protected:
  void OnCreated() override;

 private:
  Tween _sequence;
};

/// The tabs along the bottom of the home scene. It follows the navigator, and slides its marker to the open screen.
class UINavigationBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UINavigationBarBase)
  PART(Node, selector)
  TUNING(double, selectorMoveDuration, 0.3)

 public:
  /// The selected tab, if there is one yet.
  UINavigationBarButton* PreviousButton() const { return _previousButton; }

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void UIManagerOnScreenOpened(const std::string& screenName);
  void OnSelectedChange(UINavigationBarButton& button, bool isOn);
  void SelectButton(UINavigationBarButton& button);

  std::vector<UINavigationBarButton*> _navBarButtons;
  UINavigationBarButton* _previousButton = nullptr;
};

}  // namespace marma
