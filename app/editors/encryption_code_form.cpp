/*
 * Edits the two keys of one encryption code in EditCopy, which ShowEntry fills from the list and
 * WriteBack copies back. Typed text goes through Check_Encrypt, whose four digits HexValue turns
 * into the number kept in EditCopy. RunLeaveChecks puts both boxes through their leave handlers,
 * so those must also cope with text nobody has typed.
 */
#include "editors/encryption_code_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"

namespace vq {
namespace {

constexpr int kEncryptionListType = 16;
constexpr int32_t kLargestKey = 0xFFFF;

EncryptionCode& Element(int32_t row) { return WorkingData().EncryptionCodes[static_cast<size_t>(row - 1)]; }

// "&H" and 1 to 8 hexadecimal digits, read unsigned.
bool ReadHex(std::string_view digits, double& value) {
    // Eight digits are the most that fit the 32-bit sum, FFFFFFFF. On failure `value` stays
    // untouched.
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t v = 0;
    for (char ch : digits) {
        int d = 0;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else
            return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    value = v;
    return true;
}

int32_t HexValue(const std::string& fourDigits) {
    double v = 0;
    ReadHex(fourDigits, v);
    return static_cast<int32_t>(v);
}

}  // namespace

EncryptionCodeForm::EncryptionCodeForm() : RecordForm(kEncryptionListType) {}

// The lower bound of 1 leaves "0000" to mean unreadable text alone, which both leave handlers rely
// on. "&H0" gives "0001", "&H12345" gives "FFFF" and the decimal "300" gives "012C".
std::string EncryptionCodeForm::Check_Encrypt(std::string_view text) {
    double v = 0;
    const bool hex = text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h');
    if (!(hex ? ReadHex(text.substr(2), v) : ReadNumber(text, v))) return "0000";
    v = std::clamp(RoundHalfEven(v), 1.0, static_cast<double>(kLargestKey));
    return HexPadded(static_cast<int32_t>(v), 4);
}

std::string EncryptionCodeForm::EnhancedKeyDisplay(int32_t key) {
    return "0x" + HexPadded(key, key >= 0 && key <= kLargestKey ? 4 : 8);
}

void EncryptionCodeForm::ShowEntry() {
    EditCopy = Element(Row());
    EnhancedTyping = false;
    // A key beyond the four digits shows whole rather than its last four.
    Text1[0] = loadedKey_ = HexPadded(EditCopy.Key, EditCopy.Key >= 0 && EditCopy.Key <= kLargestKey ? 4 : 0);
    Text1[1] = EnhancedKeyDisplay(EditCopy.Enhanced_Key);
}

void EncryptionCodeForm::Text1_0_LostFocus(const std::string& text) {
    if (text == loadedKey_) {
        Text1[0] = text;
        return;
    }
    Text1[0] = Check_Encrypt("&H" + text);
    // An empty box reads as no number, key 0, which the field cannot hold:
    // it counts as "0000", kept within the field like any other key.
    if (Text1[0] == "0000") Text1[0] = Check_Encrypt("&H0000");
    EditCopy.Key = HexValue(Text1[0]);
}

void EncryptionCodeForm::Text1_1_GotFocus() {
    EnhancedTyping = true;
    Text1[1].clear();
}

void EncryptionCodeForm::Text1_1_LostFocus(const std::string& text) {
    // The display form, such as "0x001A", has at least six characters, so it falls through here
    // and the key stays when RunLeaveChecks passes it in. A typed "0" becomes key 1.
    if (!text.empty() && text.size() <= 4) {
        const std::string digits = Check_Encrypt("&H" + text);
        if (digits != "0000") EditCopy.Enhanced_Key = HexValue(digits);
    }
    EnhancedTyping = false;
    Text1[1] = EnhancedKeyDisplay(EditCopy.Enhanced_Key);
}

void EncryptionCodeForm::RunLeaveChecks() {
    Text1_0_LostFocus(Text1[0]);
    Text1_1_LostFocus(Text1[1]);
}

void EncryptionCodeForm::WriteBack() { Element(Row()) = EditCopy; }

}  // namespace vq
