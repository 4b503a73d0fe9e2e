#pragma once

#include <QQuickItem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/scene/Node.h"
#include "tests/support/Testing.h"

namespace marma::testing {

/// What a player aims at: an item itself, its name, or names separated by slashes, each somewhere below the one
/// before it, as in "Shop/BuyButton". Of several items that fit, the first that can be seen is meant.
class Target {
 public:
  Target(const char* path) : _path(path) {}
  Target(std::string path) : _path(std::move(path)) {}
  Target(QQuickItem* item);

  std::vector<QQuickItem*> Matches() const;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  std::optional<QPointer<QQuickItem>> _item;
};

/// Plays the game from outside, through the window's input events, and steps its frames. Like a person, it waits for
/// what it is after to show up and hold still; when its patience runs out it throws, saying what was in the way.
class Player {
 public:
  /// In game time.
  Seconds patience = 30s;
  /// Holds the game to this multiple of real time, for when it talks to another thread or process.
  std::optional<double> pace;

  void Step(int frames = 1);
  void Wait(Seconds time);
  void WaitUntil(const std::function<bool()>& condition, const std::string& what);
  /// Waits until the target can be seen, and returns it.
  template <class T = QQuickItem>
  T& WaitFor(const Target& target) {
    return dynamic_cast<T&>(AwaitSeen(target));
  }
  void WaitUntilGone(const Target& target);

  bool Sees(const Target& target);
  /// Whether a touch could reach the target now.
  bool CanTap(const Target& target);
  /// Whether any text on the screen contains these words.
  bool Reads(const std::string& words);
  /// The texts that can be seen in and below the target, a line each.
  std::string TextOf(const Target& target);

  void Tap(const Target& target);
  void Drag(const Target& from, const Target& to);
  void DragBy(const Target& from, Vec2 offset);
  /// Drags the list that the target lies in until the target is in view.
  void ScrollTo(const Target& target);
  /// Types into whatever has the keyboard.
  void Type(const std::string& text);
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

  // By hand, at points of the screen: design pixels from the bottom left corner.
  /// Waits until a touch can reach the target, and says where.
  Vec2 Aim(const Target& target);
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  void MoveTo(Vec2 point, Seconds time = 300ms);
  void Release();

  /// Writes the screen to build/tour/NAME.png, if the game is being drawn.
  void Snap(const std::string& name);

 private:
  QQuickItem& AwaitSeen(const Target& target);
  /// Steps until `attempt` returns no complaint.
  void Insist(const std::function<std::string()>& attempt);
  void SendMouse(QEvent::Type type);

  Vec2 _finger{};
  Seconds _played{};
};

}  // namespace marma::testing
