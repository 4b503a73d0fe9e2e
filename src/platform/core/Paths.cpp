/*
 * Locates the installed files from the running executable, and reads or replaces whole files,
 * throwing on failure.
 */
#include "platform/core/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/core/Lifetime.h"

namespace marma {
namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
  // Takes the reason from `errno`, so call it straight after the failed call.
  throw std::system_error(errno, std::generic_category(), action + path.string());
}

}  // namespace

const std::filesystem::path& InstallFolder() {
  // Drops two levels: /opt/game/bin/app gives /opt/game.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}

std::filesystem::path ContentPath(std::string_view relative) {
  return InstallFolder() / "content" / relative;
}

std::string ReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) Fail("Cannot read ", path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The draft sits in the target's own folder, so `rename` stays within one file system and
  // replaces the target in one step.
  auto draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) Fail("Cannot write ", path);
  // After a successful `rename` the draft's name is gone and `unlink` finds nothing.
  const ScopeExit cleanUp([&] {
    close(file);
    unlink(draft.c_str());
  });

  while (!bytes.empty()) {
    // May take only part of the bytes; the loop sends the rest.
    const auto written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("Cannot write ", path);
    if (written > 0) bytes.remove_prefix(written);
  }
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  // Permissions and contents are settled before the file gets its final name.
  if (fchmod(file, mode) != 0 || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
    Fail("Cannot write ", path);
  }
}

}  // namespace marma
