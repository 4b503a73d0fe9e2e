/*
 * Fills the tiles of card sets and of the cards in them, and builds set tiles from the template in
 * the factory asset. CreateCardSet returns a tile that already carries its id and picture.
 */
#include "matchview/cards/CardFactory.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"

namespace marma {

void CardSetObject::Init(int setId, const Picture& picture) {
  CardSetID = setId;
  InitVisuals(picture);
}

void CardHomeInterface::Init(const Picture& pattern, const Picture& badge, const Picture& portrait, int cardId,
                             int count) {
  _pattern->SetPicture(pattern);
  _badge->SetPicture(badge);
  _portrait->SetPicture(portrait);
  id = cardId;
  cardCount = count;
}

CardFactory& CardFactory::Instance() {
  return PerRun<CardFactory>();
}

CardSetObject& CardFactory::CreateCardSet(int setId, QQuickItem* parent) const {
  // Looked up before the tile is made, so an unknown set throws without leaving an empty tile
  // under the parent.
  const Picture& picture = MasterManagerSO::setsImagesSO().setsImages.at(setId);
  auto& tile = *Instantiate<CardSetObject>(MasterManagerSO::cardFactorySO().cardSet, parent);
  tile.Init(setId, picture);
  return tile;
}

}  // namespace marma
