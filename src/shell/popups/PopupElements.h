#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Shows one text of a popup.
class PopupMessageBehaviour : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PopupMessageBehaviourBase)
  PART(Label, label)
  PART(Node, frame)

 public:
  void SetElement(const PopupMessage& element, int index);
};

/// Shows one picture of a popup.
class PopupSpriteBehaviour : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PopupSpriteBehaviourBase)
  PART(PictureView, popupImage)

 public:
  void SetElement(const PopupSprite& element, int index);
};

}  // namespace marma
