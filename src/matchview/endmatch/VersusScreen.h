#pragma once

#include <string>
#include <string_view>

#include "economy/PlayerBannerView.h"
#include "economy/records/PlayerMatchData.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "rules/PerPlayer.h"

namespace marma {

/// The curtain that closes at home while a match is found, and opens on the match. The app makes the only one, and the
/// static functions act on that; without one they only log.
class VersusScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(VersusScreenBase)
  PART(Node, mainPanel)
  PART(Node, rightBar)
  PART(Node, leftBar)
  PART(Node, rightAvatarFrame)
  PART(Node, leftAvatarFrame)
  PART(Node, vIcon)
  PART(Node, sIcon)
  PART(PlayerBannerView, opponentAvatar)
  PART(Label, statusText)
  /// The faces that take turns in the opponent's frame during the search.
  SETTING(QStringList, avatars)

 public:
  static inline Event<> OnGameLoaded;
  // Sound cues.
  static inline Event<> OnVersusCollision;
  static inline Event<> FindingPlayer;
  static inline Event<> FoundPlayer;

  static Task<> CloseVersusScreen();
  static void OpenVersusScreen();
  static void SetOpponentAvatarImage(const PerPlayer<PlayerMatchData>& players, int mainPlayerIndex);
  static void UpdateStatus(std::string_view status);

 private:
  static Weak<VersusScreen>& Instance();

  void OnCreated() override;
  void OnEnabled() override;
  Sequence BuildClosingRun();
  Task<> Close();
  void Open();
  Task<> ShuffleAvatars();

  Sequence _versusSequence;
  /// Closed or closing.
  bool _isForward = false;
  Task<> _shuffle;
  std::string _opponentAvatarId;
};

}  // namespace marma
