/*
 * Describes popup requests as JSON fields and attaches the actions, which JSON can't hold. Each
 * struct lists its own fields, while the element variant goes through a codec that picks the kind.
 */
#include "shell/popups/PopupRequest.h"

#include "platform/core/Log.h"

namespace marma {
namespace {

void LayoutFields(JsonFields& field, auto& element) {
  field("preferredHeight", element.preferredHeight);
  field("preferredWidth", element.preferredWidth);
  field("rotation", element.rotation);
}

}  // namespace

void PopupMessage::Fields(JsonFields& field) {
  field("message", message);
  field("framed", framed);
  LayoutFields(field, *this);
}

void PopupSprite::Fields(JsonFields& field) {
  field("sprite", sprite);
  LayoutFields(field, *this);
}

// No tag for the kind is written. Reading tells the two apart by the "sprite" field alone, so a
// message must not gain a field of that name.
Json JsonCodec<PopupElement>::Write(const PopupElement& element) {
  return std::visit([](const auto& kind) { return Json(kind); }, element);
}

void JsonCodec<PopupElement>::Read(const Json& json, PopupElement& element, JsonMode mode) {
  element = json.Find("sprite") ? PopupElement(json.As<PopupSprite>(mode)) : json.As<PopupMessage>(mode);
}

// The owner is checked at each call, not when wrapping, so the result can wait in a queued popup
// and outlive the owner. The action must not be empty, since calling an empty std::function
// throws.
PopupAction WhileAlive(const Lifetime& owner, PopupAction action) {
  return [life = owner.Watch(), action = std::move(action)] {
    if (life.IsAlive()) action();
  };
}

void PopupButtonAction::Fields(JsonFields& field) {
  field("buttonMessage", buttonMessage);
  field("buttonPostAction", buttonPostAction, JsonFields::ByName);
  field("enabled", enabled);
}

// A mismatch is logged, not fatal. One action for two buttons binds the first and leaves the
// second as it was; three for two drops the third.
void PopupRequest::PopulateActions(ePopupDetail popupDetail, std::vector<PopupAction> actions) {
  if (actions.size() != popupButtonActions.size()) {
    Log::Warning("PopupRequest {0} of PopupDetail {1} expects {2} actions but received {3} actions", title, popupDetail,
                 popupButtonActions.size(), actions.size());
  }
  for (std::size_t i = 0; i < std::min(actions.size(), popupButtonActions.size()); ++i) {
    popupButtonActions[i].buttonAction = std::move(actions[i]);
  }
}

void PopupRequest::Fields(JsonFields& field) {
  field("title", title, JsonFields::ByName);
  field("titleFrame", titleFrame, JsonFields::ByName);
  field("body", body, JsonFields::ByName);
  field("icon", icon, JsonFields::ByName);
  field("size", size, JsonFields::ByName);
  field("effect", effect, JsonFields::ByName);
  field("overlay", overlay);
  field("canBeClosed", canBeClosed);
  field("popupButtonActions", popupButtonActions);
  field("popupElements", popupElements);
}

}  // namespace marma
