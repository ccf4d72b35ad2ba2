// The driver package the installer carries: four zip archives made by the
// build from driversetup/package.
#pragma once

#include <cstdint>

namespace ypsetup {

struct CarriedArchive {
    const char* name;
    const unsigned char* bytes;
    uint32_t length;
};

struct CarriedPackage {
    CarriedArchive common;  // the INF and the catalog, always unpacked first
    CarriedArchive win7;
    CarriedArchive win8;
    CarriedArchive win10;
};

const CarriedPackage& EmbeddedPackage();

}  // namespace ypsetup
