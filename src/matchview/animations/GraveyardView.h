#pragma once

#include "platform/scene/Collider.h"
#include "platform/ui/Label.h"
#include "rules/CardTypes.h"

namespace marma {

/// One class's counter in the graveyard.
class GraveyardItemView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraveyardItemViewBase)
  PART(Label, itemText)
  PART(Node, itemImage)

 public:
  using Node::Node;

  Label& ItemText() const { return *_itemText; }
  Node& ItemImage() const { return *_itemImage; }
};

/// How many cards of each class the local player has spent. A small panel flashes up at each change, and a detailed
/// one shows while the graveyard is held.
class GraveyardView : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraveyardViewBase)
  PART(Collider, collider)
  PART(Node, basicPanel)
  PART(Node, detailedPanel)
  PARTS(GraveyardItemView, classesBasic)
  PARTS(GraveyardItemView, classesDetailed)

 public:
  using WorldNode::WorldNode;

  const ClassCounts& Counts() const { return _graveyard; }
  void Set(const ClassCounts& graveyard);

 private:
  void OnCreated() override;
  void ShowCount(int cardClass);
  void FadeDetails(float alpha);

  ClassCounts _graveyard{};
};

}  // namespace marma
