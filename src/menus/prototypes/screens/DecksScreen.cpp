/*
 * Opens one card set in place of the row of tiles, and closes it again. DeckButton::Choose starts
 * the opening and then announces it, while GoBack announces the closing and runs the same slide
 * the other way. Slide sets `_isAnimating` and its completion clears it; both directions refuse to
 * start in between, so two slides never overlap.
 */
#include "menus/prototypes/screens/DecksScreen.h"

#include "foundation/UIObservers.h"
#include "matchview/cards/CardFactory.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

constexpr Seconds kSlideTime = 300ms;
/// How much of the collection's height an open set takes.
constexpr float kRoomForTheSet = 250;

}  // namespace

void DecksScreen::OnCreated() {
  CollectionScreen::OnCreated();
  // Taken before the first slide. Later slides compute from this size and not from the current
  // one, so repeated opening does not shrink the collection.
  _browsingSize = _cardsContainer->Size();
  _selectedDeck->SetAlpha(0);
  SwitchGroup(*_selectedDeck, false);
  _deckCardPlaceHolder->Clicked.Subscribe(*this, &DecksScreen::GoBack);
}

void DecksScreen::CloseScreen(bool) {
  SetOn(false);
  FadeOut().OnComplete([this] { GoBaseDeck(); });
}

Node& DecksScreen::SetCardsContainer(int setId) const {
  Node* container = _deckCardsContainers.value(setId);
  if (!container) throw std::out_of_range(fmt::format("There is no card set {0}.", setId));
  return *container;
}

void DecksScreen::HandleChooseDeck(Vec3 position, int setId) {
  if (_isAnimating) return;
  // Looked up before anything changes, so an unknown id throws while the screen is still as it
  // was.
  const Node& chosen = SetCardsContainer(setId);
  for (Node* container : _deckCardsContainers) container->SetActive(container == &chosen);

  _currentDeckBasePos = position;
  _deckCardPlaceHolder->SetPosition(position);
  Slide(true).Join(Tween::LocalMove(*_deckCardPlaceHolder, {}).For(kSlideTime));
}

void DecksScreen::GoBack() {
  if (_isAnimating) return;
  UIObservers::OnClosingDeck.Raise();
  // The last opening deactivated the tiles when it completed, so they must be active again before
  // they fade in.
  _decksContainer->SetActive(true);
  Slide(false).Join(Tween::Move(*_deckCardPlaceHolder, _currentDeckBasePos).For(kSlideTime));
}

void DecksScreen::GoBaseDeck() {
  // By way of the back button, so that the collection's cards hear of it and are locked again.
  if (_isDeckSelected) GoBack();
}

Sequence DecksScreen::Slide(bool open) {
  _isAnimating = true;
  const float shown = open ? 1 : 0;
  // Opening gives a room of 250: a collection 600 high shrinks to 350 and moves to a local y of
  // -125. Closing gives 0, which restores the full height and a y of 0.
  const float room = kRoomForTheSet * shown;
  return Sequence(*this)
      .Append(Tween::Fade(*_decksContainer, 1 - shown).For(kSlideTime))
      .Join(Tween::Fade(*_selectedDeck, shown).For(kSlideTime))
      .Join(Tween::LocalMoveY(*_cardsContainer, -room / 2).For(kSlideTime))
      .Join(
          Tween::Property(*_cardsContainer, &Node::Size, &Node::SetSize, _browsingSize - Vec2{0, room}).For(kSlideTime))
      .OnComplete([this, open] {
        SwitchGroup(*_selectedDeck, open);
        _decksContainer->SetActive(!open);
        _isDeckSelected = open;
        _isAnimating = false;
      });
}

void DeckButton::OnCreated() {
  CardFactory::Instance().CreateCardSet(_setId, this);
  Clicked.Subscribe(*this, &DeckButton::Choose);
}

void DeckButton::Choose() {
  Log::Info("{0}", Screen().IsAnimating());
  // HandleChooseDeck would return silently during a slide, and without this check OnOpeningDeck
  // would still announce a set that did not open.
  if (Screen().IsAnimating()) return;
  Screen().HandleChooseDeck(Position(), _setId);
  UIObservers::OnOpeningDeck.Raise(_setId);
}

Sequence DeckButton::Fly(Vec3 position, float scale) {
  return Sequence(*this).Append(Tween::Move(*this, position).For(500ms)).Join(Tween::Scale(*this, scale).For(500ms));
}

}  // namespace marma
