#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Unguessable values, hashes and signatures. All texts that come out are hexadecimal.
namespace marma::server {

/// 128 random bits: the name of a player, a lobby or an item.
std::string RandomId();
/// 256 random bits: a token or a key.
std::string RandomSecret();
/// A uniform number in [0, bound).
std::uint32_t RandomBelow(std::uint32_t bound);

std::string Hash(std::string_view text);
std::string Sign(std::string_view key, std::string_view text);
/// Equality that takes the same time wherever the texts differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace marma::server
