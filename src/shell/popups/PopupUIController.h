#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// One popup view of the manager's pool.
class PopupUIController : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PopupUIControllerBase)
  PART(Label, title)
  PART(PictureView, titleFrame)
  PART(PictureView, body)
  PART(PictureView, icon)
  PART(Button, closeButton)
  PART(Button, backgroundButton)
  /// Its first button is for a lone action; two or more actions use those after it.
  PART(Node, buttonsParent)
  PART(Node, glow)
  PART(Node, confetti)
  PART(Node, warning)

 public:
  static Event<PopupUIController&>& PopupClosed();

  /// Null while the view is idle.
  const PopupHandle& Request() const { return _request; }
  void Init(PopupHandle request);
  void Clear();
  void ClosePopup();

 protected:
  void OnCreated() override;

 private:
  void SetBasePictures();
  void SetElements();
  void SetEffect(PopupEffect effect);
  void PrepareButtons();
  void RunAction(std::size_t position);

  PopupHandle _request;
};

}  // namespace marma
