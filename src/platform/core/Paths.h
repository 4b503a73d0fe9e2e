#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marma {

/// A picture is named by its path below `content/game/art/`, without the extension: "cards/A1". Empty means none.
using Picture = std::string;

/// The folder that holds `bin/`, `lib/` and `content/`.
const std::filesystem::path& InstallFolder();
/// A file or folder shipped with the programs, such as "game/cards.json".
std::filesystem::path ContentPath(std::string_view relative = {});

/// The whole file; an error names the path.
std::string ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Replaces the file, making its folder if need be. Whenever the program dies, the file is whole: old or new.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

}  // namespace marma
