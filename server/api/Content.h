#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Paths.h"

namespace marma::server {

/// A content file that the server cannot run with.
struct ContentError : std::runtime_error {
  ContentError(const std::string& file, const std::string& fault) : std::runtime_error(file + ": " + fault) {}
};

/// The server's content folder. Services read what they need of it once, at the start.
class Content {
 public:
  explicit Content(std::filesystem::path folder);

  /// `file` is relative to the folder.
  template <class T>
  T Read(const std::string& file) const {
    try {
      return FromJson<T>(ReadFile(_folder / file));
    } catch (const JsonError& error) {
      throw ContentError(file, error.what());
    }
  }

  /// The value of one key of the remote configuration.
  template <class T>
  T Config(const std::string& key) const {
    return Read<T>("remote-config/" + key + ".json");
  }
  /// The whole remote configuration, as one object.
  Json AllConfig() const;

 private:
  std::filesystem::path _folder;
};

}  // namespace marma::server
