/*
 * Shows the counts of spent cards by class. Set stores the new counts and plays one sequence in
 * which the small panel appears, each changed icon punches in turn, and the panel fades out.
 * Touching the collider only fades the detailed panel.
 */
#include "matchview/animations/GraveyardView.h"

#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr Punch kChanged{.strength = Vec3::All(0.5f), .vibrato = 1, .elasticity = 1};

}  // namespace

void GraveyardView::OnCreated() {
  _collider->Touch().Pressed.Subscribe(*this, [this] { FadeDetails(1); });
  _collider->Touch().Released.Subscribe(*this, [this] { FadeDetails(0); });
  _collider->Touch().Cancelled.Subscribe(*this, [this] { FadeDetails(0); });
}

void GraveyardView::Set(const ClassCounts& graveyard) {
  const Sequence change = Sequence(*this).Append(Tween::Fade(*_basicPanel, 1).For(300ms));
  for (int i = 0; i < std::ssize(graveyard); ++i) {
    // Stores the new count and compares the old one in a single step, so a class that stays at 2
    // gets no punch.
    if (std::exchange(_graveyard[i], graveyard[i]) == graveyard[i]) continue;
    Node& icon = _classesBasic[i]->ItemImage();
    // The count is read when the callback runs, so it shows the latest stored value.
    change.AppendCallback([this, i] { ShowCount(i); })
        .Append(Tween::PunchScale(icon, kChanged).For(700ms).Eased(Ease::OutBack))
        // A punch that begins during another takes the swollen size for the icon's own.
        .AppendCallback([&icon] { icon.SetLocalScale(Vec3::All(1)); });
  }
  change.Append(Tween::Fade(*_basicPanel, 0).For(600ms).Eased(Ease::InCubic));
}

void GraveyardView::ShowCount(int cardClass) {
  const std::string count = std::to_string(_graveyard[cardClass]);
  _classesBasic[cardClass]->ItemText().SetText(count);
  _classesDetailed[cardClass]->ItemText().SetText(count);
}

void GraveyardView::FadeDetails(float alpha) {
  Tween::Fade(*_detailedPanel, alpha).For(400ms).Eased(Ease::OutQuint);
}

}  // namespace marma
