/*
 * Keeps one device for each run: `Install` takes ownership and replaces any earlier one, and `Get`
 * throws until one is installed.
 */
#include "platform/device/Device.h"

#include "platform/core/Runtime.h"

namespace marma {

Device& Device::Install(std::unique_ptr<Device> device) {
  return *(PerRun<std::unique_ptr<Device>>() = std::move(device));
}

Device& Device::Get() {
  const auto& device = PerRun<std::unique_ptr<Device>>();
  if (!device) throw std::logic_error("No device has been installed.");
  return *device;
}

std::string Device::Version() const {
  return MARMA_VERSION;
}

}  // namespace marma
