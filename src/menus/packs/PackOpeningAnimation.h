#pragma once

#include "matchview/cards/GameActionCardBehaviour.h"
#include "matchview/cards/GameCosmeticsCardBehaviour.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/Tween.h"

namespace marma {

/// Holds one card of the reveal face down, in a glow that gives its rarity away, until a tap turns it over.
class CardPackInteractable : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardPackInteractableBase)
  Q_PROPERTY(QString rarity MEMBER _rarity NOTIFY rarityChanged)
  PART(Collider, collider)
  PART(Particles, sparks)

 public:
  static inline Event<> CardFlipped;

  using WorldNode::WorldNode;

  bool canBeFlipped = false;

  bool IsFlipped() const { return _isFlipped; }
  void SetRarity(eCardRarity rarity);
  /// Face up, in place of any turn that is under way.
  void Turn(Seconds duration);
  /// Hidden and face down. A turn that was under way never counts.
  void Reset();

 signals:
  void rarityChanged();

 private:
  void OnCreated() override;
  Task<> FlipCard(Seconds duration);
  void StopTurning();

  QString _rarity = "Common";
  Lifetime _turning;
  bool _isFlipped = false;
};

/// The reveal: the pack swells, shakes and bursts, and its cards jump out.
class PackOpeningAnimation : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  PART(Sprite, pack)
  PART(Particles, burst)
  PART(Node, flash)
  /// Each lies in a `CardPackInteractable`.
  PARTS(GameActionCardBehaviour, actionCards)
  PARTS(GameCosmeticsCardBehaviour, cosmeticsCards)
  TUNING(int, pulsationCount, 3)
  TUNING(float, pulsationDuration, 0.15f)
  TUNING(float, pulsationScale, 1.2f)
  TUNING(float, explosionDuration, 0.5f)

 public:
  static inline Event<> PackPulsed;
  static inline Event<> PackExploded;
  /// Every card is face up.
  static inline Event<> AnimationFinished;

  using WorldNode::WorldNode;

  Task<> OpenPack(std::vector<std::string> actionIds, std::vector<std::string> cosmeticIds);
  /// If there is no reveal yet, it skips the one that comes. After a reveal that failed, it ends it as it stands.
  void SkipAnimation();
  void ResetSequence();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnCardFlipped();

  void PrepareCards(const std::vector<std::string>& actionIds, const std::vector<std::string>& cosmeticIds);
  void AddCard(Node& view, eCardRarity rarity);
  void AppendPulse();
  void AppendExplosion();
  void InsertJumps(Seconds start);
  void AllowFlips();

  /// The cards of the pack that is being opened.
  std::vector<CardPackInteractable*> _cardPackInteractables;
  Sequence _packOpeningSequence;
  std::size_t _flippedCardCount = 0;
  bool _isSkipped = false;
  /// The cards could not all be shown, and nothing plays.
  bool _hasFailed = false;
};

}  // namespace marma
