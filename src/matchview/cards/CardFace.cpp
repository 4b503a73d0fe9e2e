/*
 * Fills the parts of a card front from a catalogue record and a visual. Both public show methods
 * go through Show for the common parts, then set what differs, so a face can be reused for another
 * card.
 */
#include "matchview/cards/CardFace.h"

#include "rules/CosmeticCardDictSo.h"

namespace marma {
namespace {

const Picture kPlainDescriptionBox = "cardparts/description";

}  // namespace

void CardFace::ShowAction(const ActionCardSO& card, const CardVisual& visual) {
  Show(card, visual, card.title, card.description);
  _descriptionSprite->SetPicture(card.descriptionSprite);
}

void CardFace::ShowCosmetic(const CardSO& item, const CardVisual& visual, eItemType type) {
  const CosmeticCardDictSo& catalogue = MasterManagerSO::cosmeticSosDict();
  Show(item, visual, item.name, catalogue.cosmeticTypeNames.at(type));
  // Cosmetic records bring no description box of their own here, so the plain one replaces
  // whatever an action card left.
  _descriptionSprite->SetPicture(kPlainDescriptionBox);
  _icon->SetPicture(catalogue.cosmeticTypeIcon.at(type));
}

void CardFace::Clear() {
  for (PictureView* picture : {_portrait, _descriptionSprite, _badge, _icon}) picture->SetPicture({});
  for (Label* label : {_title, _description}) label->SetText("");
}

void CardFace::Show(const CardSO& card, const CardVisual& visual, const std::string& title,
                    const std::string& description) {
  _pattern->SetPicture(visual.pattern);
  _portrait->SetPicture(card.portrait);
  _badge->SetPicture(visual.badge);
  _title->SetText(title);
  _description->SetText(description);
  _patternLayer->SetDissolveAmount(1);
  // HideDescriptionAndBack on a board card switches this node off, so showing a card must switch
  // it on again.
  _descriptionSprite->SetActive(true);
}

}  // namespace marma
