/*
 * Feeds waiting requests to a fixed pool of views. The EnqueueRequest overloads end in the one
 * that takes only a handle; CheckQueue then moves what it can from the queue to the shown map, and
 * runs again when a popup closes or a waiting request is withdrawn. A request is never in both
 * places at once.
 */
#include "shell/popups/PopupManager.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "shell/popups/PopupSettings.h"
#include "shell/popups/PopupUIController.h"

namespace marma {

PopupManager& PopupManager::Instance() {
  auto& instance = PerRun<Weak<PopupManager>>();
  if (!instance) instance = Instantiate<PopupManager>(&Stage::Current().LayerRoot(Layer::Popups));
  return *instance;
}

void PopupManager::OnCreated() {
  _allPopups = FindAll<PopupUIController>();
  PopupUIController::PopupClosed().Subscribe(*this, &PopupManager::OnPopupClosed);
}

PopupHandle PopupManager::GetNewPopupRequest(ePopupDetail popupDetail) const {
  const auto& catalogue = MasterManagerSO::PopupSettingsSO().popupMessagesDic;
  const auto found = catalogue.find(popupDetail);
  return found == catalogue.end() ? nullptr : found->second.request.Clone();
}

PopupHandle PopupManager::EnqueueRequest(PopupHandle request) {
  if (IsShown(request) || std::ranges::count(_requestQueue, request) > 0) return request;
  _requestQueue.push_back(request);
  CheckQueue();
  return request;
}

PopupHandle PopupManager::EnqueueRequest(ePopupDetail popupDetail, std::vector<PopupAction> actions) {
  PopupHandle request;
  EnqueueRequest(popupDetail, request, std::move(actions));
  return request;
}

void PopupManager::EnqueueRequest(ePopupDetail popupDetail, PopupHandle& request, std::vector<PopupAction> actions) {
  if (!request) request = GetNewPopupRequest(popupDetail);
  if (!request) throw std::out_of_range(fmt::format("There is no popup template {0}", popupDetail));
  request->PopulateActions(popupDetail, std::move(actions));
  EnqueueRequest(request);
}

void PopupManager::DequeueRequestOrClosePopup(const PopupHandle& request) {
  if (std::erase(_requestQueue, request) > 0) {
    CheckQueue();
  } else if (IsShown(request)) {
    _shown.at(request)->ClosePopup();
  }
}

void PopupManager::CheckQueue() {
  // With nothing shown, the oldest request goes first. Otherwise an overlay request may pass older
  // ones: if a plain A and then an overlay B wait behind an open popup, B is shown now and A once
  // all have closed.
  const auto mayShow = [this](const PopupHandle& request) { return _shown.empty() || request->overlay; };
  while (true) {
    const auto next = std::ranges::find_if(_requestQueue, mayShow);
    const auto idle = std::ranges::find(_allPopups, false, &Node::IsActive);
    if (next == _requestQueue.end() || idle == _allPopups.end()) return;

    // Copied, not referenced, because the erase below removes the queue's own handle.
    const PopupHandle request = *next;
    PopupUIController& view = **idle;
    _requestQueue.erase(next);
    view.Init(request);
    view.SetSiblingIndex(static_cast<int>(_shown.size()));
    _shown.emplace(request, &view);
    view.SetActive(true);
  }
}

void PopupManager::OnPopupClosed(PopupUIController& view) {
  // A view without a shown request, such as one already cleared, is ignored.
  if (_shown.erase(view.Request()) == 0) return;
  view.Clear();
  // Keeps idle views behind the shown ones, so that the shown count is the right sibling index for
  // the next popup.
  view.SetAsLastSibling();
  CheckQueue();
}

}  // namespace marma
