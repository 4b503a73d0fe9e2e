#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marma {

/// Keeps the session token between runs, readable by its owner only. Each server address has its own file, so a
/// token is never shown to a server that did not issue it.
class SessionTokenFile {
 public:
  SessionTokenFile(const std::filesystem::path& folder, std::string_view serverAddress);

  std::optional<std::string> Read() const;
  void Write(std::string_view token) const;
  void Erase() const;

 private:
  std::filesystem::path _path;
};

}  // namespace marma
