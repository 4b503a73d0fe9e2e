#pragma once

#include "platform/scene/Dissolve.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "rules/CardSO.h"
#include "rules/ItemTypes.h"

namespace marma {

/// The front of any card, on the board and in the interface alike: frame, portrait, name and description.
class CardFace : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardFaceBase)
  PART(Dissolve, patternLayer)
  PART(PictureView, pattern)
  PART(PictureView, portrait)
  PART(PictureView, descriptionSprite)
  PART(PictureView, badge)
  PART(PictureView, icon)
  PART(Label, title)
  PART(Label, description)

 public:
  using Node::Node;

  void ShowAction(const ActionCardSO& card, const CardVisual& visual);
  /// The description names the kind of item.
  void ShowCosmetic(const CardSO& item, const CardVisual& visual, eItemType type);
  /// Leaves only the pattern.
  void Clear();

  Dissolve& Pattern() const { return *_patternLayer; }
  PictureView& Portrait() const { return *_portrait; }
  PictureView& DescriptionSprite() const { return *_descriptionSprite; }

 private:
  void Show(const CardSO& card, const CardVisual& visual, const std::string& title, const std::string& description);
};

}  // namespace marma
