/*
 * Carries a registration from the form to the web service and back as a chain of events. Register
 * raises the form's data, Profile_Controller turns it into JSON, and Profile_APIs posts it. A good
 * reply comes back to the controller, which parses it and raises onPlayerCreated; the form then
 * gives way to the profile screen, whose labels are filled in. The handlers are subscribed only
 * while their nodes are enabled, so a disabled node breaks the chain.
 */
#include "menus/prototypes/registration/Registration.h"

#include "foundation/API_Center.h"
#include "foundation/Actions.h"
#include "platform/core/Log.h"
#include "platform/device/ServiceSettings.h"

namespace marma {

void Register_Screen::OnEnabled() {
  Actions::onPlayerCreated.Subscribe(WhileEnabled(), [this](const Player&) { HandleClosingRegisterScreen(); });
}

void Register_Screen::Register() {
  const RegisterDataClass form{_email->Text(), _userName->Text(), _name->Text(), _password->Text()};
  if (form.email.empty() || form.userName.empty() || form.password.empty()) return Log::Error("Complete Fields");
  Actions::onRegisterBtnClicked.Raise(form);
}

void Register_Screen::HandleClosingRegisterScreen() {
  SetActive(false);
  _profileScreen->SetActive(true);
}

void Profile_Controller::OnEnabled() {
  Actions::onRegisterBtnClicked.Subscribe(WhileEnabled(), std::bind_front(&Profile_Controller::HandleRegister, this));
  Actions::onRegisterSuccessfully.Subscribe(WhileEnabled(),
                                            std::bind_front(&Profile_Controller::HandleCreatingPlayer, this));
}

void Profile_Controller::HandleRegister(const RegisterDataClass& data) {
  Actions::onPostRegisterData.Raise(ToJson(data));
}

void Profile_Controller::HandleCreatingPlayer(const std::string& reply) {
  // Player::Fields does not name the card sets, so they are not read from the reply.
  _player = FromJson<Player>(reply);
  Actions::onPlayerCreated.Raise(_player);
}

void Profile_APIs::OnEnabled() {
  Actions::onPostRegisterData.Subscribe(WhileEnabled(), [this](const std::string& json) { Spawn(RegesterAPI(json)); });
}

// Takes the JSON by value, because the coroutine is still waiting for the reply after the event
// that brought the string has returned.
Task<> Profile_APIs::RegesterAPI(std::string json) {
  const RequestStatus reply = co_await API_Center::PostRequest(ServiceSettings::Get().webService + "/user", json);
  if (!reply.status) co_return Log::Warning("Error: {0}", reply.responseContent);
  Log::Info("{0}", API_Center::Loggable(reply.responseContent));
  Actions::onRegisterSuccessfully.Raise(reply.responseContent);
}

void Profile_Screen::OnEnabled() {
  Actions::onPlayerCreated.Subscribe(WhileEnabled(), std::bind_front(&Profile_Screen::HandleShowingPlayerData, this));
}

void Profile_Screen::HandleShowingPlayerData(const Player& player) {
  _playerId->SetText(player.id);
  _email->SetText(player.email);
  _userName->SetText(player.userName);
}

}  // namespace marma
