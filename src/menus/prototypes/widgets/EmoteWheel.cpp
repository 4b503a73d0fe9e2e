/*
 * Runs an emote wheel: a press on the avatar toggles it, and a click on one of its places plays
 * that emote and turns the wheel back. The avatar holds the open flag and the subscriptions, while
 * the controller starts the tweens. The places are looked up once, at start, so one added below
 * the controller later is not heard.
 */
#include "menus/prototypes/widgets/EmoteWheel.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace marma {

void Emote_Controller::OpenWheel() {
  const Seconds turn(_animDuration);
  const auto opening = Sequence(*this).Append(Tween::LocalRotate(*_wheel, {}).For(turn));
  // Each slot is appended after the one before, so at the default 0.2 s the wheel turns for 0.2 s
  // and the three slots take 0.1 s each, 0.5 s in all.
  for (Node* slot : {_leftSlot, _centerSlot, _rightSlot}) opening.Append(Tween::Scale(*slot, 1).From(0).For(turn / 2));
}

void Emote_Controller::CloseWheel() {
  Tween::LocalRotate(*_wheel, {0, 0, 180}).For(Seconds(_animDuration));
}

void Emote_Controller::OppPlayEmote(int id) {
  Pulse(*_oppPlayedEmote, id);
  Log::Info("Opp Played An Emote");
}

void Emote_Controller::Pulse(PictureView& view, int id) {
  const QString visual = _emotesDict.value(id);
  // `value` gives an empty string for an id outside the list, so a bad id ends here as well.
  if (visual.isEmpty()) return;
  view.SetPicture(FromQt(visual));
  // The closing shrink has no `From`, so it carries on from the scale at which the pulsing ends.
  Sequence(*this)
      .Append(Tween::Scale(view, 1).From(0.7f).For(500ms).Loops(6, Loop::BackAndForth))
      .Append(Tween::Scale(view, 0).For(500ms));
}

void Avatar_Interactable::OnStarted() {
  Pressed.Subscribe(*this, [this] { _isOpen ? OnClose() : OnHold(); });
  for (Emote_Interactable* emote : _emoteController->FindAll<Emote_Interactable>()) {
    emote->Clicked.Subscribe(*this, [this, emote] {
      OnPlayEmote(*emote);
      OnClose();
    });
  }
}

void Avatar_Interactable::OnOpen() {
  Log::Info("Avatar Holding");
  // Set before the animation has run, so a press while the wheel is still turning out already
  // closes it.
  _isOpen = true;
  _emoteController->OpenWheel();
}

void Avatar_Interactable::OnClose() {
  Log::Info("Avatar Closing");
  _isOpen = false;
  _emoteController->CloseWheel();
}

void Avatar_Interactable::OnPlayEmote(const Emote_Interactable& emote) {
  _emoteController->PlayEmote(emote.Id());
  Log::Error("Playing an Emote  ------");
}

}  // namespace marma
