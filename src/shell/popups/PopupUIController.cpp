/*
 * Draws one request on a pooled view and runs its buttons. Init clears the view and fills in the
 * look, elements, effect and buttons; the manager activates it afterwards. Closing goes through
 * ClosePopup, which raises the shared PopupClosed event, and the manager answers by clearing the
 * view and perhaps reusing it.
 */
#include "shell/popups/PopupUIController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/popups/PopupElements.h"
#include "shell/popups/PopupSettings.h"

namespace marma {
namespace {

template <class Key>
std::string EntryOf(const std::map<Key, std::string>& table, Key key) {
  const auto found = table.find(key);
  return found == table.end() ? std::string() : found->second;
}

// Activating a view is what marks it as taken for the next element. An element with no view left
// is logged and skipped, and the rest of the popup still appears.
template <class View>
void ShowOnIdleView(Node& popup, const auto& element, int index) {
  const std::vector<View*> views = popup.FindAll<View>();
  const auto idle = std::ranges::find(views, false, &Node::IsActive);
  if (idle == views.end()) return Log::Error("The popup has no view left for its element {0}", index);
  (*idle)->SetElement(element, index);
  (*idle)->SetActive(true);
}

}  // namespace

Event<PopupUIController&>& PopupUIController::PopupClosed() {
  return PerRun<Event<PopupUIController&>>();
}

void PopupUIController::OnCreated() {
  _closeButton->Clicked.Subscribe(*this, &PopupUIController::ClosePopup);
}

void PopupUIController::Init(PopupHandle request) {
  Clear();
  _request = std::move(request);
  if (_request->canBeClosed) {
    _backgroundButton->Clicked.Subscribe(*this, &PopupUIController::ClosePopup);
    _closeButton->SetActive(true);
  }
  SetBasePictures();
  SetElements();
  SetEffect(_request->effect);
  PrepareButtons();
}

void PopupUIController::Clear() {
  _request = nullptr;
  // Init subscribes this handler anew for each closable popup. Left in place, it would pile up and
  // also dismiss later popups that can't be closed.
  _backgroundButton->Clicked.Clear();
  _closeButton->SetActive(false);
  for (Node* view : FindAll<PopupMessageBehaviour>()) view->SetActive(false);
  for (Node* view : FindAll<PopupSpriteBehaviour>()) view->SetActive(false);
  for (Button* button : _buttonsParent->FindAll<Button>()) {
    button->SetText("");
    button->Clicked.Clear();
    button->SetActive(false);
  }
}

// The view must be inactive before the event is raised, because the manager then looks for idle
// views and may show the next request on this very one.
void PopupUIController::ClosePopup() {
  SetActive(false);
  PopupClosed().Raise(*this);
}

void PopupUIController::SetBasePictures() {
  const PopupSettings& settings = MasterManagerSO::PopupSettingsSO();
  _title->SetText(EntryOf(settings.popupTitleDic, _request->title));
  _titleFrame->SetPicture(EntryOf(settings.popupTitleFrameDic, _request->titleFrame));
  _body->SetPicture(EntryOf(settings.popupBodyDic, _request->body));
  _icon->SetPicture(EntryOf(settings.popupIconsDic, _request->icon));
}

void PopupUIController::SetElements() {
  // One index runs across both kinds, so a message, a picture and a message take places 0, 1 and
  // 2.
  int index = 0;
  for (const PopupElement& element : _request->popupElements) {
    if (const auto* message = std::get_if<PopupMessage>(&element)) {
      ShowOnIdleView<PopupMessageBehaviour>(*this, *message, index++);
    } else {
      ShowOnIdleView<PopupSpriteBehaviour>(*this, std::get<PopupSprite>(element), index++);
    }
  }
}

// Sets all three parts every time, since Clear doesn't touch them.
void PopupUIController::SetEffect(PopupEffect effect) {
  using enum PopupEffect;
  if (!IsDefined(effect)) throw std::out_of_range("effect");
  _glow->SetActive(effect == Glow || effect == GlowAndConfetti);
  _confetti->SetActive(effect == Confetti || effect == GlowAndConfetti);
  _warning->SetActive(effect == Danger);
}

void PopupUIController::PrepareButtons() {
  const std::vector<PopupButtonAction>& actions = _request->popupButtonActions;
  const std::vector<Button*> slotButtons = _buttonsParent->FindAll<Button>();
  // One action goes to slot 0. Two get offset 1 and take slots 1 and 2, while slot 0 stays hidden
  // from Clear. Actions beyond the last slot get no button.
  const std::size_t offset = actions.size() == 1 ? 0 : 1;
  _buttonsParent->SetActive(!actions.empty());
  for (std::size_t i = 0; i < actions.size() && i + offset < slotButtons.size(); ++i) {
    Button& button = *slotButtons[i + offset];
    button.SetText(actions[i].buttonMessage);
    button.SetInteractable(actions[i].enabled);
    // Captures the position, not the action, so a press runs whatever is bound by then.
    button.SetOnClick(*this, [this, i] { RunAction(i); });
    button.SetActive(true);
  }
}

void PopupUIController::RunAction(std::size_t position) {
  // Both are copies: closing the popup resets the member handle, and rebinding would replace the
  // action while it runs.
  const PopupHandle request = _request;
  const PopupButtonAction action = request->popupButtonActions.at(position);
  if (action.buttonAction) LogErrors("A popup's action", action.buttonAction);
  // The action may have closed the popup itself, and the view may be showing the next one by now.
  if (action.buttonPostAction == PostButtonAction::ClosePopup && _request == request) ClosePopup();
}

}  // namespace marma
