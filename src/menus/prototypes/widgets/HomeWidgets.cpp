/*
 * Places two moving parts of a menu: content that takes its width from its parent once, at start,
 * and is aligned to the parent's top edge on request, and a pair of backgrounds moved each frame,
 * which are sent back to the left as they drift right.
 */
#include "menus/prototypes/widgets/HomeWidgets.h"

#include "platform/core/Log.h"

namespace marma {
namespace {

float TopEdge(const Node& node) {
  // Holds for a position at the node's centre with y growing upwards.
  return node.Position().y + node.Size().y / 2;
}

void MoveRight(Node& node, float distance) {
  node.SetLocalPosition(node.LocalPosition() + Vec3{distance, 0, 0});
}

}  // namespace

void ScrollContentResizer::OnStarted() {
  constexpr float kNarrowerBy = 100;
  setWidth(Parent()->Size().x - kNarrowerBy);
}

void ScrollContentResizer::OnUpdate() {
  Log::Debug("{0}", Size().x);
}

void ScrollContentResizer::ReLocator() {
  Log::Info("{0}    {1}", TopEdge(*this), TopEdge(*Parent()));
  SetPosition(Position() + Vec3{0, TopEdge(*Parent()) - TopEdge(*this), 0});
  Log::Info("Relocation");
}

void ScrollingBackground::OnUpdate() {
  // Scaling by the frame's time keeps the speed independent of the frame rate: 40 a second over
  // 0.02 s is a step of 0.8.
  const float step = _scrollingSpeed * static_cast<float>(Clock::Delta().count());
  MoveRight(*_firstBackground, step);
  MoveRight(*_secondBackground, step);

  const float span = _firstBackground->Size().x;
  if (_firstBackground->LocalPosition().x > span) {
    // Shifting by two widths, instead of setting a fixed place, keeps the overshoot: with a width
    // of 1000, 1003 becomes -997. The first picture's width stands for both.
    MoveRight(*_firstBackground, -2 * span);
  } else if (_secondBackground->LocalPosition().x > 0) {
    MoveRight(*_secondBackground, -2 * span);
  }
}

}  // namespace marma
