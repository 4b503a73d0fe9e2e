/*
 * Picks random taps, drags and typing from what the scene offers at that moment, and logs each
 * with the game's time before doing it. Act rolls for the kind of action; targets come from a walk
 * over the item tree, and Reach confirms that a finger would really land on the chosen item. The
 * choices draw on one random generator, so adding or reordering a draw changes the run that
 * follows from a seed.
 */
#include "tests/soak/Monkey.h"

#include "platform/core/Log.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"

namespace marma::testing {
namespace {

constexpr std::array kTexts{"24",
                            "0",
                            "-1",
                            "99999999999",
                            "صقر النيل",
                            "ABC234",
                            "   ",
                            "{0} %s",
                            "⚽🔥🇪🇬",
                            "\u202eabc\u202c",
                            "<b>x</b><img>",
                            "'; DROP TABLE players; --",
                            "<sprite=0>",
                            "مرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمىمرمى"};
constexpr std::array kKeys{Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Home};

void CollectTouchable(QQuickItem& item, std::vector<QQuickItem*>& found) {
  // A hidden or disabled item ends the walk here, so its children are left out too.
  if (!item.isVisible() || !item.isEnabled()) return;
  if (item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText")) found.push_back(&item);
  for (QQuickItem* child : item.childItems()) CollectTouchable(*child, found);
}

/// Some of them may be covered or scrolled away.
std::vector<QQuickItem*> Touchable() {
  // The items' positions and sizes are about to be turned into points to touch, so the layout has
  // to be current.
  UpdateLayout(Stage::Current().Root());
  std::vector<QQuickItem*> found;
  CollectTouchable(Stage::Current().Root(), found);
  return found;
}

bool HasTheKeyboard() {
  const QQuickItem* focused = Stage::Current().Window().activeFocusItem();
  return focused && focused->inherits("QQuickTextInput");
}

}  // namespace

void Monkey::Act() {
  // Rolls run from 0 to 99. Without keyboard focus, 0 and 1 type, 2 to 74 tap a target, 75 to 79
  // tap anywhere and the rest drag; with focus, typing takes all below 50. A roll of 72 taps its
  // target twice, 73 once.
  const int roll = _random.Range(0, 100);
  if (roll < (HasTheKeyboard() ? 50 : 2)) return Type();
  if (roll >= 80) return Drag();

  const Vec2 point = roll >= 75 ? Anywhere() : AnyTarget();
  Tap(point);
  if (roll % 8 == 0) Tap(point);
}

bool Monkey::TapFirstOf(std::span<const char* const> names) {
  std::vector<std::pair<std::string, QQuickItem*>> paths;
  // The added slash lets the last name in a path match as a whole: "/PlayTab/" is found in
  // "/Home/PlayTab/" but not in "/Home/PlayTabs/".
  for (QQuickItem* item : Touchable()) paths.emplace_back(Tree::PathOf(*item) + '/', item);
  // Names form the outer loop, so an earlier name wins over a later one wherever their items lie
  // in the tree.
  for (const char* name : names) {
    for (const auto& [path, item] : paths) {
      if (path.find(fmt::format("/{0}/", name)) == path.npos) continue;
      if (const auto point = Reach(*item)) {
        Tap(*point);
        return true;
      }
    }
  }
  return false;
}

std::optional<Vec2> Monkey::Reach(const QQuickItem& item) {
  // One random spot, off the edges: 10 to 90 across an item 100 wide. A partly covered item may
  // therefore fail now and succeed on the next try.
  const QPointF spot{_random.Range(0.1f, 0.9f) * item.width(), _random.Range(0.1f, 0.9f) * item.height()};
  const Vec2 point = Stage::Current().ToScreen(item.mapToScene(spot));
  return TouchTargetAt(point) == &item ? std::optional(point) : std::nullopt;
}

Vec2 Monkey::AnyTarget() {
  for (std::vector<QQuickItem*> items = Touchable(); !items.empty();) {
    const auto item = items.begin() + _random.Range(0, static_cast<int>(items.size()));
    if (const auto point = Reach(**item)) return *point;
    // Dropping the item that could not be reached makes the loop end, at the latest with an empty
    // list and a point anywhere.
    items.erase(item);
  }
  return Anywhere();
}

Vec2 Monkey::Anywhere() {
  return {_random.Value() * ScreenSize().x, _random.Value() * ScreenSize().y};
}

void Monkey::Tap(Vec2 point) {
  // Looked up before the tap, which may change what lies there.
  const QQuickItem* target = TouchTargetAt(point);
  Log::Info("[Monkey] {0:.2f} taps {1}", Clock::Now().count(), target ? Tree::PathOf(*target) : "nothing");
  _player.TapAt(point);
}

void Monkey::Drag() {
  const Vec2 from = AnyTarget();
  // The middle of the screen is where a card is played.
  const Vec2 to = _random.Value() < 0.5f ? Anywhere() : Vec2{ScreenSize().x * 0.5f, ScreenSize().y * 0.42f};
  Log::Info("[Monkey] {0:.2f} drags from {1:.0f},{2:.0f} to {3:.0f},{4:.0f}", Clock::Now().count(), from.x, from.y,
            to.x, to.y);
  _player.Press(from);
  _player.MoveTo(to, Seconds(_random.Range(0.05f, 0.7f)));
  _player.Release();
}

void Monkey::Type() {
  const char* text = kTexts[_random.Next() % kTexts.size()];
  Log::Info("[Monkey] {0:.2f} types {1}", Clock::Now().count(), text);
  // Selecting everything first makes the text replace what the field holds; otherwise it is added
  // to it.
  if (_random.Value() < 0.5f) _player.PressKey(Qt::Key_A, Qt::ControlModifier);
  _player.Type(text);
  if (_random.Value() < 0.3f) _player.PressKey(kKeys[_random.Next() % kKeys.size()]);
}

}  // namespace marma::testing
