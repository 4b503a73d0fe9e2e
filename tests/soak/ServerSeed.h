#pragma once

#include <cstdint>

namespace marma::testing {

/// Makes the server's ids, questions and packs follow from a seed, in this process and from here on. It must come
/// before the server is made.
struct ServerSeed {
  explicit ServerSeed(std::uint64_t seed);
};

}  // namespace marma::testing
