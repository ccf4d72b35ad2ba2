/*
 * Extracts the radio's password from a block reply and compares it with the typed one.
 */
#include "radiolink/radio_password.h"

#include "datamodel/fixed_text.h"
#include "platform/codepage.h"

namespace vq {

std::string RadioPasswordOf(std::span<const uint8_t> reply) {
    std::string bytes;
    // Data bytes 8 to 11 are reply bytes 14 to 17.
    for (size_t i = 14; i <= 17 && i < reply.size(); ++i) {
        // An erased block begins with 0xFF and so gives an empty password, which
        // CheckRadioPassword accepts whatever was typed. '1', '2', 0xFF, '4' gives "12".
        if (reply[i] == 0x00 || reply[i] == 0xFF) break;
        bytes += static_cast<char>(reply[i]);
    }
    std::string text;
    for (char c : bytes) text += DecodeBytes(std::string(1, c), SystemCodePage());
    return TrimFixedString(text);
}

bool CheckRadioPassword(std::span<const uint8_t> reply) {
    std::string p = RadioPasswordOf(reply);
    return p.empty() || TypedPassword == p;
}

}  // namespace vq
