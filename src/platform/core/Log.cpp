/*
 * Prints log lines to stderr and passes them to the registered listeners. Both live in one
 * `Output`, built on first use.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace marma {
namespace {

struct Output {
  Output() { console.set_pattern("%Y-%m-%d %H:%M:%S.%e %^%-7l%$ %v"); }

  spdlog::logger console{"marma", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  // Recursive, because a listener may itself log and so enter `Write` again on the same thread.
  std::recursive_mutex mutex;
  std::vector<const Log::Listener*> listeners;
};

Output& TheOutput() {
  static Output output;
  return output;
}

spdlog::level::level_enum Convert(Log::Level level) {
  using namespace spdlog::level;
  // Indexed by `Level`, so the order must follow its enumerators.
  return std::array{debug, info, warn, err, off}[static_cast<std::size_t>(level)];
}

}  // namespace

void Log::SetLevel(Level level) {
  TheOutput().console.set_level(Convert(level));
}

void Log::Write(Level level, std::string_view line) {
  auto& output = TheOutput();
  output.console.log(Convert(level), line);
  const std::scoped_lock lock(output.mutex);
  // `_hear` must not create or destroy a listener, as that changes the vector during the loop.
  for (const auto* listener : output.listeners) listener->_hear(level, line);
}

Log::Listener::Listener(std::function<void(Level, std::string_view)> hear) : _hear(std::move(hear)) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listeners.push_back(this);
}

Log::Listener::~Listener() {
  // Waits for a call in progress on another thread, so `_hear` is not destroyed under it.
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, this);
}

std::string Describe(const std::exception_ptr& error) {
  try {
    // `error` must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace marma
