/*
 * Starts the test program with two GoogleTest listeners in place. One subscribes to the log for
 * the length of each test and turns both unannounced errors and required ones that never came into
 * test failures; the other points the XDG folders at a temporary folder. The free functions reach
 * the first listener through a static pointer that main sets, so they must not be called earlier.
 * Announcements and lines are dropped when the next test starts.
 */
#include <mutex>

#include "platform/core/Log.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

/// Keeps each test's log, fails the test on an unannounced error, and prints the end of the log when a test fails.
class LogWatcher : public EmptyTestEventListener {
 public:
  static inline LogWatcher* instance = nullptr;

  void Announce(std::string text, bool required) {
    const std::scoped_lock lock(_mutex);
    _announced.push_back({std::move(text), required});
  }

  bool WasLogged(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_lines, [&](const auto& line) { return line.find(text) != line.npos; });
  }

  void Forget() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
  }

 private:
  static constexpr std::size_t kLinesKept = 20'000;
  static constexpr std::size_t kLinesShown = 40;

  struct Announcement {
    std::string text;
    bool awaited;
  };

  void OnTestStart(const TestInfo&) override {
    _lines.clear();
    _announced.clear();
    _listener.emplace([this](Log::Level level, std::string_view line) { Hear(level, line); });
  }

  void OnTestEnd(const TestInfo& test) override {
    // The subscription ends first, so that the announcements are judged and the lines trimmed
    // after Hear has stopped adding to them.
    _listener.reset();
    for (const auto& error : _announced) {
      // Hear clears this flag at the first match and AllowError starts with it cleared, so what is
      // left is an ExpectError that found no line. The failure comes before the check below, so
      // that such a test prints its log too.
      if (error.awaited) ADD_FAILURE() << "No error was logged that contains: " << error.text;
    }
    if (!test.result()->Failed()) return;
    while (_lines.size() > kLinesShown) _lines.pop_front();
    for (const auto& line : _lines) fmt::print("  log: {0}\n", line);
  }

  void Hear(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(_mutex);
    _lines.emplace_back(line);
    // The 20,001st line pushes out the oldest, so WasLogged cannot find text from further back.
    if (_lines.size() > kLinesKept) _lines.pop_front();
    if (level != Log::Level::Error) return;

    bool announced = false;
    // There is no break and entries stay in the list: one line can settle several announcements,
    // and a repeat of an announced error passes as well.
    for (auto& error : _announced) {
      if (line.find(error.text) == line.npos) continue;
      announced = true;
      error.awaited = false;
    }
    if (!announced) ADD_FAILURE() << "Unexpected error in the log: " << line;
  }

  std::mutex _mutex;
  std::deque<std::string> _lines;
  std::vector<Announcement> _announced;
  std::optional<Log::Listener> _listener;
};

/// Gives every test an empty profile in place of the developer's own.
class FreshProfile : public EmptyTestEventListener {
  void OnTestStart(const TestInfo&) override {
    const auto& folder = _folder.emplace().Path();
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), true);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), true);
  }

  void OnTestEnd(const TestInfo&) override { _folder.reset(); }

  std::optional<TemporaryFolder> _folder;
};

}  // namespace

void ExpectError(std::string text) {
  LogWatcher::instance->Announce(std::move(text), true);
}

void AllowError(std::string text) {
  LogWatcher::instance->Announce(std::move(text), false);
}

bool WasLogged(std::string_view text) {
  return LogWatcher::instance->WasLogged(text);
}

void ForgetLog() {
  LogWatcher::instance->Forget();
}

}  // namespace marma::testing

int main(int argc, char** argv) {
  using namespace marma::testing;
  InitGoogleMock(&argc, argv);
  // A release build of the game silences the console as it boots, so the whole log is printed from here.
  marma::Log::SetLevel(marma::Log::Level::Off);
  std::optional<marma::Log::Listener> printer;
  if (std::getenv("MARMA_TEST_LOG")) {
    printer.emplace([](marma::Log::Level level, std::string_view line) {
      // The level is the index, so the names must keep the enum's order; at() throws for a value
      // past the fourth.
      constexpr std::array kLevels{"debug", "info", "warning", "error"};
      fmt::print(stderr, "{0:<7} {1}\n", kLevels.at(static_cast<std::size_t>(level)), line);
    });
  }
  UnitTest::GetInstance()->listeners().Append(LogWatcher::instance = new LogWatcher);
  UnitTest::GetInstance()->listeners().Append(new FreshProfile);
  setenv("ALSOFT_DRIVERS", "null", true);  // Sounds are mixed, and none reaches the speakers.
  return RUN_ALL_TESTS();
}
