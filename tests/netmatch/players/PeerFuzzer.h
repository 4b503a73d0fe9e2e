#pragma once

#include <cstddef>
#include <cstdint>

/// Aborts on any input that a device does not take in its stride.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
