#pragma once

#include <optional>

#include "economy/records/PlayerMatchData.h"
#include "platform/net/Rpc.h"
#include "platform/scene/TouchArea.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// An equipped emote on the wheel.
class GameEmote : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(PictureView, emoteSprite)

 public:
  const std::string& EmoteId() const { return _emoteId; }
  void Init(const Picture& picture, std::string emoteId);
  bool Covers(Vec2 screenPoint) const;

 private:
  std::string _emoteId;
};

/// One slot of the wheel.
class EmotesBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EmotesBarBase)
  PART(PictureView, emoteBar)
  PART(GameEmote, emote)

 public:
  GameEmote& Emote() const { return *_emote; }
  void AddBarAnimations(const Sequence& sequence);
};

/// The emote wheel: hold its button and let go over an emote, which plays here and, through the host, for the opponent.
class EmotesController : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EmotesControllerBase)
  PART(TouchArea, button)
  PARTS(EmotesBar, emoteBars)
  PART(Node, emotesParent)
  PART(PictureView, playerEmote)
  PART(PictureView, oppEmote)
  /// How far from the centre spot the emotes play, in world units.
  TUNING(float, emoteYValue, 6.5f)

 public:
  // Sound cues: the wheel opens, and an emote plays on either side.
  static inline Event<> ShowingEmotes;
  static inline Event<std::string> ShowingEmote;
  Event<std::string> onSendEmote;

  void InitializeEmotes(const PlayerMatchData& player);
  void EnableEmotes(bool enable);
  void SetWheelActive(bool active) { _emotesParent->SetActive(active); }
  void OpenEmotes() { _emotesSeq.PlayForward(); }
  void CloseEmotes() { _emotesSeq.PlayBackwards(); }

  void SendEmote(const std::string& emoteId);
  void PlayEmote(bool isMainPlayer, const std::string& emoteId);

 private:
  using EmoteId = std::optional<std::string>;

  void OnCreated() override;
  void PickEmote();
  void Relay(ClientId sender, EmoteId emoteId, int playerId);

  Sequence _emotesSeq;
  NetworkObject _network{*this, "EmotesController"};
  ServerRpc<EmoteId, int> SendEmoteServerRpc{_network, 2701931819, Caller::Anyone,
                                             std::bind_front(&EmotesController::Relay, this)};
  ClientRpc<EmoteId, int> RecieveEmoteClientRpc{
      _network, 1457406250, [this](const EmoteId& emoteId, int) { PlayEmote(false, emoteId.value_or("")); }};
};

}  // namespace marma
