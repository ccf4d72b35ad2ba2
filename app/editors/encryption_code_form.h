// The encryption code editor without its window: a normal key of four
// hexadecimal digits and an enhanced key that is typed anew rather than shown
// for editing. Both keys are stored on every store; a code is never freed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/records.h"
#include "editors/record_form.h"

namespace vq {

class EncryptionCodeForm : public RecordForm {
public:
    // Edits CurrentRowByList[16]. Call Load() to show it.
    EncryptionCodeForm();

    // ---- State ----
    EncryptionCode EditCopy;
    std::array<std::string, 2> Text1;  // normal key, enhanced key
    // The enhanced box holds what the user types (at most 4 characters)
    // rather than the display form of the stored key.
    bool EnhancedTyping = false;
    int EnhancedMaxLength() const { return EnhancedTyping ? 4 : 30; }

    // A key text: "&H" and hexadecimal digits, or a decimal number. Four
    // upper-case hexadecimal digits of the value rounded and kept within 1
    // to FFFF (hexadecimal read unsigned); "0000" when it is no number.
    static std::string Check_Encrypt(std::string_view text);
    // How the enhanced key shows while its box is not being typed in.
    static std::string EnhancedKeyDisplay(int32_t key);

    // Leaving the normal-key box: four digits, the key taken from them; an
    // empty box counts as "0000" and so becomes "0001". A box that still
    // holds the stored key is left as it is, whatever the key.
    void Text1_0_LostFocus(const std::string& text);
    // Entering the enhanced box empties it for a new key.
    void Text1_1_GotFocus();
    // Leaving it: 1 to 4 characters become the new key; anything else keeps
    // the stored one. The box shows the key's display form again.
    void Text1_1_LostFocus(const std::string& text);

protected:
    EntryBefore NoteBefore() const override { return {}; }
    void RunLeaveChecks() override;
    bool IsEmptied() const override { return false; }
    void Free() override {}
    std::optional<StoreRefusal> Check() override { return std::nullopt; }
    void WriteBack() override;
    void ShowEntry() override;

private:
    std::string loadedKey_;
};

}  // namespace vq
