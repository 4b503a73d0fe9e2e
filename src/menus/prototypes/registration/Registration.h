#pragma once

#include "menus/prototypes/cardsets/CardSet.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

// Registering an account with the web service. The four nodes know each other only through `Actions`.
namespace marma {

/// The request. It holds the password, and so is never logged.
struct RegisterDataClass {
  std::string email;
  std::string userName;
  std::string name;
  std::string password;

  void Fields(JsonFields& field) {
    field("name", name);
    field("username", userName);
    field("email", email);
    field("password", password);
  }
};

/// The reply.
struct Player {
  std::string id;
  std::string userName;
  std::string name;
  std::string email;
  CardSetCollection cardSets;

  void Fields(JsonFields& field) {
    field("id", id);
    field("userName", userName);
    field("email", email);
    field("Name", name);
  }
};

/// The form. Only the name may stay empty.
class Register_Screen : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(TextField, email)
  PART(TextField, name)
  PART(TextField, userName)
  PART(TextField, password)
  PART(Button, registerButton)
  /// Takes the form's place once the account exists.
  PART(Node, profileScreen)

  void OnCreated() override { _registerButton->Clicked.Subscribe(*this, &Register_Screen::Register); }
  void OnEnabled() override;
  void Register();
  void HandleClosingRegisterScreen();
};

/// Turns the form into a request, and the reply into a `Player`.
class Profile_Controller : public Node {
  Q_OBJECT
  QML_ELEMENT

  void OnEnabled() override;
  void HandleRegister(const RegisterDataClass& data);
  void HandleCreatingPlayer(const std::string& reply);

  Player _player;
};

/// Posts the request. A failure is only logged, and the form can be sent again.
class Profile_APIs : public Node {
  Q_OBJECT
  QML_ELEMENT

  void OnEnabled() override;
  Task<> RegesterAPI(std::string json);
};

/// Shows the new account. It must be enabled to hear of it, so what is hidden until then is a child.
class Profile_Screen : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Label, playerId)
  PART(Label, email)
  PART(Label, userName)

  void OnEnabled() override;
  void HandleShowingPlayerData(const Player& player);
};

}  // namespace marma
