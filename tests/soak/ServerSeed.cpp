#include "tests/soak/ServerSeed.h"

#include <sodium.h>

#include <mutex>

#include "platform/core/Random.h"

namespace marma::testing {
namespace {

std::mutex diceMutex;  // The relay has threads of its own.
Random dice{0};

std::uint32_t Roll() {
  const std::scoped_lock lock(diceMutex);
  return static_cast<std::uint32_t>(dice.Next());
}

void RollBytes(void* bytes, std::size_t size) {
  std::generate_n(static_cast<unsigned char*>(bytes), size, Roll);
}

}  // namespace

ServerSeed::ServerSeed(std::uint64_t seed) {
  static randombytes_implementation seeded{[] { return "seeded"; }, Roll, nullptr, nullptr, RollBytes, nullptr};
  randombytes_set_implementation(&seeded);
  // The library rolls as it starts, which must not set the first run of a process apart from the others.
  if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium.");
  const std::scoped_lock lock(diceMutex);
  dice = Random(seed);
}

}  // namespace marma::testing
