/*
 * Holds a name, age and avatar id twice over: in each instance, and in one per-run copy behind the
 * static getters. Setters on an instance write both, while `UpdateData` replaces the whole per-run
 * copy at once.
 */
#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace marma {

/// A player's profile. Whatever is set through one is also remembered as the profile of whoever is playing.
class PlayerData {
 public:
  static const std::string& PlayerName() { return Cached()._name; }
  static int PlayerAge() { return Cached()._age; }
  static const std::string& PlayerAvatarID() { return Cached()._avatarId; }
  // Age 0 and empty strings are the initial values, so one field not yet filled in is enough to
  // count.
  static bool IsDataMissing() { return PlayerAge() == 0 || PlayerName().empty() || PlayerAvatarID().empty(); }
  static void UpdateData(const PlayerData& other) { Cached() = other; }

  const std::string& Name() const { return _name; }
  int Age() const { return _age; }
  const std::string& AvatarId() const { return _avatarId; }

  void SetPlayerName(const std::string& name) { Cached()._name = _name = name; }
  void SetPlayerAge(int age) { Cached()._age = _age = age; }
  void SetPlayerAvatarID(const std::string& id) { Cached()._avatarId = _avatarId = id; }

 private:
  static PlayerData& Cached() { return PerRun<PlayerData>(); }

  std::string _name;
  int _age = 0;
  std::string _avatarId;
};

}  // namespace marma
