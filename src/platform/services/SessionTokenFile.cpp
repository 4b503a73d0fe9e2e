/*
 * Keeps one token in a file named after the server address.
 */
#include "platform/services/SessionTokenFile.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>

#include "platform/core/Paths.h"

namespace marma {

namespace fs = std::filesystem;

SessionTokenFile::SessionTokenFile(const fs::path& folder, std::string_view serverAddress) {
  std::string name = "session-";
  for (unsigned char letter : serverAddress) {
    // Escaping keeps separators out of the file name: "localhost:80" gives
    // "session-localhost%3A80".
    name += std::isalnum(letter) || letter == '.' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  _path = folder / name;
}

std::optional<std::string> SessionTokenFile::Read() const {
  std::string token;
  // Reads up to the first white space, so a token must contain none. An absent or blank file gives
  // no token.
  if (std::ifstream(_path) >> token) return token;
  return std::nullopt;
}

void SessionTokenFile::Write(std::string_view token) const {
  WriteFileAtomically(_path, token, FileAccess::OwnerOnly);
}

void SessionTokenFile::Erase() const {
  // Does nothing when there is no file.
  fs::remove(_path);
}

}  // namespace marma
