/*
 * Advances game time frame by frame for tests, prints values in failure messages and manages
 * temporary folders.
 */
#include "tests/support/Testing.h"

namespace marma {

void PrintTo(const Json& json, std::ostream* out) {
  *out << json.Dump();
}

void PrintTo(const Vec3& vector, std::ostream* out) {
  *out << ToJson(vector);
}

}  // namespace marma

namespace marma::testing {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Runtime::Current().Tick(kFrame);
}

void RunFor(Seconds duration) {
  // The small tolerance keeps rounding noise from adding a frame: 0.5 s gives 30 frames, while
  // 0.51 s is 30.6 and gives 31.
  RunFrames(static_cast<int>(std::ceil(duration / kFrame - 1e-6)));
}

bool RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const auto end = Clock::Now() + limit;
  // The condition is checked before the time, so one that comes true in the last frame still
  // counts.
  while (!condition()) {
    if (Clock::Now() >= end) return false;
    RunFrames();
  }
  return true;
}

TemporaryFolder::TemporaryFolder() {
  auto name = (std::filesystem::temp_directory_path() / "marma-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace marma::testing
