// How a coach mark comes and goes.
#include "matchview/tutorial/TutorialMatchView.h"

namespace marma {
namespace {

constexpr Seconds kMarkStep = 300ms;
constexpr float kSheetAlpha = 0.98f;
/// As a share of the screen's height.
constexpr float kCaptionRise = 0.06f;
/// A hole of this scale leaves nothing of the sheet.
constexpr float kWideOpen = 10;
/// Between a caption and what it keeps clear of, and the screen's edge.
constexpr float kCaptionGap = 20;

// How far from its final place a caption starts. Negative y is lower, so on a screen 1000 high
// CenterAnimated starts 60 below and rises into place.
Vec3 EntryOffset(eTutorialItemDirection direction, Vec2 screen) {
  switch (direction) {
    case eTutorialItemDirection::Left: return {-screen.x, 0, 0};
    case eTutorialItemDirection::Center: return {};
    case eTutorialItemDirection::Right: return {screen.x, 0, 0};
    case eTutorialItemDirection::CenterAnimated: return {0, -kCaptionRise * screen.y, 0};
  }
  throw std::out_of_range("direction");
}

}  // namespace

// Every mark calls this before it places its holes. Holes and captions left active would count as
// taken, and the overlay would run out of them. The tweens are killed first, so that none goes on
// changing a widget that has been given back.
void TutorialMatchView::Clear() {
  Tween::KillAll(*this);
  _masks.clear();
  Overlay().ClearMasks();
  Overlay().ClearItems();
  Overlay().Hand().StopHand();
}

void TutorialMatchView::Highlight(Spot spot) {
  _masks.push_back(&Overlay().HighlightElement(spot.place.XY(), spot.scale));
}

void TutorialMatchView::Highlight(const Node& widget, Vec2 scale) {
  // A widget's position is used as it stands, whereas a Spot lies on the pitch and has to go
  // through ToScreen.
  _masks.push_back(&Overlay().HighlightElement(Overlay().DefaultHighlight, widget.Position().XY(), scale));
}

// The holes must be placed beforehand, since only those in _masks by now are animated.
Sequence TutorialMatchView::StartSequence(eTutorial tutorial, bool continueButton, const QQuickItem* above) {
  const TutorialConfig& config = MasterManagerSO::TutorialConfigList().GetConfig(tutorial);
  // Forgets a tap meant for an earlier mark, which would otherwise end the next wait at once.
  Overlay().Clicked = false;
  Overlay().SetBackground(true);
  MarkShown.Raise(tutorial);

  const Sequence mark(*this);
  // The parts are appended, so they follow one another. Two holes, one caption and the button take
  // 0.3 + 0.6 + 0.3 + 0.5 = 1.7 seconds.
  mark.Append(Tween::Fade(Overlay().Background(), kSheetAlpha).From(0).For(kMarkStep));
  for (PictureView* mask : _masks) mark.Append(Tween::Scale(*mask, mask->LocalScale()).From(0).For(kMarkStep));
  AddItemsToSequence(mark, config, above);

  Button& button = Overlay().ContinueButton();
  // Set either way, so a button left from the last mark does not stay on one that waits for
  // something else.
  button.SetActive(continueButton);
  if (continueButton) mark.Append(Tween::Scale(button, 1).From(0).For(500ms).Eased(Ease::OutBack));
  return mark;
}

void TutorialMatchView::AddItemsToSequence(const Sequence& sequence, const TutorialConfig& config,
                                           const QQuickItem* above) {
  const Vec2 screen = Overlay().Size();
  for (const TutorialItemConfig& caption : config.items) {
    if (!IsDefined(caption.effect)) throw std::out_of_range("effect");
    TutorialItem& item = Overlay().SetItem(caption);
    // Measured down from the top of the screen.
    float middle = caption.heightFactor * screen.y;
    float scale = 1;
    if (above) {
      // On a short screen the caption moves down, and shrinks if it must, to leave what it explains in sight.
      const float clear =
          static_cast<float>(above->mapToItem(&Overlay(), QPointF(0, above->height())).y()) + kCaptionGap;
      const float room = screen.y - kCaptionGap - clear;
      const float height = static_cast<float>(item.height());
      // On a screen 800 high, with the lowest edge to keep clear at 600, clear is 620 and room is
      // 160. A caption 200 high gets scale 0.8 and its middle at 620 + 80 = 700, so it spans 620
      // to 780. With no room left the scale is 0.
      scale = std::clamp(room / height, 0.f, 1.f);
      middle = std::max(middle, clear + height * scale / 2);
    }
    item.SetLocalScale({scale, scale, 1});
    // The middle was measured downwards, while y on the overlay grows upwards.
    const Vec3 place{0, -middle, 0};
    const Vec3 start = place + EntryOffset(caption.direction, screen);

    sequence.Append(Tween::LocalMove(item, place).From(start).For(kMarkStep).Eased(Ease::OutBack));
    if (caption.effect == eTutorialItemEffect::FadeInOut) {
      sequence.Join(Tween::Fade(item, 1).From(0).For(kMarkStep));
    } else if (caption.effect == eTutorialItemEffect::ScaleUp) {
      // Ends at the fitted scale, not at 1, or the caption would outgrow the room found for it.
      sequence.Join(Tween::Scale(item, scale).From(0).For(kMarkStep).Eased(Ease::OutBack));
    }
  }
}

Task<> TutorialMatchView::AwaitContinue() {
  while (!Overlay().Clicked) co_await NextFrame();
}

Task<> TutorialMatchView::CloseByRewind(Sequence mark) {
  co_await mark.PlayBackwards();
  // Faded out, the sheet would still stop touches.
  Clear();
}

// Closes a mark by opening its holes until the sheet is gone, while captions and button shrink to
// nothing. All of it is joined, so it takes one duration however many parts there are.
Sequence TutorialMatchView::ClearTutorial(Seconds duration) {
  const Sequence closing(*this);
  const auto scale = [&](Node& widget, float to) {
    closing.Join(Tween::Scale(widget, to).For(duration).Eased(Ease::InBack));
  };
  for (PictureView* mask : _masks) scale(*mask, kWideOpen);
  for (TutorialItem* item : Overlay().GetAllEnabledItems()) scale(*item, 0);
  if (Overlay().ContinueButton().IsActive()) scale(Overlay().ContinueButton(), 0);
  return closing.OnComplete([this] { Clear(); });
}

}  // namespace marma
