/*
 * Keeps typed settings in memory for one run and mirrors them to a JSON file. The Store loads the
 * file when it is built; after that, reads and writes touch only its map. Setting or deleting a
 * key marks the map as changed, and the frame's Cleanup, an explicit Save or the Store's
 * destructor then writes the whole map out.
 */
#include "platform/device/Preferences.h"

#include <map>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Runtime.h"
#include "platform/device/UserFolders.h"

namespace marma::Preferences {
namespace {

struct Store : Lifetime {
  using Values = std::map<std::string, Json>;

  Store() {
    Load();
    Runtime::Current().Cleanup.Subscribe(*this, &Store::Save);
  }
  ~Store() { Save(); }

  void Load() {
    std::error_code ignored;
    if (!exists(file, ignored)) return;
    try {
      values = LoadJson<Values>(file);
    } catch (const std::exception& error) {
      const auto aside = file.string() + ".damaged";
      // Moved out of the way, since the next save would otherwise overwrite it.
      std::filesystem::rename(file, aside, ignored);
      Log::Warning("[Preferences] Starting afresh; the damaged file is kept as {0} ({1})", aside, error.what());
    }
  }

  void Save() {
    // The flag falls before the write, so a failing write is not repeated every frame; the next
    // real change tries again with all the values.
    if (!std::exchange(changed, false)) return;
    LogErrors("Saving the preferences", [this] { WriteFileAtomically(file, ToJson(values, 2)); });
  }

  const std::filesystem::path file = UserFolders::Data() / "preferences.json";
  Values values;
  bool changed = false;
};

template <class T>
T Get(const std::string& key, const T& fallback) try {
  const auto& values = PerRun<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second.As<T>();
} catch (const JsonError&) {
  return fallback;
}

void Set(const std::string& key, Json value) {
  auto& store = PerRun<Store>();
  // Swaps the new value in and compares the old one with it: storing 3 over 3 leaves the file
  // alone, 3 over 4 marks it for writing.
  if (std::exchange(store.values[key], value) != value) store.changed = true;
}

}  // namespace

bool HasKey(const std::string& key) {
  return PerRun<Store>().values.contains(key);
}

void DeleteKey(const std::string& key) {
  auto& store = PerRun<Store>();
  if (store.values.erase(key) > 0) store.changed = true;
}

int GetInt(const std::string& key, int fallback) {
  return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
  return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
  Set(key, value);
}

void SetFloat(const std::string& key, float value) {
  Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void Save() {
  PerRun<Store>().Save();
}

}  // namespace marma::Preferences
