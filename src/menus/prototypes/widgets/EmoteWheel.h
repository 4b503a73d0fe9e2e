#pragma once

#include "platform/scene/TouchArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureView.h"

// A first try at emotes: a wheel that turns out from behind the avatar. The match has `EmotesController`.
namespace marma {

/// Animates the wheel and the two players' emotes. Nothing that it starts stops what is running.
class Emote_Controller : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Node, wheel)
  PART(Node, leftSlot)
  PART(Node, centerSlot)
  PART(Node, rightSlot)
  PART(PictureView, playedEmote)
  PART(PictureView, oppPlayedEmote)
  /// In seconds.
  TUNING(float, animDuration, 0.2f)
  /// The picture of each emote, by id. An id without one plays nothing.
  SETTING(QStringList, emotesDict)

 public:
  void OpenWheel();
  void CloseWheel();
  void PlayEmote(int id) { Pulse(*_playedEmote, id); }
  void OppPlayEmote(int id);

 private:
  void Pulse(PictureView& view, int id);
};

/// One place on the wheel.
class Emote_Interactable : public Button {
  Q_OBJECT
  QML_ELEMENT
  SETTING(int, emoteId)

 public:
  int Id() const { return _emoteId; }
};

/// Touching the avatar opens or closes the wheel, and picking an emote closes it.
class Avatar_Interactable : public TouchArea {
  Q_OBJECT
  QML_ELEMENT
  PART(Emote_Controller, emoteController)

 public:
  void OnHold() { OnOpen(); }
  void OnOpen();
  void OnClose();
  void OnPlayEmote(const Emote_Interactable& emote);

 private:
  void OnStarted() override;

  bool _isOpen = false;
};

}  // namespace marma
