/*
 * Holds the store in per-run storage; `Get` throws until one is installed, and a later `Install`
 * replaces it.
 */
#include "platform/services/Store.h"

#include <stdexcept>

#include "platform/core/Runtime.h"

namespace marma {

void Store::Install(std::unique_ptr<Store> store) {
  PerRun<std::unique_ptr<Store>>() = std::move(store);
}

Store& Store::Get() {
  if (const auto& store = PerRun<std::unique_ptr<Store>>()) return *store;
  throw std::logic_error("No store has been installed.");
}

}  // namespace marma
