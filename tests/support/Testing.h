#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Task.h"

namespace marma {

void PrintTo(const Json& json, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);

}  // namespace marma

namespace marma::testing {

using namespace ::testing;

inline constexpr Seconds kFrame{1.0 / 60};

/// Ticks the current runtime.
void RunFrames(int count = 1);
void RunFor(Seconds duration);
/// False if the condition did not come true within that much game time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 600s);

/// Runs frames until the task is done, and gives its result or its error.
template <class T>
T Await(Task<T> task, Seconds limit = 600s) {
  if (!RunUntil([&] { return task.IsDone(); }, limit)) throw std::runtime_error("The task did not finish.");
  if constexpr (std::is_void_v<T>) {
    task.Result();
  } else {
    return std::move(task.Result());
  }
}

// An error in the log fails the running test, unless the test has said that it is coming.

/// At least one error that contains this text must be logged before the test ends.
void ExpectError(std::string text);
/// Errors that contain this text may be logged.
void AllowError(std::string text);
/// Whether a line of any level containing this text was logged during the test.
[[nodiscard]] bool WasLogged(std::string_view text);
/// Forgets the lines logged so far, for a test that weighs the heap: the record of them grows over thousands of lines.
void ForgetLog();

/// A fresh folder that is removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// A test with a running clock.
class RuntimeTest : public Test {
 protected:
  Runtime runtime;
};

}  // namespace marma::testing
