#pragma once

#include "economy/leaderboards/LeaderboardDataSo.h"
#include "platform/services/LeaderboardRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// What one row shows.
struct LeaderboardEntryViewData {
  std::string userName;
  int score = 0;
  /// 0 is first place.
  int rank = 0;
  Picture rectSprite;
  Picture avatarSprite;

  static LeaderboardEntryViewData From(const LeaderboardEntry& entry, const Picture& rectSprite);
  static LeaderboardEntryViewData From(int score, int rank, const std::string& userName, const std::string& avatarId);
};

/// One player's row.
class LeaderboardEntryView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(LeaderboardEntryViewBase)

 protected:
  PART(Label, userName)
  PART(Label, scoreText)
  PART(Label, rankText)
  PART(PictureView, avatar)
  OPTIONAL_PART(PictureView, rectImage)

 public:
  void InitEntryView(const LeaderboardEntryViewData& data);
};

/// A place on the podium.
class BannersView : public LeaderboardEntryView {
  Q_OBJECT
  QML_NAMED_ELEMENT(BannersViewBase)
  PART(PictureView, bannerImage)
  OPTIONAL_PART(PictureView, bannerGlow)

 public:
  void InitVisuals(Color fontColor, const Picture& banner, const Picture& glow);
};

/// Fills the podium, the rows under it and the player's own row.
class LeaderboardEntriesViewController : public Node {
  Q_OBJECT
  QML_ELEMENT
  /// From first place down; the first three are the podium.
  PARTS(LeaderboardEntryView, leaderboardEntryViews)
  PART(LeaderboardEntryView, mainPlayerView)

 public:
  void InitVisuals(const MainLeaderboardVisuals& visuals);
  void Init(const std::vector<LeaderboardEntry>& entries, const std::optional<LeaderboardEntry>& playerEntry);

 private:
  Picture _mainPlayerRectSprite;
  Picture _defaultRectSprite;
};

}  // namespace marma
