#pragma once

#include <map>
#include <vector>

#include "platform/scene/Node.h"
#include "shell/popups/MainPopupInvoker.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

class PopupUIController;

/// The one queue that every popup goes through. It outlives the scenes, and shows its requests on a fixed pool of
/// views: overlay requests at once, any other when no popup is left.
class PopupManager : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PopupManagerBase)

 public:
  using Node::Node;

  /// Made on first use.
  static PopupManager& Instance();

  /// A copy of the kind's template to write into, or null if the catalogue has none. Nothing is queued.
  PopupHandle GetNewPopupRequest(ePopupDetail popupDetail) const;

  /// Queues the request, unless it is already waiting or shown.
  PopupHandle EnqueueRequest(PopupHandle request);
  /// Queues a fresh copy of the template, with one action for each button.
  PopupHandle EnqueueRequest(ePopupDetail popupDetail, std::vector<PopupAction> actions);
  /// Binds the actions to `request` and queues it. An empty handle first becomes a copy of the template.
  void EnqueueRequest(ePopupDetail popupDetail, PopupHandle& request, std::vector<PopupAction> actions);
  void DequeueRequestOrClosePopup(const PopupHandle& request);

  bool IsShown(const PopupHandle& request) const { return _shown.contains(request); }
  marma::MainPopupInvoker& MainPopupInvoker() { return _mainPopupInvoker; }

 protected:
  void OnCreated() override;

 private:
  void CheckQueue();
  void OnPopupClosed(PopupUIController& view);

  std::vector<PopupHandle> _requestQueue;
  std::vector<PopupUIController*> _allPopups;
  std::map<PopupHandle, PopupUIController*> _shown;
  marma::MainPopupInvoker _mainPopupInvoker{*this};
};

}  // namespace marma
