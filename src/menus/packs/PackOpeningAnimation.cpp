/*
 * Plays the opening of a pack as one tween sequence: the pack pulses, bursts, and the cards jump
 * out face down, to be turned by a tap or all at once by a skip. PackOpeningScreen drives it
 * through events that are heard while the node is enabled. Cards are prepared first, then the
 * sequence is built, and flips are counted up to the size of the pack, which ends the reveal. A
 * skip may come before the cards are ready, so it is kept in a flag until a reset clears it for
 * the next pack.
 */
#include "menus/packs/PackOpeningAnimation.h"

#include <array>

#include "menus/packs/PackScreens.h"
#include "rules/CardsSosList.h"
#include "rules/CosmeticCardDictSo.h"

namespace marma {
namespace {

constexpr Vec3 kFaceUp{0, 0, 0};
constexpr Vec3 kFaceDown{0, 180, 0};
constexpr float kPackScale = 0.75f;
/// Where the cards land. Any more stay in the middle.
constexpr std::array<Vec3, 5> kPlaces{{{0, 2.5f, 0}, {1.1f, 0, 0}, {-1.1f, 0, 0}, {1.1f, -2.5f, 0}, {-1.1f, -2.5f, 0}}};

template <class View>
View& ViewAt(const QList<View*>& views, qsizetype index) {
  // Ends up in the catch of OpenPack, which marks the reveal as failed.
  if (index >= views.size()) throw std::out_of_range("The pack holds more cards than the reveal can show.");
  return *views[index];
}

}  // namespace

void CardPackInteractable::OnCreated() {
  _collider->Touch().Pressed.Subscribe(*this, [this] {
    if (!_isFlipped && canBeFlipped) Turn(500ms);
  });
}

void CardPackInteractable::SetRarity(eCardRarity rarity) {
  _rarity = ToQt(NameOf(rarity));
  emit rarityChanged();
}

void CardPackInteractable::Turn(Seconds duration) {
  StopTurning();
  _turning.Spawn(FlipCard(duration));
}

void CardPackInteractable::StopTurning() {
  // The coroutine has to end along with the tween, as it is what raises CardFlipped after the
  // rotation.
  _turning.End();
  Tween::KillAll(*this);
}

Task<> CardPackInteractable::FlipCard(Seconds duration) {
  // Set before the rotation, so that a second tap during the turn is ignored.
  _isFlipped = true;
  co_await Tween::Rotate(*this, kFaceUp).For(duration);
  _sparks->Play();
  CardFlipped.Raise();
}

void CardPackInteractable::Reset() {
  StopTurning();
  _isFlipped = canBeFlipped = false;
  SetActive(false);
  SetLocalScale(Vec3::All(1));
  SetRotation(kFaceDown);
  SetPosition({});
}

void PackOpeningAnimation::OnCreated() {
  // These cards are not for playing.
  for (GameActionCardBehaviour* view : _actionCards) {
    view->Interactable().SetEnabled(false);
    view->SetCardBack(MasterManagerSO::cardsSOsList().defaultCardBack);
  }
  ResetSequence();
}

void PackOpeningAnimation::OnEnabled() {
  Lifetime& listening = WhileEnabled();
  // OpenPack takes the ids by value, so its coroutine owns them after the event has returned.
  PackOpeningScreen::PackOpened.Subscribe(
      listening, [this](const auto& actionIds, const auto& cosmeticIds) { Spawn(OpenPack(actionIds, cosmeticIds)); });
  PackOpeningScreen::PackOpeningScreenClosed.Subscribe(listening, [this] { ResetSequence(); });
  PackOpeningScreen::AnimationSkipped.Subscribe(listening, [this] { SkipAnimation(); });
  CardPackInteractable::CardFlipped.Subscribe(listening, [this] { OnCardFlipped(); });
}

Task<> PackOpeningAnimation::OpenPack(std::vector<std::string> actionIds, std::vector<std::string> cosmeticIds) {
  _pack->SetActive(true);
  try {
    PrepareCards(actionIds, cosmeticIds);
  } catch (...) {
    // The screen keeps its skip button, and that still has to lead on to the continue button.
    _hasFailed = true;
    // A skip made before the failure was only noted; now that the failure is marked, it raises
    // AnimationFinished.
    if (_isSkipped) SkipAnimation();
    throw;
  }

  _packOpeningSequence = Sequence(*this).OnComplete([this] { AllowFlips(); });
  for (int pulse = 0; pulse < _pulsationCount; ++pulse) AppendPulse();
  // With the default timings the burst starts at 3 * 0.15 = 0.45 s, cards may be turned from 0.45
  // + 0.5 / 5 = 0.55 s, and a fifth card jumps at 0.45 + 4 * 0.1 = 0.85 s.
  const Seconds explosionStart(_pulsationCount * _pulsationDuration);
  AppendExplosion();
  InsertJumps(explosionStart);
  _packOpeningSequence.InsertCallback(explosionStart + Seconds(_explosionDuration / 5), [this] { AllowFlips(); });

  // A skip that came before there was a sequence takes effect here.
  if (_isSkipped) SkipAnimation();
  co_await _packOpeningSequence;
}

void PackOpeningAnimation::PrepareCards(const std::vector<std::string>& actionIds,
                                        const std::vector<std::string>& cosmeticIds) {
  std::vector<std::string> names;
  for (const std::string& id : actionIds) names.emplace_back(ItemNameOf(id));
  for (qsizetype index = 0; const int cardId : MasterManagerSO::cardsSOsList().ConvertCardsIds(names)) {
    GameActionCardBehaviour& view = ViewAt(_actionCards, index++);
    view.Init(MasterManagerSO::GetActionCardSo(cardId));
    AddCard(view, view.GetCardDetails().cardRarity);
  }
  for (qsizetype index = 0; const std::string& id : cosmeticIds) {
    GameCosmeticsCardBehaviour& view = ViewAt(_cosmeticsCards, index++);
    view.Init(MasterManagerSO::cosmeticSosDict().cosmeticsDict.at(id), id, ItemTypeOf(id).value());
    AddCard(view, view.GetCardDetails().cardRarity);
  }
}

void PackOpeningAnimation::AddCard(Node& view, eCardRarity rarity) {
  auto* card = view.FindInParents<CardPackInteractable>();
  card->SetRarity(rarity);
  // The order of adding decides the landing place and jump time: action cards first, then
  // cosmetics.
  _cardPackInteractables.push_back(card);
}

void PackOpeningAnimation::AppendPulse() {
  const Seconds time(_pulsationDuration);
  const auto rumble = [this] {
    // The skip flag is set before the sequence is completed, so pulses that are jumped over raise
    // no event.
    if (!_isSkipped) PackPulsed.Raise();
  };
  _packOpeningSequence.AppendCallback(rumble)
      .Append(Tween::PunchScale(*_pack, {Vec3::All(_pulsationScale), 1, 0.5f}).For(time).Eased(Ease::OutBack))
      .Join(Tween::ShakePosition(*_pack, {Vec3::All(0.2f), 3, 20}).For(time).Eased(Ease::OutBack))
      .Join(Tween::ShakeRotation(*_pack, {Vec3::All(15), 3, 30}).For(time).Eased(Ease::OutBack));
}

void PackOpeningAnimation::AppendExplosion() {
  const Seconds time(_explosionDuration);
  const auto explode = [this, time] {
    _burst->Play();
    Tween::Fade(*_flash, 0).From(0.85f).For(time);
    PackExploded.Raise();
  };
  _packOpeningSequence.AppendCallback(explode)
      .Append(Tween::Scale(*_pack, 5).For(time).Eased(Ease::OutBack))
      .Join(Tween::ShakePosition(*_pack, {Vec3::All(0.5f), 3, 20}).For(time).Eased(Ease::OutBack))
      .Join(Tween::Fade(*_pack, 0).For(time * 0.4));
}

void PackOpeningAnimation::InsertJumps(Seconds start) {
  for (std::size_t index = 0; CardPackInteractable * card : _cardPackInteractables) {
    const Vec3 place = index < kPlaces.size() ? kPlaces[index] : Vec3{};
    const Seconds time = start + Seconds(100ms) * index++;
    // Position() is read while the sequence is built, so the place counts from where Reset put the
    // card.
    _packOpeningSequence.InsertCallback(time, [card] { card->SetActive(true); })
        .Insert(time, Tween::Jump(*card, card->Position() + place, 1).For(350ms));
  }
}

void PackOpeningAnimation::AllowFlips() {
  for (CardPackInteractable* card : _cardPackInteractables) card->canBeFlipped = true;
}

void PackOpeningAnimation::SkipAnimation() {
  _isSkipped = true;
  if (_hasFailed) {
    AnimationFinished.Raise();
    return;
  }
  // With no sequence yet, the flag alone is kept for OpenPack.
  if (!_packOpeningSequence.IsAlive()) return;
  if (!_packOpeningSequence.IsComplete()) _packOpeningSequence.Complete();
  for (CardPackInteractable* card : _cardPackInteractables) card->Turn(0s);
}

void PackOpeningAnimation::OnCardFlipped() {
  // Equality raises the event once: flips counted beyond the pack's size pass unnoticed.
  if (++_flippedCardCount == _cardPackInteractables.size()) AnimationFinished.Raise();
}

void PackOpeningAnimation::ResetSequence() {
  // The member is emptied before the old sequence is killed, so nothing the kill sets off can find
  // it there.
  std::exchange(_packOpeningSequence, {}).Kill();
  _isSkipped = _hasFailed = false;
  _flippedCardCount = 0;
  _cardPackInteractables.clear();
  for (CardPackInteractable* card : FindAll<CardPackInteractable>()) card->Reset();

  _pack->SetActive(false);
  _pack->SetLocalPosition({});
  _pack->SetLocalRotation({});
  _pack->SetLocalScale(Vec3::All(kPackScale));
  _pack->SetAlpha(1);
}

}  // namespace marma
