#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace marma {

/// The log, safe to use from any thread: `Log::Info("[BootLoader] Task [{0}] failed", name)`.
namespace Log {

enum class Level { Debug, Info, Warning, Error, Off };

/// The lowest level that is printed; `Info` at first.
void SetLevel(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line, printed or not, for as long as it exists. It is called on the thread that logs, one at a time.
class Listener {
 public:
  explicit Listener(std::function<void(Level, std::string_view)> hear);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(Level, std::string_view);
  std::function<void(Level, std::string_view)> _hear;
};

}  // namespace Log

/// The message of any error.
std::string Describe(const std::exception_ptr& error);

/// Runs a hook or callback whose failure must not stop the game.
void LogErrors(std::string_view what, auto&& action) {
  try {
    action();
  } catch (...) {
    Log::Error("{0} failed: {1}", what, Describe(std::current_exception()));
  }
}

}  // namespace marma
