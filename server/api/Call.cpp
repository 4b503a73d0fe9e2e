#include "server/api/Call.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace marma::server {
namespace {

/// Finding a member walks its object, so a huge one would cost its size squared.
constexpr std::size_t kMaxMembers = 1000;

void Check(const Json& json) {
  // PostgreSQL would cut the text short there.
  if (json.IsString() && json.AsString().find('\0') != std::string::npos) throw Refusal(400, "A text holds a NUL.");
  if (json.IsArray()) std::ranges::for_each(json.AsArray(), Check);
  if (!json.IsObject()) return;
  if (json.AsObject().size() > kMaxMembers) throw Refusal(400, "An object has too many members.");
  // Which of two members of one name counts differs from reader to reader, and a stored value keeps both.
  std::vector<std::string_view> names;
  for (const auto& [name, value] : json.AsObject()) {
    Check(name);
    Check(value);
    names.push_back(name);
  }
  std::ranges::sort(names);
  if (std::ranges::adjacent_find(names) != names.end()) throw Refusal(400, "An object names a member twice.");
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
  try {
    Json json = Json::Parse(text);
    Check(json);
    return json;
  } catch (const JsonError& error) {
    throw Refusal(400, error.what());
  }
}

std::string Call::Parameter(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? "" : found->second;
}

std::optional<int> Call::Number(std::string_view name, int least, int most) const {
  const std::string text = Parameter(name);
  if (text.empty()) return std::nullopt;
  const auto number = ParseInt(text);
  if (!number || number < least || number > most) {
    throw Refusal(400, fmt::format("{0} must be from {1} to {2}.", name, least, most));
  }
  return number;
}

const Json& Call::Member(std::string_view name) const {
  const Json* member = body.Find(name);
  if (!member || member->IsNull()) throw Refusal(400, fmt::format("\"{0}\" is missing.", name));
  return *member;
}

}  // namespace marma::server
