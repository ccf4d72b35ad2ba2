#pragma once

#include <cstdint>

namespace ypsetup {

// The name of a driver-package install result, or nullptr when it has none.
const char* InstallErrorName(uint32_t result);

}  // namespace ypsetup
