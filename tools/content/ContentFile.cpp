/*
 * Writes JSON with the widest layout that stays readable: a value goes on one line if it fits, and
 * is otherwise split into an entry a line, level by level.
 */
#include "tools/content/ContentFile.h"

#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace marma::content {
namespace {

constexpr std::size_t kLongestLine = 260;

std::string LaidOut(const Json& value, const std::string& indent) {
  if (!value.IsArray() && !value.IsObject()) return value.Dump();

  const std::string deeper = indent + "  ";
  std::vector<std::string> entries;
  if (value.IsArray()) {
    for (const Json& item : value.AsArray()) entries.push_back(LaidOut(item, deeper));
  } else {
    for (const auto& [name, item] : value.AsObject()) entries.push_back(ToJson(name) + ": " + LaidOut(item, deeper));
  }

  const std::string_view brackets = value.IsArray() ? "[]" : "{}";
  const std::string line = fmt::format("{0}{1}{2}", brackets[0], fmt::join(entries, ", "), brackets[1]);
  // The indent is not counted. A child that was split is over the limit by itself, so its parent
  // is split too and no line closes around a broken one.
  if (CharacterCount(line) <= kLongestLine) return line;
  const std::string separator = ",\n" + deeper;
  return fmt::format("{0}\n{1}{2}\n{3}{4}", brackets[0], deeper, fmt::join(entries, separator), indent, brackets[1]);
}

}  // namespace

void WriteContent(const std::filesystem::path& path, const Json& content) {
  WriteFileAtomically(path, LaidOut(content, "") + '\n');
}

}  // namespace marma::content
