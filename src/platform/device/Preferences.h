#pragma once

#include <string>

/// The player's choices on this device, kept in the data folder. A change reaches the disk by the end of its frame,
/// and the file is replaced in one step, so it is whole whenever the game dies. A value of another type reads as
/// absent.
namespace marma::Preferences {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

/// Writes the changes now. A failure is logged, and the values still hold for this run.
void Save();

}  // namespace marma::Preferences
