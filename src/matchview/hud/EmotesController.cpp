/*
 * Drives the emote wheel and the emotes that play for either side. Holding the button plays one
 * sequence forward and letting go plays it backwards. PickEmote finds the emote under the finger,
 * SendEmote plays it at once on this side and calls the host, and Relay there passes it to the
 * other member, whose client shows it through PlayEmote.
 */
#include "matchview/hud/EmotesController.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Pointer.h"
#include "rules/CosmeticCardDictSo.h"

namespace marma {

void GameEmote::Init(const Picture& picture, std::string emoteId) {
  _emoteSprite->SetPicture(picture);
  _emoteId = std::move(emoteId);
}

bool GameEmote::Covers(Vec2 screenPoint) const {
  // A circle as wide as the scaled emote: size 100 at scale 0.8 reaches 40 from the centre. Hidden
  // slots and those still at scale 0 can't be hit.
  return IsActiveInHierarchy() && (screenPoint - Position().XY()).Length() < Size().x * LocalScale().x / 2;
}

void EmotesBar::AddBarAnimations(const Sequence& sequence) {
  // Appended per slot, so the slots open one after another, 50 ms each.
  sequence.Append(Tween::Property(*_emoteBar, &PictureView::Fill, &PictureView::SetFill, 1.f).From(0).For(50ms))
      .Join(Tween::Scale(*_emote, 1).From(0).For(50ms));
}

void EmotesController::OnCreated() {
  _emotesSeq = Sequence(*this).Paused();
  for (EmotesBar* bar : _emoteBars) bar->AddBarAnimations(_emotesSeq);

  _button->Pressed.Subscribe(*this, [this] {
    ShowingEmotes.Raise();
    OpenEmotes();
  });
  _button->Released.Subscribe(*this, &EmotesController::PickEmote);
  _button->Cancelled.Subscribe(*this, &EmotesController::CloseEmotes);
}

void EmotesController::InitializeEmotes(const PlayerMatchData& player) {
  const auto emotes = player.GenerateCosmeticsSpriteData().emotes;
  for (int slot = 0; slot < _emoteBars.size(); ++slot) {
    GameEmote& emote = _emoteBars[slot]->Emote();
    emote.SetActive(slot < std::ssize(player.emotes));
    // Slots beyond the player's emotes were switched off above, which keeps `at` from being asked
    // for them.
    if (emote.IsActive()) emote.Init(emotes.at(slot).sprite, emotes.at(slot).id);
  }
}

void EmotesController::EnableEmotes(bool enable) {
  // Puts the wheel back to closed without a run, since the node may be inactive from the next line
  // on.
  if (!enable) _emotesSeq.Rewind();
  SetActive(enable);
}

void EmotesController::PickEmote() {
  const Vec2 finger = Pointer::Current().Position();
  // Comes before CloseEmotes, which takes the emotes' scale, and with it the reach of Covers, back
  // to 0.
  const auto picked = std::ranges::find_if(_emoteBars, [&](EmotesBar* bar) { return bar->Emote().Covers(finger); });
  CloseEmotes();
  if (picked != _emoteBars.end()) SendEmote((*picked)->Emote().EmoteId());
}

void EmotesController::SendEmote(const std::string& emoteId) {
  if (emoteId.ends_with("DEFAULT0")) return;  // The empty slot.
  PlayEmote(true, emoteId);
  SendEmoteServerRpc(emoteId, NetworkManager::Get().LocalClientId());
  onSendEmote.Raise(emoteId);
}

void EmotesController::PlayEmote(bool isMainPlayer, const std::string& emoteId) {
  PictureView& emote = isMainPlayer ? *_playerEmote : *_oppEmote;
  emote.SetPicture(
      MasterManagerSO::cosmeticSosDict().GetCosmeticsCardSoOrDefault(emoteId, eItemType::EMOTE).second.portrait);
  if (const Camera* camera = Camera::Main()) {
    const Vec3 place = camera->WorldToScreen({0, isMainPlayer ? -_emoteYValue : _emoteYValue, 0});
    emote.SetPosition({place.x, place.y, 0});
  }
  emote.SetActive(true);
  ShowingEmote.Raise(emoteId);
  Tween::Scale(emote, 1).From(0.9f).For(200ms).Loops(8, Loop::BackAndForth).OnComplete([this] {
    _playerEmote->SetActive(false);
    _oppEmote->SetActive(false);
  });
}

void EmotesController::Relay(ClientId sender, EmoteId emoteId, int playerId) {
  const auto members = NetworkManager::Get().ConnectedClientsIds();
  // Members may send only under their own id, and with fewer than two there is nobody to relay to.
  if (playerId != sender || members.size() < 2) return;
  // Counts on the host being first in the list.
  RecieveEmoteClientRpc.To(members[playerId == kHostId ? 1 : 0], emoteId, playerId);
}

}  // namespace marma
