#pragma once

#include <vector>

#include "matchview/tutorial/TutorialConfigList.h"
#include "matchview/tutorial/TutorialHand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// A caption of a coach mark.
class TutorialItem : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TutorialItemBase)
  PART(PictureView, picture)
  PART(Label, title)
  PART(Label, words)

 public:
  void Show(const TutorialItemConfig& config);
};

/// What the coach marks are made of: a dark sheet, holes for it, captions, a button and a hand. A hole or a caption is
/// free while it is inactive, and asking for one when none is free throws.
class TutorialUIController : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TutorialUIControllerBase)
  PARTS(PictureView, masks)
  PARTS(TutorialItem, items)
  PART(Node, background)
  PART(TutorialHand, hand)
  /// Holds all the rest.
  PART(Node, overlay)
  PART(Button, continueButton)
  /// The shape of a hole over a button.
  SETTING(QString, buttonHighlight)

 public:
  /// Set by the continue button, and cleared by whoever waits for it.
  bool Clicked = false;
  Picture DefaultHighlight;

  Node& Background() const { return *_background; }
  TutorialHand& Hand() const { return *_hand; }
  Button& ContinueButton() const { return *_continueButton; }
  /// Where a point of the pitch is on the overlay.
  static Vec3 ToScreen(Vec2 worldPosition);

  void SetBackground(bool enable) { _overlay->SetActive(enable); }
  /// Takes the background away too.
  void ClearMasks();
  void ClearItems();

  /// A hole that fits the button exactly.
  PictureView& HighlightElement(const Button& button);
  PictureView& HighlightElement(const Picture& sprite, Vec2 position, Vec2 scale);
  PictureView& HighlightElement(Vec2 worldPosition, Vec2 scale);
  PictureView& GetFreeMask() const;

  TutorialItem& SetItem(const TutorialItemConfig& config);
  TutorialItem& GetFreeItem() const;
  std::vector<TutorialItem*> GetAllEnabledItems() const;

 private:
  void OnCreated() override;
  void OnContinue() { Clicked = true; }
};

}  // namespace marma
