#pragma once

#include "matchview/cards/CardBehaviourBase.h"
#include "matchview/cards/CardFace.h"
#include "matchview/cards/GameCardInteractable.h"
#include "platform/scene/Animator.h"
#include "rules/MatchMessages.h"

namespace marma {

/// A card on the board. It stays blank until the device learns which card it is.
class GameActionCardBehaviour : public WorldNode, public ActionCardBehaviourBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(GameActionCardBehaviourBase)
  PART(WorldNode, look)
  PART(Dissolve, front)
  PART(CardFace, face)
  PART(PictureView, cardBack)
  PART(PictureView, cardOutline)
  PART(Node, cardLock)
  PART(Node, burnMask)
  PART(Animator, animator)
  PART(GameCardInteractable, interactable)

 public:
  static constexpr std::string_view kDiscardAnimation = "Discard_Animation";

  using WorldNode::WorldNode;
  /// A blank copy of the board-card template.
  static GameActionCardBehaviour& Create(WorldNode& parent);

  bool Is(int cardId) const { return HasRecord() && CardID() == cardId; }
  GameCardInteractable& Interactable() const { return *_interactable; }
  /// All that is seen of the card. It can be animated without disturbing the card's own pose.
  WorldNode& Look() const { return *_look; }
  /// The whole front, and the pattern alone.
  Dissolve& Front() const { return *_front; }
  Dissolve& Pattern() const { return _face->Pattern(); }

  void SetCardBack(const Picture& picture) { _cardBack->SetPicture(picture); }
  void ShowOutline(Color color);
  void HideDescriptionAndBack();
  void ClearCardGraphics() { _face->Clear(); }

  /// Shows whether the card may be played, and lets it be dragged if so.
  void UpdateShader(CardPlayState state);
  void ClearShaderAndStopDragging();

  void PlayAnimation(std::string_view clip);
  Seconds GetAnimationLength(std::string_view clip) const { return _animator->Length(clip).value_or(1s); }

 private:
  void InitVisuals() override;
};

/// The cards of a hand, a pile or a field.
using CardViews = std::vector<GameActionCardBehaviour*>;

}  // namespace marma
