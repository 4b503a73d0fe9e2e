/*
 * Checks the content folder on construction and merges its remote-config files into one object,
 * keyed by file name without extension.
 */
#include "server/api/Content.h"

#include <set>

namespace marma::server {

namespace fs = std::filesystem;

Content::Content(fs::path folder) : _folder(std::move(folder)) {
  if (!fs::is_directory(_folder / "remote-config")) {
    throw ContentError(_folder.string(), "not a content folder: it has no remote-config/");
  }
}

Json Content::AllConfig() const {
  // Directory order is unspecified; the set sorts the keys, so a.json is added before b.json.
  std::set<std::string> keys;
  for (const auto& entry : fs::directory_iterator(_folder / "remote-config")) {
    if (entry.path().extension() == ".json") keys.insert(entry.path().stem().string());
  }
  Json all = Json::Object();
  for (const std::string& key : keys) all.Set(key, Config<Json>(key));
  return all;
}

}  // namespace marma::server
