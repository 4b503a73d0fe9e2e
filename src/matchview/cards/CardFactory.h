#pragma once

#include "platform/ui/PictureView.h"

namespace marma {

/// The tile of one card set.
class CardSetObject : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardSetObjectBase)
  PART(PictureView, setImage)

 public:
  using Node::Node;

  int CardSetID = 0;

  void Init(int setId, const Picture& picture);
  void InitVisuals(const Picture& picture) { _setImage->SetPicture(picture); }
};

/// The tile of one card in a card set.
class CardHomeInterface : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardHomeInterfaceBase)
  PART(PictureView, pattern)
  PART(PictureView, badge)
  PART(PictureView, portrait)

 public:
  using Node::Node;

  int id = 0;
  int cardCount = 0;

  void Init(const Picture& pattern, const Picture& badge, const Picture& portrait, int cardId, int count);
};

/// Makes card-set tiles. Card views are copied straight from the templates of `CardFactorySO`.
class CardFactory {
 public:
  static CardFactory& Instance();

  /// A set without a picture is a `std::out_of_range`.
  CardSetObject& CreateCardSet(int setId, QQuickItem* parent) const;
};

}  // namespace marma
