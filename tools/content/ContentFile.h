#pragma once

#include <filesystem>

#include "platform/core/Json.h"

namespace marma::content {

/// Replaces the file in one step. Short records take a line each, so that a change reads well in a diff.
void WriteContent(const std::filesystem::path& path, const Json& content);

/// An asset of the content folder, open for editing.
template <class Asset>
class ContentFile {
 public:
  /// A member that the asset does not know is refused, because saving would lose it.
  explicit ContentFile(const std::filesystem::path& folder)
      : _path(folder / Asset::kFile), _asset(LoadJson<Asset>(_path, JsonMode::Strict)), _original(_asset) {}

  Asset& Get() { return _asset; }

  /// Leaves the file alone if nothing has changed.
  void Save() const {
    const Json edited = _asset;
    const bool changed = edited != _original;
    if (changed) WriteContent(_path, edited);
    fmt::print("{0}: {1}\n", _path.string(), changed ? "saved" : "nothing to change");
  }

 private:
  std::filesystem::path _path;
  Asset _asset;
  Json _original;
};

}  // namespace marma::content
