/*
 * Finds the symbolic name of an install result by scanning a fixed table for the exact code.
 */
#include "install_error_names.h"

namespace ypsetup {

namespace {

struct ErrorName {
    // Unsigned, because codes such as 0xE0000235 do not fit a signed 32-bit integer.
    uint32_t code;
    const char* name;
};

// The install results that have a name, matched exactly.
constexpr ErrorName InstallErrorNames[] = {
    {2, "ERROR_FILE_NOT_FOUND"},
    {10, "ERROR_BAD_ENVIRONMENT"},
    {14, "ERROR_OUTOFMEMORY"},
    {32, "ERROR_SHARING_VIOLATION"},
    {87, "ERROR_INVALID_PARAMETER"},
    {123, "ERROR_INVALID_NAME"},
    {206, "ERROR_FILENAME_EXCED_RANGE"},
    {259, "ERROR_NO_MORE_ITEMS"},
    {1603, "ERROR_INSTALL_FAILURE"},
    {1630, "ERROR_UNSUPPORTED_TYPE"},
    {1920, "ERROR_CANT_ACCESS_FILE"},
    {0x80092003, "CRYPT_E_FILE_ERROR"},
    {0x800B0100, "TRUST_E_NOSIGNATURE"},
    {0x800B0101, "CERT_E_EXPIRED"},
    {0x800B0109, "CERT_E_UNTRUSTEDROOT"},
    {0x800B0110, "CERT_E_WRONG_USAGE"},
    {0xE000020B, "ERROR_NO_SUCH_DEVINST"},
    {0xE0000235, "ERROR_IN_WOW64"},
    {0xE0000244, "ERROR_SIGNATURE_OSATTRIBUTE_MISMATCH"},
    {0xE0000301, "ERROR_NO_DEVICE_ID"},
    {0xE0000304, "ERROR_INVALID_CATALOG_DATA"},
};

}  // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. Zero is not in the table and gives nullptr, as any unlisted code does.
const char* InstallErrorName(uint32_t result) {
    for (const ErrorName& e : InstallErrorNames)
        if (e.code == result) return e.name;
    return nullptr;
}

}  // namespace ypsetup
