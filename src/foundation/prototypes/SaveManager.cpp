/*
 * Maps a record's name to one JSON file and saves, finds and reads it there. Two names have
 * built-in text: one is answered before the disk is looked at, the other only when its file is
 * absent.
 */
#include "foundation/prototypes/SaveManager.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/device/UserFolders.h"

namespace marma {
namespace {

constexpr auto kStarterCollection =
    R"({"Cards":[{"Id":"1","Count":"20"},{"Id":"2","Count":"7"},{"Id":"3","Count":"5"},{"Id":"4","Count":"10"}]})";
constexpr auto kEmptySets =
    R"({"Sets":[{"CardSetId":"0","Cards":[]},{"CardSetId":"1","Cards":[]},{"CardSetId":"2","Cards":[]}]})";

std::filesystem::path SavePath(std::string_view name) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the NUL in the set of refused characters; a plain C string would end
  // before it.
  if (name.find_first_of("/\\\0"sv) != name.npos) {
    throw std::invalid_argument(fmt::format("Not the name of a saved record: {0}", name));
  }
  return UserFolders::Data() / fmt::format("{0}.json", name);
}

}  // namespace

void SaveManager::Save(const Json& record, std::string_view name) const {
  WriteFileAtomically(SavePath(name), record.Dump());
  Log::Info("Saved Successfully");
}

bool SaveManager::CheckIfExists(std::string_view name) const {
  const bool found = exists(SavePath(name));
  Log::Info("{0}", found ? "Yes" : "No");
  return found;
}

std::optional<std::string> SaveManager::Read(std::string_view name, bool isPlainValue) {
  if (name == kCardsCollection) return kStarterCollection;

  const auto path = SavePath(name);
  if (exists(path)) {
    std::string text = ReadFile(path);
    Log::Info("{0}", text);
    return text;
  }
  // A scalar gets no built-in sets, since their text would not parse as one.
  if (name == kCardSets && !isPlainValue) return kEmptySets;
  Log::Write(isPlainValue ? Log::Level::Error : Log::Level::Info, "File not found: " + path.string());
  return std::nullopt;
}

}  // namespace marma
