// The radio's programming password: the password block (0x02FA0020) carries
// up to four characters at its data bytes 8 to 11; an exchange goes past its
// head pass only when that password is empty or equals the one typed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vq {

// The password from the dialog's last OK, trailing blanks removed; kept for
// the run only.
inline std::string TypedPassword;

// The radio's password from a read reply of the password block (24 bytes).
std::string RadioPasswordOf(std::span<const uint8_t> reply);
// True when the radio's password is empty or equals TypedPassword exactly.
bool CheckRadioPassword(std::span<const uint8_t> reply);

}  // namespace vq
