#pragma once

#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "shell/navigation/UINavigationBar.h"

namespace marma {

/// Takes the tab bar's place while a sub screen is open, and leads back to the tab the player came from.
class UISubScreenBackBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UISubScreenBackBarBase)
  PART(Button, backButton)
  PART(Label, buttonText)

 public:
  Button& BackButton() const { return *_backButton; }
  Label& ButtonText() const { return *_buttonText; }

 protected:
  void OnCreated() override;
};

/// What stays on screen above the navigator's screens: the header, and the footer with its two bars.
class UIOverlay : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UIOverlayBase)
  PART(Node, header)
  PART(Node, footer)
  PART(UINavigationBar, navigationBar)
  PART(UISubScreenBackBar, backBar)
  TUNING(double, transitionDuration, 0.3)
  /// How far below its place a hidden bar lies.
  TUNING(float, initialYOffset, -250)

 public:
  UINavigationBar& NavigationBar() const { return *_navigationBar; }

  void ToggleHeader(bool shown) { _header->SetActive(shown); }
  void ToggleFooter(bool shown) { _footer->SetActive(shown); }
  void TransitionToBackBar();
  void TransitionToNavigationBar();
  void SetBackButtonData(const Picture& picture, std::string_view text);

 private:
  Task<> SwapBars(Node& leaving, Node& arriving);
  Task<> MoveAndSetActive(Node& target, float yOffset);
  void ShowAndMove(Node& target, float finalY, float fromY);

  /// A new swap replaces one that is still under way.
  Task<> _swap;
};

}  // namespace marma
