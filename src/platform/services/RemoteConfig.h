#pragma once

#include "platform/core/Json.h"

namespace marma {

/// One fetch of the remote configuration: JSON values by key. Every read of an absent key answers the fallback.
class RemoteConfig {
 public:
  RemoteConfig() = default;
  explicit RemoteConfig(Json values) : _values(std::move(values)) {}

  bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }

  Json GetJson(std::string_view key, Json fallback = Json::Object()) const { return Get(key, std::move(fallback)); }
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, std::move(fallback)); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* value = _values.Find(key);
    return value ? value->As<T>() : fallback;
  }

  Json _values;
};

}  // namespace marma
