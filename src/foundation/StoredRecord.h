#pragma once

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace marma {

/// The record kept as JSON text in a preference. An unreadable one counts as absent.
template <class Record>
std::optional<Record> LoadStoredRecord(const std::string& key) {
  const std::string text = Preferences::GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return FromJson<std::optional<Record>>(text);
  } catch (const JsonError& error) {
    Log::Warning("The preference {0} is unreadable: {1}", key, error.what());
    return std::nullopt;
  }
}

}  // namespace marma
