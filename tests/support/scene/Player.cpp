/*
 * Plays the game as a finger and keyboard would, by sending Qt events to the stage's window. Time
 * moves only in Step, which handles events and ticks the runtime by one fixed frame, so waits and
 * deadlines count played time, not the clock. A Target is looked up afresh on each try: Insist
 * repeats a try until it has no complaint, and Aim, AwaitSeen and ScrollTo build on it. Gestures
 * are a Press, moves and a Release that share the finger's position.
 */
#include "tests/support/scene/Player.h"

#include <QDir>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/core/Paths.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"
#include "tests/support/scene/Sight.h"

namespace marma::testing {
namespace {

constexpr int kFramesBetweenLooks = 6;
/// What moves further than this in a frame, in design pixels, is not yet worth aiming at.
constexpr float kStill = 2;
constexpr int kMostScrolls = 60;

// Brings the layout up to date. Without it, positions and visibility would be read as they were
// before the latest changes.
void Look() {
  UpdateLayout(Stage::Current().Root());
}

// The last name must be the item's own; the others must occur among its ancestors in order, with
// gaps allowed. "Home/Popup/Button" fits a Button in a Frame in a Popup in a Panel in Home.
bool FitsPath(const QQuickItem& item, QStringList names) {
  if (item.objectName() != names.takeLast()) return false;
  for (const QQuickItem* above = Tree::ParentOf(item); above && !names.isEmpty(); above = Tree::ParentOf(*above)) {
    if (above->objectName() == names.last()) names.removeLast();
  }
  return names.isEmpty();
}

QQuickItem* FirstSeen(const Target& target) {
  Look();
  for (QQuickItem* item : target.Matches()) {
    if (IsSeen(*item)) return item;
  }
  return nullptr;
}

std::string WhyUnseen(const Target& target) {
  const std::vector<QQuickItem*> matches = target.Matches();
  if (matches.empty()) return "There is no " + target.Path();
  return Tree::PathOf(*matches.front()) + (IsShown(*matches.front()) ? " is out of view" : " is hidden");
}

// Returns the first match that can be touched. Otherwise point is empty and obstacle says why, and
// is filled in even if no match was seen, because Insist would take an empty complaint for
// success.
Reach BestReach(const Target& target) {
  Look();
  Reach best;
  for (QQuickItem* item : target.Matches()) {
    if (IsSeen(*item)) best = TryToReach(*item);
    if (best.point) return best;
  }
  if (best.obstacle.empty()) best.obstacle = WhyUnseen(target);
  return best;
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
  }
}

}  // namespace

// A null item still counts as a given item, so Matches returns nothing and the complaint reads
// "There is no such item".
Target::Target(QQuickItem* item) : _path(item ? Tree::PathOf(*item) : "such item"), _item(item) {}

std::vector<QQuickItem*> Target::Matches() const {
  // The pointer becomes null when the item is destroyed, and the target then has no matches.
  if (_item) return *_item ? std::vector{_item->data()} : std::vector<QQuickItem*>{};
  const QStringList names = ToQt(_path).split('/');
  std::vector<QQuickItem*> items = Tree::Flatten(Stage::Current().Root());
  std::erase_if(items, [&](QQuickItem* item) { return !FitsPath(*item, names); });
  return items;
}

void Player::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The pace only slows the real run: at 2 a frame sleeps for half its length, yet the game
    // still advances by kFrame.
    if (pace) std::this_thread::sleep_for(kFrame / *pace);
    QCoreApplication::processEvents();
    Runtime::Current().Tick(kFrame);
    _played += kFrame;
  }
}

void Player::Wait(Seconds time) {
  // Rounds to whole frames, so less than half a frame plays none.
  Step(static_cast<int>(std::lround(time / kFrame)));
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (const Seconds deadline = _played + patience; !condition(); Step()) {
    if (_played < deadline) continue;
    Snap("failure");
    throw std::runtime_error("Gave up waiting for " + what);
  }
}

void Player::Insist(const std::function<std::string()>& attempt) {
  const Seconds deadline = _played + patience;
  for (std::string complaint = attempt(); !complaint.empty(); complaint = attempt()) {
    // Checked after a failed try, so an attempt is made even at the deadline, and the error
    // carries the latest complaint.
    if (_played >= deadline) {
      Snap("failure");
      throw std::runtime_error(complaint);
    }
    Step(kFramesBetweenLooks);
  }
}

QQuickItem& Player::AwaitSeen(const Target& target) {
  QQuickItem* seen = nullptr;
  Insist([&] {
    seen = FirstSeen(target);
    return seen ? "" : WhyUnseen(target);
  });
  // Not null here, since Insist returns only after a try that found the item.
  return *seen;
}

void Player::WaitUntilGone(const Target& target) {
  Insist([&] { return Sees(target) ? target.Path() + " is still there" : ""; });
}

bool Player::Sees(const Target& target) {
  return FirstSeen(target) != nullptr;
}

bool Player::CanTap(const Target& target) {
  return BestReach(target).point.has_value();
}

bool Player::Reads(const std::string& words) {
  Look();
  return SeenText(Stage::Current().Root()).find(words) != std::string::npos;
}

std::string Player::TextOf(const Target& target) {
  return SeenText(AwaitSeen(target));
}

Vec2 Player::Aim(const Target& target) {
  Vec2 point{};
  Insist([&]() -> std::string {
    const Reach before = BestReach(target);
    if (!before.point) return before.obstacle;
    Step();
    const Reach now = BestReach(target);
    if (!now.point) return now.obstacle;
    point = *now.point;
    // Two looks a frame apart must agree within kStill. A button that slid 3 pixels in between is
    // tried again, so a tap does not land where it used to be.
    return (point - *before.point).Length() > kStill ? target.Path() + " does not hold still" : "";
  });
  return point;
}

void Player::Tap(const Target& target) {
  TapAt(Aim(target));
}

void Player::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Player::Drag(const Target& from, const Target& to) {
  Press(Aim(from));
  // The destination is looked up while the finger is down, so it may appear or move in response to
  // the press.
  MoveTo(CentreOf(AwaitSeen(to)));
  Release();
}

void Player::DragBy(const Target& from, Vec2 offset) {
  Press(Aim(from));
  MoveTo(_finger + offset);
  Release();
}

void Player::ScrollTo(const Target& target) {
  // Guarded because the frames played below may destroy the item, for instance when a list
  // recycles its entries.
  QPointer<QQuickItem> item;
  Insist([&] {
    Look();
    const std::vector<QQuickItem*> matches = target.Matches();
    const auto shown = std::ranges::find_if(matches, [](QQuickItem* match) { return IsShown(*match); });
    if (shown != matches.end()) item = *shown;
    return item ? "" : WhyUnseen(target);
  });
  for (int scroll = 0; scroll < kMostScrolls && item; ++scroll) {
    const QQuickItem* view = ClippingAncestor(*item);
    if (!view) return;
    const Vec2 middle = CentreOf(*view);
    // Points the way the content has to move: an item below the middle gives a negative y, so the
    // finger strokes upwards.
    const Vec2 away = middle - CentreOf(*item);
    const auto stroke = [](float distance, double extent) {
      const auto reach = static_cast<float>(extent / 2);
      // No stroke is needed once the centre lies within half the view's extent. Otherwise the
      // stroke is 80% of that half: in a view 500 high, an item 600 below the middle gives a
      // stroke of -200, which keeps the finger inside the view.
      return std::abs(distance) < reach ? 0 : std::copysign(reach * 0.8f, distance);
    };
    const Vec2 offset{stroke(away.x, view->width()), stroke(away.y, view->height())};
    if (offset.x == 0 && offset.y == 0) return;
    Press(middle);
    MoveTo(middle + offset);
    MoveTo(_finger);  // A finger that rests before it lifts throws nothing.
    Release();
    Look();
  }
  // Reached after the last allowed scroll, or when the item was destroyed on the way.
  throw std::runtime_error(target.Path() + " does not scroll into view");
}

void Player::Press(Vec2 point) {
  Look();
  _finger = point;
  SendMouse(QEvent::MouseButtonPress);
  Step();
}

void Player::MoveTo(Vec2 point, Seconds time) {
  const Vec2 start = _finger;
  // At least one frame, so the last move lands exactly on the point. Over three frames, a way of
  // 90 pixels goes to 30, 60 and 90.
  const int frames = std::max(1, static_cast<int>(std::lround(time / kFrame)));
  for (int frame = 1; frame <= frames; ++frame) {
    _finger = start + (point - start) * (static_cast<float>(frame) / static_cast<float>(frames));
    SendMouse(QEvent::MouseMove);
    Step();
  }
}

void Player::Release() {
  Look();
  SendMouse(QEvent::MouseButtonRelease);
  Step();
}

void Player::SendMouse(QEvent::Type type) {
  QQuickWindow& window = Stage::Current().Window();
  const QPointF point = Stage::Current().ToWindow(_finger);
  QMouseEvent event(type, point, point, window.mapToGlobal(point),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // Stamped with played time, so speeds computed from events do not depend on how fast the test
  // runs. The added second makes the first stamp 1000 instead of 0.
  event.setTimestamp(static_cast<quint64>((_played + 1s) / 1ms));
  QCoreApplication::sendEvent(&window, &event);
}

void Player::Type(const std::string& text) {
  // Goes by whole code points, so a character that needs two UTF-16 units still arrives in one key
  // press.
  for (const char32_t letter : ToQt(text).toStdU32String()) SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1));
  Step();
}

void Player::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  SendKey(key, modifiers, {});
  Step();
}

void Player::Snap(const std::string& name) {
  // Without drawing there is no picture to take, so this is a no-op and callers need not check.
  if (!QtHost::Current().IsDrawing()) return;
  Look();
  const QDir folder(ToQt((InstallFolder().parent_path() / "tour").string()));
  const QString file = folder.filePath(ToQt(name) + ".png");
  if (!folder.mkpath(".") || !Stage::Current().Grab().save(file))
    throw std::runtime_error("Cannot write " + FromQt(file));
}

}  // namespace marma::testing
